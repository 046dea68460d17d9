// The calculation report of the column reinforcement ratio page.
#include "app/numbers.h"
#include "app/report.h"
#include "app/signs.h"
#include "members/form5_calc.h"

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

} // namespace

std::string form5Report(const Form5Inputs& in, const Form5Results& out) {
    const SectionLines s = sectionLines(in, out);
    const std::string L1 = numText(out.hoop), L2 = singleText(out.inner), L3 = numText(out.l3),
                      S1 = numText(out.core);
    const std::string D = singleText(in.d), Sp = singleText(in.s);
    ReportBuilder r(76);
    r.line(1, "                 计算过程");
    r.line(2, "纵筋计算：");
    r.line(3, s.line3);
    r.line(4, s.line4);
    r.line(5, "ρ=As/S=", formatNumber(out.as, 0), "/", numText(out.area), "=",
           formatNumber(100 * out.rho, in.shape == "矩型柱" ? 3 : 2), "%");
    r.line(6, "箍筋计算：");
    r.line(7, "扣保护层后的截面面积S1为：");
    r.line(8, s.line8);
    r.line(9, s.line9);
    r.line(10, s.line10);
    r.line(11, "外箍筋长度为：");
    r.line(12, s.line12, L1, "mm");
    r.line(13, "内箍筋长度为：");
    r.line(14, s.line14, L2, "mm");
    r.line(15, "扣内箍筋重叠部分的长度L3为");
    r.line(16, s.line16, L3, "mm");
    r.line(19, "扣保护层后体积配箍率为：");
    r.line(20, "ρv1=(L1+L2)×πr" + sup2 + "/(S1×s)");
    r.line(21, "    =(", L1, "+", L2, ")×" + numText(form5Pi) + "×", D, sup2 + "/4/(", S1, "×", Sp,
           ")=", formatNumber(100 * out.rhoV1, 3), "%");
    r.line(22, "扣内箍筋重叠部分后的体积配箍率为：");
    r.line(23, "ρv2=(L1+L3)×πr" + sup2 + "/(S1×s)");
    r.line(24, "    =(", L1, "+", L3, ")×" + numText(form5Pi) + "×", D, sup2 + "/4/(", S1, "×", Sp,
           ")=", formatNumber(100 * out.rhoV2, 3), "%");
    return r.text();
}

} // namespace daimo
