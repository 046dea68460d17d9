// The calculation report of the slab under a concentrated force.
#include "airdefence/form13_calc.h"
#include "app/numbers.h"
#include "app/report.h"
#include "app/signs.h"
#include "design/gb50010_2002/punching.h"
#include "design/gb50010_2010/punching.h"

namespace daimo {

namespace code = gb50010_2002;

// GB 55008-2021 2.0.2: reinforced concrete members of at least C25.
constexpr double minimumGrade = 25;

std::string form13Report(const Form13Inputs& in, const Form13Results& out, Edition edition) {
    const bool current = edition == Edition::Current;
    const code::PunchingClauses& cite = current ? gb50010_2010::clauses : code::clauses;
    // Values that stand for a missing row are shown as empty text.
    auto material = [&](double v) { return out.hasConcrete ? numText(v) : std::string(); };
    const std::string bearing = numText(code::bearingFactor) + "×βc×βL×fc×AL";
    const std::string eta1 = formatNumber(code::eta1Base, 1) + "+" + numText(code::eta1Shape) + "/";
    const std::string eta2 = formatNumber(code::eta2Base, 1) + "+";
    const std::string punching = formatNumber(code::punchingFactor, 1) + "×βh×ft×η×Um×ho";
    const double a = in.a, b = in.b, ho = in.ho;

    ReportBuilder r(76);
    r.line(1, "                    计 算 书");
    r.line(2, "条件：长度a=", numText(a), "mm，宽度b=", numText(b), "mm，板厚ho=", numText(ho),
           "mm，");
    r.line(3, "      混凝土强度等级为C", numText(in.grade), "，fc=", material(out.fc),
           "N/mm" + sup2 + "，ft=", material(out.ft), "N/mm" + sup2);
    if (current)
        r.line(4, "      本计算依据《混凝土结构设计规范》", cite.code, "、GB 55008-2021，");
    else
        r.line(4, "      本计算依据《混凝土结构设计规范》", cite.code, "，");
    r.line(5, "      以下简称规范。");
    if (current && in.grade < minimumGrade)
        r.line(6, "      混凝土强度等级低于C25，不满足GB 55008-2021第2.0.2条");
    r.line(7, "计算：1、局部抗压计算，如左图所示：");
    r.line(8, "         Ab=3b×(2b+a)=3×", numText(b), "×(2×", numText(b), "+", numText(a),
           ")=", numText(out.ab), "mm" + sup2);
    r.line(9, "         AL=a×b=", numText(a), "×", numText(b), "=", numText(out.al), "mm" + sup2);
    r.line(10, "         根据规范式(", cite.bearingRatio, ")");
    r.line(11, "         βL=√(Ab/AL)=√(", numText(out.ab), "/", numText(out.al),
           ")=", formatNumber(out.betal, 2));
    r.line(12, "         根据规范式(", cite.bearing, ")");
    r.line(13, "         ", bearing);
    r.line(14, "          =", numText(code::bearingFactor), "×", material(out.betac), "×",
           formatNumber(out.betal, 2), "×", material(out.fc), "×", numText(out.al));
    r.line(15, "          =", numText(out.nu), "N");
    if (out.bearingOk)
        r.line(16, "         F=", singleText(in.force), "kN=", formatNumber(out.load, 0), "N≤",
               bearing);
    else
        r.line(16, "         F=", singleText(in.force), "kN=", singleText(out.load), "N>", bearing);
    r.line(17, out.bearingOk ? "         满足要求！" : "         不满足要求！");
    r.line(19, "      2、抗冲切计算：");
    r.line(20, "         βs =a/b=", numText(a), "/", numText(b), "=", formatNumber(out.ratio, 2));
    if (out.ratio < code::betaSMin)
        r.append(20, "< ", numText(code::betaSMin), " 取βs=", numText(code::betaSMin));
    else if (out.ratio > code::betaSMax)
        r.append(20, "> ", numText(code::betaSMax), " 取βs=", numText(code::betaSMax));
    r.line(21, "         根据规范式(", cite.eta1, ")");
    r.line(22, "         η1=", eta1, "βs");
    r.line(23, "           =", eta1, numText(out.betas), "=", formatNumber(out.eta1, 2));
    const std::string reducedDepth = numText(code::betaHReducedDepth) + "mm";
    if (out.h > code::betaHReducedDepth)
        r.line(24, "         h > ", reducedDepth, " 取 βh = ", formatNumber(code::betaHReduced, 1));
    else if (out.h >= code::betaHFullDepth)
        r.line(24, "         ", numText(code::betaHFullDepth), "≤h<", reducedDepth,
               " 按内插法得 βh = ", formatNumber(out.betah, 2));
    r.line(25, "         Um=2[(a+ho)+(b+ho)]=2×[(", numText(a), "+", numText(ho), ")+(", numText(b),
           "+", numText(ho), ")]                                           ");
    r.line(26, "           =", numText(out.um), "mm");
    r.line(27, "         根据规范式(", cite.eta2,
           ")，集中力作用于板内，αs=", numText(code::alphaSInterior));
    r.line(28, "         η2=", eta2, "αs×ho/(4Um)=", eta2, numText(code::alphaSInterior), "×",
           numText(ho), "/(4×", numText(out.um), ")=", formatNumber(out.eta2, 2));
    r.line(29, "         η=min(η1,η2)=", formatNumber(out.eta, 2));
    r.line(30, "         ", punching);
    r.line(31, "          =", formatNumber(code::punchingFactor, 1), "×", numText(out.betah), "×",
           material(out.ft), "×", numText(out.eta), "×", numText(out.um), "×", numText(ho));
    r.line(32, "          =", formatNumber(out.vu, 0), "N");
    r.line(33, "         F=", singleText(in.force), "kN=", formatNumber(out.load, 0),
           out.punchingOk ? "N≤" : "N>", punching);
    r.line(34, out.punchingOk ? "         满足要求！" : "         不满足要求！");
    return r.text();
}

} // namespace daimo
