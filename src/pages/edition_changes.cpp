#include "pages/edition_changes.h"

#include <algorithm>
#include <map>

namespace daimo {
namespace {

using Fields = std::vector<std::string>;

// The wall pages share their changes: the section (As), the crack width (ω) and its verdict.
const char* const wallFactors =
    "γG 1.35 → 1.3（土、水压力），地面堆载 γ 1.35 → γQ 1.5，GB 55001-2021 3.1.13";
const char* const wallXib =
    "ξb 式6.2.7-1（εcu ≤ 0.0033，6.2.1-5）；x > ξb·h0 时提示超筋，GB 50010-2010 6.2.10-3";
const char* const wallMq =
    "裂缝弯矩 Mk → Mq = 土 + 水 + ψq·堆载，GB 50010-2010 7.1.2、GB 50009-2012 3.2.10";
const char* const wallAlpha = "αcr 2.1 → 1.9，GB 50010-2010 表7.1.2-1";
const char* const wallEs = "Es、ν 按钢筋 fy，GB 50010-2010 表4.2.5、表7.1.2-2";
const char* const wallLimit = "ωlim 0.2 mm 不变，GB 50010-2010 表3.4.5";
const char* const wallWar =
    "战时组合 Mk + Mr → 1.2·（土 + 水）+ 1.0·Mr，不计地面堆载，GB 50038-2005 4.10.2-1";
const char* const provided = "实配钢筋与配筋率不随规范变化";

EditionChanges wall(Fields as, Fields widths, Fields verdicts, Fields war, Fields given) {
    EditionChanges t{{"Command1"}, {}};
    const auto add = [&](const Fields& fields, const char* change) {
        if (!fields.empty()) t.changes.push_back({fields, change}); // none: no such field
    };
    add(as, wallFactors);
    add(as, wallXib);
    for (const char* c : {wallMq, wallAlpha, wallEs}) add(widths, c);
    for (const char* c : {wallMq, wallAlpha, wallLimit}) add(verdicts, c);
    add(war, wallWar);
    add(given, provided);
    return t;
}

// The beam pages: the steel of table 4.2.3-1 and ξb of 6.2.7-1.
const char* const stirrupCap = "fyv 取不大于 360 N/mm²，GB 50010-2010 4.2.3";
const char* const beamXib = "ξb 7.1.4 → 式6.2.7-1（εcu 6.2.1-5，Es 按钢筋 表4.2.5）";
const char* const beamLow = "x < 2as′：7.2.5 → 式6.2.14 As = M/[fy(h0 − as′)]";

const std::map<std::string, EditionChanges, std::less<>>& tables() {
    static const std::map<std::string, EditionChanges, std::less<>> t = {
        {"Form1", wall({"Text14"}, {"Text19"}, {"Text21"}, {}, {"Text17", "Text18"})},
        {"Form2", wall({"Text12", "Text24"}, {"Text28", "Text34"}, {"Text29", "Text30"},
                       {"Text37", "Text38"}, {"Text18", "Text19", "Text22", "Text23"})},
        {"Form3", wall({}, {"Text28", "Text34", "Text31"}, {"Text29", "Text30", "Text32"},
                       {"Text37", "Text38", "Text39", "Text40"},
                       {"Text18", "Text19", "Text22", "Text23", "Text26", "Text27"})},
        {"Form4",
         {{"Command1"},
          {{{"Text16", "Text20"},
            "裂缝宽度 GB 50010-2002 8.1.2 → GB 50010-2010 7.1.2：αcr 2.1 → 1.9，Mk → Mq（水压力与"
            "自重均为永久作用，Mq = Mk），c → cs（20～65 mm）"},
           {{"Text16", "Text20"},
            "钢筋 HPB235、HRB335、HRB400 → HPB300、HRB335、HRB400、HRBF400、RRB400、HRB500、"
            "HRBF500，Es、ν 按钢筋，GB 50010-2010 表4.2.3-1、表4.2.5、表7.1.2-2"},
           {{},
            "强度验算 1.35 → γG 1.3（池内水压力为永久作用，GB 50069-2002 4.1.1），GB 55001-2021 "
            "3.1.13；低于C25时注明（GB 55008-2021 2.0.2）"}}}},
        {"Form5",
         {{"Command1"},
          {{{"Text26"},
            "纵筋最小总配筋率：表值（500MPa级）+0.05（400MPa级）/+0.1（335MPa级），GB 50010-2010 "
            "表11.4.12-1"},
           {{"Text25"},
            "fyv 按箍筋自身钢筋（HPB235 210 → HPB300 270，不以360为限），GB 50010-2010 "
            "11.4.17、表4.2.3-1"},
           {{"Text28"}, "λv 表值不变，GB 50010-2010 表11.4.17"},
           {{"Text27"}, "单边配筋率 ≥ 0.2% 不变，GB 50010-2010 表11.4.12-1"},
           {{"Text19", "Text18", "Text23"}, "实配配筋率的算法不变"}}}},
        {"Form6",
         {{"Command1"},
          {{{"Text7", "Text8"},
            "μz 表7.2.1（分段取值）→ 表8.2.1（新值，按高度线性插值），GB 50009-2012"},
           {{"Text10", "Text8"},
            "βz = 1 + ξνφz/μz（7.4.2）→ 1 + 2gI10Bz√(1+R²)，g = 2.5，GB 50009-2012 8.4.3～8.4.6"},
           {{"Text10", "Text8"}, "βz ≥ 1.2（主体结构），GB 55001-2021 4.6.5"},
           {{"Text8"}, "wk = βz·μs·μz·w0 不变，w0 ≥ 0.30 kN/m²，GB 50009-2012 8.1.1、8.1.2"}}}},
        {"Form7",
         {{"Command1"},
          {{{"Text8"}, "η·ei（7.3.10）→ Cm·ηns·M2（6.2.3、6.2.4），e = ei + h/2 − a（6.2.17-3）"},
           {{"Text8"}, "α1、β1 按混凝土等级，x < 2a′ 按式6.2.14，GB 50010-2010 6.2.6、6.2.17"},
           {{"Text8"},
            "单侧纵筋 ≥ 0.20%·bh（“按构造配置”→ 数值），GB 50010-2010 8.5.1、GB 55008-2021 4.4.6"},
           {{"Text9"},
            "7.5.12 → 6.3.12（同式），λ = M2/(Vh0) 取1～3，fyv ≤ 360，GB 50010-2010 "
            "6.3.12、4.2.3"}}}},
        {"Form8",
         {{"Command1"},
          {{{},
            "GB 50007-2002 5.2.1、5.2.2、5.2.7 → GB 50007-2011 同条，公式与表5.2.7不变（标准组合，"
            "3.0.5）"}}}},
        {"Form9",
         {{"Command3", "Command4", "Command1", "Command2", "Command6"},
          {{{"Text14", "Text13", "Text24"}, "净距规定不变，GB 50010-2010 9.2.1、9.3.1"},
           {{"Text5"}, "Ⅰ级钢 HPB235 fy 210 → HPB300 fy 270，GB 50010-2010 表4.2.3-1、9.2.11"},
           {{"Text26", "Text34"}, "几何计算，两版相同"}}}},
        {"Form10",
         {{"Command1", "Command2", "Command3", "Command4"}, {{{}, "平面几何，两版相同"}}}},
        {"Form12",
         {{"Command5", "Command2"},
          {{{"Text28", "Text27", "Text26", "Text25", "Text24"},
            "混凝土强度与弹性模量数值不变，GB 50010-2010 表4.1.4、表4.1.5"},
           {{"Text38"}, "保护层：受力钢筋 → 最外层钢筋，C25及以下 +5 mm，GB 50010-2010 表8.2.1"},
           {{"Text37", "Text40"},
            "Ⅰ、Ⅱ、Ⅲ级 → HPB300、HRB335、HRB400，GB 50010-2010 表4.2.3-1、表4.2.5"},
           {{"Text39"}, "ξb 式6.2.7-1，GB 50010-2010"},
           {{"Text36"}, "ρmin = max(0.20, 45ft/fy)%，GB 50010-2010 8.5.1、GB 55008-2021 4.4.6"},
           {{"Text30", "Text23", "Text35", "Text13", "Text14"},
            "面积、重量、配筋率与形心的计算，两版相同"}}}},
        {"Form13",
         {{"Command1"},
          {{{},
            "7.8、7.7 → GB 50010-2010 6.6.1、6.6.2、6.5.1，βl、1.35βc、η、βh 系数不变；低于C25时"
            "注明（GB 55008-2021 2.0.2）"}}}},
        {"Form14",
         {{"Command1"},
          {{{"Text17", "Text18"}, "水浮力与抗浮力的计算不变"},
           {{"Text19"},
            "W/Fw > 1.05（DBJ 15-31 5.2.1）→ Gk/Nw,k ≥ Kw = 1.05（等于1.05即满足），GB 50007-2011 "
            "5.4.3"}}}},
        {"Form18",
         {{"Command1"},
          {{{"Text7", "Text8"}, beamXib},
           {{"Text7", "Text8"}, beamLow},
           {{"Text9", "Text16", "Text19"}, stirrupCap},
           {{"Text9"},
            "0.7ft·b·h0 + 1.25fyv·Asv/s·h0（7.5.4-2）→ αcv·ft·b·h0 + fyv·Asv/s·h0，αcv = 0.7，"
            "fyv ≤ 360，GB 50010-2010 6.3.4-2"},
           {{"Text16"},
            "(γRE·V − 0.42ft·b·h0)/(1.25fyv·h0)（11.3.4-1）→ [0.6αcv·ft·b·h0 + "
            "fyv·Asv/s·h0]/γRE，GB 50010-2010 11.3.4"},
           {{"Text14", "Text15", "Text19"},
            "抗震构造配筋数值不变，GB 50010-2010 表11.3.6-1、11.3.9"}}}},
        {"Form19",
         {{"Command1", "Command2", "Command3"},
          {{{"Text11"}, "换算弯矩的算法不变"},
           {{"Text10", "Text12"}, "ξb 按等级查表 → 式6.2.7-1，GB 50010-2010"},
           {{"Text10", "Text12"},
            "双筋换算 x < 2as′：x 取 2as′ 并加 As′ → 式6.2.14，GB 50010-2010"}}}},
        {"Form20",
         {{"Command1"},
          {{{"Text9", "Text10", "Text11", "Text14"}, beamXib},
           {{"Text10", "Text11", "Text14"},
            "fy′ 按钢筋（fy 435 时 fy′ 410），GB 50010-2010 表4.2.3-1、式6.2.10-1、-2"},
           {{"Text11", "Text14"}, beamLow}}}},
    };
    return t;
}

} // namespace

const EditionChanges* editionChanges(std::string_view form) {
    const auto& t = tables();
    const auto it = t.find(form);
    return it == t.end() ? nullptr : &it->second;
}

std::vector<std::string> changesOf(const EditionChanges& table, std::string_view field) {
    std::vector<std::string> out;
    for (const EditionChange& c : table.changes)
        if (c.fields.empty() ||
            std::find(c.fields.begin(), c.fields.end(), field) != c.fields.end())
            out.push_back(c.change);
    return out;
}

} // namespace daimo
