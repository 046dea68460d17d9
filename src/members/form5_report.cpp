// The calculation report of the column reinforcement ratio page.
#include "app/numbers.h"
#include "app/report.h"
#include "app/signs.h"
#include "members/form5_calc.h"

#include "design/gb50010_2010/column_detailing.h"

namespace daimo {
namespace {

// The report lines of the section that depend on its shape.
struct SectionLines {
    std::string line3, line4, line8, line9, line10, line12, line14, line16;
};

SectionLines sectionLines(const Form5Inputs& in, const Form5Results& out) {
    const std::string B = numText(in.b), H = numText(in.h), B1 = numText(in.b1),
                      H1 = numText(in.h1), B2 = numText(in.b2), H2 = numText(in.h2);
    const std::string C = singleText(in.c);
    SectionLines s;
    if (in.shape == "矩型柱") {
        s.line3 = "S=b×h";
        s.line4 = " =" + B + "×" + H + "=" + numText(out.area) + "mm" + sup2;
        s.line8 = "S1=(b-2×c)×(h-2×c)";
        s.line9 = "  =(" + B + "-2×" + C + ")×(" + H + "-2×" + C + ")";
        s.line10 = "  =" + numText(out.core) + "mm" + sup2;
        s.line12 = "L1 =2×(b-2×c+h-2×c)=";
        s.line14 = "L2 =n1×(b-2×c)+n2×(h-2×c)=";
        s.line16 = "L3 =L2-n1×n2×d=";
    } else if (in.shape == "L型柱") {
        s.line3 = "S=b×(h+h1)+b1×h";
        s.line4 = " =" + B + "×(" + H + "+" + H1 + ")+" + B1 + "×" + H + "=" + numText(out.area) +
                  "mm" + sup2;
        s.line8 = "S1=(b-2×c)×(h+h1-2×c)+b1×(h-2×c)";
        s.line9 = "  =(" + B + "-2×" + C + ")×(" + H + "+" + H1 + "-2×" + C + " )+ " + B1 + "×(" +
                  H + "-2×" + C + ")";
        s.line10 = "  =" + numText(out.core) + "mm" + sup2;
        s.line12 = "L1 =3b+2b1+3h+2h1-12c=";
        s.line14 = "L2 =n1×(b-2c)+n2×(h+h1-2c)+n3×(b+b1-2c)+n4×(h-2c)=";
        s.line16 = "L3 =L2-[(n1+n3+1)×n2+(n4+1)×n3]×d=";
    } else if (in.shape == "T型柱") {
        s.line3 = "S=h×(b1+b+b2)+b×h1";
        s.line4 = " =" + H + "×(" + B1 + "+" + B + "+" + B2 + ")+" + B + "×" + H1 + "=" +
                  numText(out.area) + "mm" + sup2;
        s.line8 = "S1=(h-2×c)×(b1+b+b2-2×c)+(b-2×c)×h1";
        s.line9 = "  =(" + H + "-2×" + C + ")×(" + B1 + "+" + B + "+" + B2 + "-2×" + C + ")+(" + B +
                  "-2×" + C + ")×" + H1;
        s.line10 = "  =" + numText(out.core) + "mm" + sup2;
        s.line12 = "L1 =3b+2b1+2b2+4h+2h1-14c=";
        s.line14 = "L2 =n1×(b-2c)+n2×(h+h1-2c)+n3×(b+b1+b2-2c)+n4×(h-2c)=";
        s.line16 = "L3 =L2-[(n1+n3+1)×n2+(n4+2)×n3]×d=";
    } else if (in.shape == "Z型柱") {
        s.line3 = "S=b1×h2+b×(h1+h+h2)+b2×h1";
        s.line4 = " =" + B1 + "×" + H2 + "+" + B + "×(" + H1 + "+" + H + "+" + H2 + ")+" + B2 +
                  "×" + H1 + "=" + numText(out.area) + "mm" + sup2;
        s.line8 = "S1=b1×(h2-2×c)+(b-2×c)×(h1+h+h2-2×c)+b2×(h1-2×c)";
        s.line9 = "  =" + B1 + "×(" + H2 + "-2×" + C + ")+(" + B + "-2×" + C + ")×(" + H1 + "+" +
                  H + "+" + H2 + "-2×" + C + ")";
        s.line10 = "  +" + B2 + "×(" + H1 + "-2×" + C + ")=" + numText(out.core) + "mm" + sup2;
        s.line12 = "L1 =4b+2b1+2b2+2h+3h1+3h2-16c=";
        s.line14 = "L2 =n1×(b-2c)+n2×(h+h1+h2-2c)+n3×(b+b2-2c)+n4×(h1-2c)+n5×(b+b1-2c)+n6×(h2-2c)=";
        s.line16 = "L3 =L2-[(n1+n3+n5+2)×n2+(n4+1)×n3+(n6+1)×n5]×d=";
    } else if (in.shape == "十型柱") {
        s.line3 = "S=(b1+b+b2)×h+b×(h1+h2)";
        s.line4 = " =(" + B1 + "+" + B + "+" + B2 + ")×" + H + "+" + B + "×(" + H1 + "+" + H2 +
                  ")=" + numText(out.area) + "mm" + sup2;
        s.line8 = "S1=(b1+b+b2-2×c)×(h-2×c)+(b-2×c)×(h1+h2)";
        s.line9 = "  =(" + B1 + "+" + B + "+" + B2 + "-2×" + C + ")×(" + H + "-2×" + C + ")+(" + B +
                  "-2×" + C + ")";
        s.line10 = "  ×(" + H1 + "+" + H2 + ")=" + numText(out.core) + "mm" + sup2;
        s.line12 = "L1 =4b+2b1+2b2+4h+2h1+2h2-16c=";
        s.line14 = "L2 =n1×(b-2c)+n2×(h+h1+h2-2c)+n3×(b+b1+b2-2c)+n4×(h-2c)=";
        s.line16 = "L3 =L2-[(n1+n3+2)×n2+(n4+2)×n3]×d=";
    }
    return s;
}

// The current edition's detailing: the minimums of 11.4.12 and 11.4.17 with what they are made
// of, and the provided ratios against them.
void detailingLines(ReportBuilder& r, const Form5Inputs& in, const Form5Results& out, int first) {
    namespace code = gb50010_2010;
    const double grade = valOf(in.concreteGrade);
    int n = first;
    r.line(n++, "构造要求（", in.columnType, "，抗震等级", in.seismicGrade, "，轴压比",
           in.axialRatio, "，", in.spiral ? "螺旋箍" : "复合箍", "）：");
    if (out.rhoMin) {
        const code::LongitudinalMinimum& m = out.longitudinal;
        const bool bracket = in.framed && in.columnType == "中、边柱";
        std::string sum = formatNumber(m.table, 1) + "（表值）";
        auto add = [&](double v, const char* why) {
            if (v > 0) sum += "+" + withLeadingZero(numText(v)) + why;
        };
        add(m.steel, m.steel == code::steel400Addition ? "（400MPa级纵筋）" : "（335MPa级纵筋）");
        add(m.concrete, "（C60以上）");
        add(m.site, "（Ⅳ类场地较高的高层建筑）");
        r.line(n++, "  1、纵筋最小总配筋率，GB 50010-2010 表11.4.12-1",
               bracket ? "（框架结构）" : "", "：ρmin=", sum, "=", formatNumber(m.total, 2),
               "%，每一侧不小于", formatNumber(code::minimumSideRatio, 1), "%");
        const bool met = 100 * out.rho >= m.total;
        r.line(n++, "     ρ=", formatNumber(100 * out.rho, 3), "%", met ? "≥" : "<", "ρmin，",
               met ? "满足要求。" : "不满足要求。");
    } else {
        r.line(n++, "  1、纵筋最小总配筋率：柱类型或抗震等级不在表11.4.12-1中");
    }
    r.line(n++, "  2、箍筋加密区最小体积配箍率，GB 50010-2010 第11.4.17条：");
    std::string lambda = formatNumber(out.tableLambda, 2) + "（表11.4.17）";
    if (out.lambda != out.tableLambda)
        lambda += "+" + formatNumber(out.lambda - out.tableLambda, 2) +
                  "（框支柱）=" + formatNumber(out.lambda, 2);
    r.line(n++, "     λv=", lambda, "，fc=", numText(out.fc), "N/mm" + sup2,
           grade < 35 ? "（低于C35时按C35）" : "", "，fyv=", numText(out.fyv), "N/mm" + sup2,
           "（箍筋", in.stirrupSteel, "）");
    const double byLambda = out.fc * out.lambda / out.fyv;
    r.line(n++, "     ρv,min=λv×fc/fyv=", formatNumber(out.lambda, 2), "×", numText(out.fc), "/",
           numText(out.fyv), "=", formatNumber(100 * byLambda, 2), "%",
           out.rhoVFloor > 0 ? "，且不小于" + formatNumber(100 * out.rhoVFloor, 1) + "%" : "",
           "，取", formatNumber(100 * out.rhoVMin, 2), "%");
    const bool hoopsMet = out.rhoV2 >= out.rhoVMin;
    r.line(n++, "     扣保护层再扣箍筋后ρv=", formatNumber(100 * out.rhoV2, 3), "%",
           hoopsMet ? "≥" : "<", "ρv,min，", hoopsMet ? "满足要求。" : "不满足要求。");
    // GB 55008-2021 2.0.2: C25 for reinforced concrete, C30 for grades 一 and 二.
    if (grade < 25)
        r.line(n++, "  混凝土强度等级低于C25，不满足GB 55008-2021第2.0.2条");
    else if (grade < 30 && (in.seismicGrade == "一级" || in.seismicGrade == "二级"))
        r.line(n++, "  抗震等级一、二级时混凝土强度等级不应低于C30，不满足GB 55008-2021第2.0.2条");
}

} // namespace

std::string form5Report(const Form5Inputs& in, const Form5Results& out, Edition edition) {
    const bool current = edition == Edition::Current;
    const int k = current ? 1 : 0; // the current report names its codes on line 2
    const SectionLines s = sectionLines(in, out);
    const std::string L1 = numText(out.hoop), L2 = singleText(out.inner), L3 = numText(out.l3),
                      S1 = numText(out.core);
    const std::string D = singleText(in.d), Sp = singleText(in.s);
    ReportBuilder r(76);
    r.line(1, "                 计算过程");
    if (current)
        r.line(2, "按现行规范：GB 50010-2010(2015年版)、GB 50011-2010(2016年版)、GB 55008-2021");
    r.line(2 + k, "纵筋计算：");
    r.line(3 + k, s.line3);
    r.line(4 + k, s.line4);
    r.line(5 + k, "ρ=As/S=", formatNumber(out.as, 0), "/", numText(out.area), "=",
           formatNumber(100 * out.rho, in.shape == "矩型柱" ? 3 : 2), "%");
    r.line(6 + k, "箍筋计算：");
    r.line(7 + k, "扣保护层后的截面面积S1为：");
    r.line(8 + k, s.line8);
    r.line(9 + k, s.line9);
    r.line(10 + k, s.line10);
    r.line(11 + k, "外箍筋长度为：");
    r.line(12 + k, s.line12, L1, "mm");
    r.line(13 + k, "内箍筋长度为：");
    r.line(14 + k, s.line14, L2, "mm");
    r.line(15 + k, "扣内箍筋重叠部分的长度L3为");
    r.line(16 + k, s.line16, L3, "mm");
    r.line(19 + k, "扣保护层后体积配箍率为：");
    r.line(20 + k, "ρv1=(L1+L2)×πr" + sup2 + "/(S1×s)");
    r.line(21 + k, "    =(", L1, "+", L2, ")×" + numText(form5Pi) + "×", D, sup2 + "/4/(", S1, "×",
           Sp, ")=", formatNumber(100 * out.rhoV1, 3), "%");
    r.line(22 + k, "扣内箍筋重叠部分后的体积配箍率为：");
    r.line(23 + k, "ρv2=(L1+L3)×πr" + sup2 + "/(S1×s)");
    r.line(24 + k, "    =(", L1, "+", L3, ")×" + numText(form5Pi) + "×", D, sup2 + "/4/(", S1, "×",
           Sp, ")=", formatNumber(100 * out.rhoV2, 3), "%");
    if (current) detailingLines(r, in, out, 27);
    return r.text();
}

} // namespace daimo
