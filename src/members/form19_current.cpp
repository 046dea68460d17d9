// The section conversions of the Form19 page by GB 50010-2010 (2015 edition). The steel lists
// keep their items; a grade of the current code is read from the list text as typed.
#include "app/errors.h"
#include "app/numbers.h"
#include "design/gb50010_2010/flexure.h"
#include "design/gb50010_2010/materials.h"
#include "members/form19_calc.h"

#include <optional>

namespace daimo {
namespace {

namespace cur = gb50010_2010;

constexpr const char* currentSteels = "HPB300、HRB335、HRB400、HRBF400、RRB400、HRB500或HRBF500";

std::optional<cur::ConcreteProps> concreteOf(double grade) {
    if (grade < 20 || grade > 80) return std::nullopt;
    return cur::concreteTable(grade);
}

// The section a conversion works on, its materials and ξb of 6.2.7-1.
struct Section {
    double b, h0, fc, alpha1, fy, fyc, xib;
};

Section sectionOf(double b, double h0, double grade, const cur::ConcreteProps& concrete,
                  const cur::SteelProps& steel) {
    return {b,
            h0,
            concrete.fc,
            concrete.alpha1,
            steel.fy,
            steel.fyc,
            cur::limitCompressionRatio(concrete.beta1, steel.fy, steel.es, grade)};
}

struct Given {
    Section s;
    double as; // αs, also the compression bars' distance
    double m;  // kN.m its steel resists
};

std::optional<Given> given(const Form19Inputs& in, bool gradeMessage, Notices& said) {
    const double b = valOf(in.width), h = valOf(in.height), as = valOf(in.cover);
    const double C = valOf(in.grade);
    const double as1 = valOf(in.steelArea);
    if (gradeMessage && (C < 20 || C > 80)) {
        said.say("请正确输入混凝土强度等级！", "你存心出错吗？！");
        return std::nullopt;
    }
    const auto concrete = concreteOf(C);
    if (!concrete) cannotProceed("原混凝土强度等级应为20～80之间5的倍数", "混凝土强度等级输入有误");
    const auto steel = cur::steelTable(in.steel);
    if (!steel)
        cannotProceed(std::string("原钢筋类别应为") + currentSteels + "之一", "钢筋类别输入有误");
    const double h0 = h - as;
    if (b == 0) cannotProceed("原宽度b不能为0", "截面输入有误");
    if (h0 == 0) cannotProceed("原截面有效高度h-αs不能为0", "截面输入有误");
    Given g{sectionOf(b, h0, C, *concrete, *steel), as, 0};

    // 6.2.10-2, -1 with As′ = 0: the zone the given steel balances, at most h0, and its moment.
    double x = steel->fy * as1 / (concrete->alpha1 * concrete->fc * b);
    if (x >= h0) {
        x = h0;
        said.say("全钢结构吗？", "够黑的了！");
    }
    g.m = concrete->alpha1 * concrete->fc * b * x * (h0 - x / 2) / 1000000;
    return g;
}

Form19Results results(double m, double as2, double rho) {
    requireShowable(m);
    requireShowable(as2);
    requireShowable(rho);
    return {Form19Shown::Results, m, as2, rho};
}

Form19Results overReinforced(double m, Notices& said) {
    said.say("超筋！", "请加大截面");
    requireShowable(m);
    return {Form19Shown::OverReinforced, m};
}

} // namespace

Form19Results form19RectangleCurrent(const Form19Inputs& in, Notices& said) {
    const double b2 = valOf(in.newWidth), h2 = valOf(in.newHeight), as2 = valOf(in.newCover);
    const double C2 = valOf(in.newGrade);
    const auto concrete2 = concreteOf(C2);
    if (!concrete2)
        cannotProceed("换算混凝土强度等级应为20～80之间5的倍数", "混凝土强度等级输入有误");
    const auto steel2 = cur::steelTable(in.newSteel);
    if (!steel2)
        cannotProceed(std::string("钢筋类别应为") + currentSteels + "之一", "钢筋类别输入有误");
    const double h02 = h2 - as2;
    if (b2 == 0) cannotProceed("换算宽度b不能为0", "截面输入有误");
    if (h02 == 0) cannotProceed("换算截面有效高度h-αs不能为0", "截面输入有误");
    const Section s2 = sectionOf(b2, h02, C2, *concrete2, *steel2);

    const Given g = *given(in, false, said);
    // 6.2.10-1, -3: no real root is as over-reinforced as x beyond ξb·h0.
    const auto x2 = cur::compressionDepth(1000000 * g.m, s2.alpha1, s2.fc, b2, h02);
    if (!x2 || !cur::withinBalancedDepth(*x2, s2.xib, h02)) return overReinforced(g.m, said);
    const double steel = cur::tensionSteel(s2.alpha1, s2.fc, b2, *x2, s2.fy);
    return results(g.m, steel, 100 * steel / (b2 * h02));
}

Form19Results form19TeeCurrent(const Form19Inputs& in, Notices& said) {
    const auto g = given(in, true, said);
    if (!g) return {};
    const Section& s = g->s;
    const double bf = valOf(in.flangeWidth), hf = valOf(in.flangeThickness);
    const double mNmm = 1000000 * g->m;
    double rho = 0;
    Form19Results out;
    if (mNmm <= cur::flangeMoment(s.alpha1, s.fc, bf, hf, s.h0)) {
        // 6.2.11-1: the zone in the flange, a rectangle of width bf′.
        if (const auto x2 = cur::compressionDepth(mNmm, s.alpha1, s.fc, bf, s.h0)) {
            const double steel = cur::tensionSteel(s.alpha1, s.fc, bf, *x2, s.fy);
            rho = 100 * steel / (s.b * s.h0);
            out = results(g->m, steel, rho);
        } else {
            said.say("超筋！", "请加大截面");
        }
        out.tee = TeeType::First;
    } else {
        // 6.2.11-2, -3: the overhangs' share first, the web's zone for the rest.
        const double mf = cur::flangeMoment(s.alpha1, s.fc, bf - s.b, hf, s.h0);
        const auto x2 = cur::compressionDepth(mNmm - mf, s.alpha1, s.fc, s.b, s.h0);
        if (!x2 || !cur::withinBalancedDepth(*x2, s.xib, s.h0)) {
            out = overReinforced(g->m, said);
        } else {
            const double steel = cur::teeSteel(s.alpha1, s.fc, s.b, *x2, bf, hf, s.fy);
            rho = 100 * steel / (s.b * s.h0);
            out = results(g->m, steel, rho);
        }
        out.tee = TeeType::Second;
    }
    if (bf < s.b)
        said.say("这叫翼缘吗？！", "怎么搞的？！");
    else if (hf >= valOf(in.height))
        said.say("这叫腹板吗？！", "怎么搞的？！");
    else if (rho > form19RatioLimit)
        said.say("配筋率超" + numText(form19RatioLimit) + "，", "请重新输入");
    return out;
}

Form19Results form19DoublyCurrent(const Form19Inputs& in, Notices& said) {
    const auto g = given(in, true, said);
    if (!g) return {};
    const Section& s = g->s;
    const double asc = valOf(in.compressionArea), ascCover = g->as;
    const double mNmm = 1000000 * g->m;
    // 6.2.10-1 with fy′ of table 4.2.3-1; the compression bars sit at αs.
    const double mPrime = cur::compressionBarsMoment(s.fyc, asc, s.h0, ascCover);
    double x2 = 0, rho = 0;
    Form19Results out;
    if (const auto x = cur::compressionDepth(mNmm - mPrime, s.alpha1, s.fc, s.b, s.h0)) {
        x2 = *x;
        // 6.2.14 below 2as′, else 6.2.10-2.
        const double steel =
            x2 < 2 * ascCover ? cur::steelAboutCompressionBars(mNmm, s.fy, s.h0, ascCover)
                              : cur::doublyTensionSteel(s.alpha1, s.fc, s.b, x2, s.fyc, asc, s.fy);
        rho = 100 * steel / (s.b * s.h0);
        out = results(g->m, steel, rho);
    } else {
        said.say("超筋！", "请加大截面");
    }
    if (!cur::withinBalancedDepth(x2, s.xib, s.h0))
        said.say("超筋！", "请加大截面");
    else if (rho > form19RatioLimit)
        said.say("配筋率超" + numText(form19RatioLimit) + "，", "请重新输入");
    return out;
}

} // namespace daimo
