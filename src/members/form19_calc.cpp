#include "members/form19_calc.h"

#include "app/errors.h"
#include "app/numbers.h"
#include "design/gb50010_2002/flexure.h"
#include "design/gb50010_2002/materials.h"
#include "design/gb50010_2002/tee.h"
#include "design/gb50010_2010/flexure.h"
#include "design/gb50010_2010/materials.h"

#include <optional>

namespace daimo {
namespace {

using namespace gb50010_2002;

// Concrete of C20..C80 only.
std::optional<ConcreteProps> concreteOf(double grade) {
    if (grade < 20 || grade > 80) return std::nullopt;
    return concreteTable(grade);
}

// fy of a list text; 0 for a text that is no grade.
double steelStrength(const std::string& grade) {
    const auto steel = steelTable(grade);
    return steel ? steel->fy : 0;
}

// The given section and the moment its steel resists.
struct Given {
    double b, h, as, h0, fc, alpha1, fy, xib;
    double m; // kN.m
};

std::optional<Given> given(const Form19Inputs& in, bool as1Single, bool gradeMessage,
                           Notices& said) {
    Given g{};
    g.b = valOf(in.width);
    g.h = valOf(in.height);
    g.as = valOf(in.cover);
    const double C = valOf(in.grade);
    const double as1raw = valOf(in.steelArea);
    const double as1 = as1Single ? single(as1raw) : as1raw;

    if (gradeMessage && (C < 20 || C > 80)) {
        said.say("请正确输入混凝土强度等级！", "你存心出错吗？！");
        return std::nullopt;
    }
    const auto concrete = concreteOf(C);
    if (!concrete) cannotProceed("原混凝土强度等级应为20～80之间5的倍数", "混凝土强度等级输入有误");
    g.fc = concrete->fc;
    g.alpha1 = concrete->alpha1;
    g.fy = steelStrength(in.steel);
    if (g.fy == 0) cannotProceed("原钢筋类别应为HPB235、HRB335或HRB400之一", "钢筋类别输入有误");
    g.h0 = g.h - g.as;
    if (g.b == 0) cannotProceed("原宽度b不能为0", "截面输入有误");
    if (g.h0 == 0) cannotProceed("原截面有效高度h-αs不能为0", "截面输入有误");
    g.xib = tabulatedXib(C, in.steel);

    // Depth of the compression zone of the provided steel, at most the effective depth.
    double x = blockDepth(as1, g.fy, g.alpha1, g.fc, g.b);
    if (x >= g.h0) {
        x = g.h0;
        said.say("全钢结构吗？", "够黑的了！");
    }
    g.m = blockMoment(g.alpha1, g.fc, g.b, x, g.h0) / 1000000;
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

Form19Results form19Rectangle(const Form19Inputs& in, Notices& said) {
    // The new section first: nothing is shown when it cannot be calculated.
    const double b2 = valOf(in.newWidth);
    const double h2 = valOf(in.newHeight);
    const double as2 = valOf(in.newCover);
    const double C2 = valOf(in.newGrade);
    const auto concrete2 = concreteOf(C2);
    if (!concrete2)
        cannotProceed("换算混凝土强度等级应为20～80之间5的倍数", "混凝土强度等级输入有误");
    const double fy2 = steelStrength(in.newSteel);
    if (fy2 == 0) cannotProceed("钢筋类别应为HPB235、HRB335或HRB400之一", "钢筋类别输入有误");
    const double h02 = h2 - as2;
    if (b2 == 0) cannotProceed("换算宽度b不能为0", "截面输入有误");
    if (h02 == 0) cannotProceed("换算截面有效高度h-αs不能为0", "截面输入有误");
    const double xib2 = single(tabulatedXib(C2, in.newSteel));

    const Given g = *given(in, true, false, said);
    const double alpha1 = concrete2->alpha1, fc = concrete2->fc;
    // Without a real root the section is as over-reinforced as with x beyond xib h0.
    const auto x2 =
        compressionDepth(h02, momentTerm(1000000 * g.m, alpha1, fc, b2), RootRule::Positive);
    if (!x2 || *x2 > xib2 * h02) return overReinforced(g.m, said);
    const double steel2 = tensionSteel(alpha1, fc, b2, *x2, fy2);
    return results(g.m, steel2, single(100 * steel2 / (b2 * h02)));
}

Form19Results form19Tee(const Form19Inputs& in, Notices& said) {
    const auto g = given(in, false, true, said);
    if (!g) return {};
    const double bf = valOf(in.flangeWidth);
    const double hf = valOf(in.flangeThickness);
    const double alpha1 = g->alpha1, fc = g->fc;
    const double mNmm = 1000000 * g->m;
    double rho = 0;
    Form19Results out;
    if (mNmm <= flangeMoment(alpha1, fc, bf, hf, g->h0)) {
        // Neutral axis in the flange: a rectangle of width bf, no xib check.
        const double q = checkedDiv(2 * mNmm, alpha1 * fc * bf, "翼缘宽度bf不能为0");
        if (const auto x2 = compressionDepth(g->h0, q, RootRule::Positive)) {
            const double steel2 = single(tensionSteel(alpha1, fc, bf, *x2, g->fy));
            rho = single(100 * steel2 / (g->b * g->h0));
            out = results(g->m, steel2, rho);
        } else {
            said.say("超筋！", "请加大截面");
        }
        out.tee = TeeType::First;
    } else {
        const double asf = flangeSteel(alpha1, fc, bf - g->b, hf, g->fy);
        const double mf = flangeMoment(alpha1, fc, bf - g->b, hf, g->h0);
        const auto x2 =
            compressionDepth(g->h0, momentTerm(mNmm - mf, alpha1, fc, g->b), RootRule::Positive);
        if (!x2 || *x2 > g->xib * g->h0) {
            out = overReinforced(g->m, said);
        } else {
            const double steel2 = single(asf + tensionSteel(alpha1, fc, g->b, *x2, g->fy));
            rho = single(100 * steel2 / (g->b * g->h0));
            out = results(g->m, steel2, rho);
        }
        out.tee = TeeType::Second;
    }
    if (bf < g->b)
        said.say("这叫翼缘吗？！", "怎么搞的？！");
    else if (hf >= g->h)
        said.say("这叫腹板吗？！", "怎么搞的？！");
    else if (rho > form19RatioLimit)
        said.say("配筋率超" + numText(form19RatioLimit) + "，", "请重新输入");
    return out;
}

Form19Results form19Doubly(const Form19Inputs& in, Notices& said) {
    const auto g = given(in, false, true, said);
    if (!g) return {};
    const double asc = single(valOf(in.compressionArea));
    const double alpha1 = g->alpha1, fc = g->fc;
    // The compression bars sit at αs.
    const double mPrime = compressionBarsMoment(g->fy, asc, g->h0, g->as);
    const double q = momentTerm(1000000 * g->m - mPrime, alpha1, fc, g->b);
    double x2 = 0, rho = 0;
    Form19Results out;
    if (const auto x = compressionDepth(g->h0, q, RootRule::Positive)) {
        x2 = *x;
        if (x2 < 2 * g->as) x2 = 2 * g->as;
        const double steel2 = asc + tensionSteel(alpha1, fc, g->b, x2, g->fy);
        rho = single(100 * steel2 / (g->b * g->h0));
        out = results(g->m, steel2, rho);
    } else {
        said.say("超筋！", "请加大截面");
    }
    if (x2 > g->xib * g->h0)
        said.say("超筋！", "请加大截面");
    else if (rho > form19RatioLimit)
        said.say("配筋率超" + numText(form19RatioLimit) + "，", "请重新输入");
    return out;
}

// The section conversions of the Form19 page by GB 50010-2010 (2015 edition). The steel lists
// keep their items; a grade of the current code is read from the list text as typed.
namespace {

namespace cur = gb50010_2010;

constexpr const char* currentSteels = "HPB300、HRB335、HRB400、HRBF400、RRB400、HRB500或HRBF500";

std::optional<cur::ConcreteProps> currentConcreteOf(double grade) {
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
            cur::limitCompressionRatio(concrete.beta1, steel.fy, grade, steel.es)};
}

struct CurrentGiven {
    Section s;
    double as; // αs, also the compression bars' distance
    double m;  // kN.m its steel resists
};

std::optional<CurrentGiven> currentGiven(const Form19Inputs& in, bool gradeMessage, Notices& said) {
    const double b = valOf(in.width), h = valOf(in.height), as = valOf(in.cover);
    const double C = valOf(in.grade);
    const double as1 = valOf(in.steelArea);
    if (gradeMessage && (C < 20 || C > 80)) {
        said.say("请正确输入混凝土强度等级！", "你存心出错吗？！");
        return std::nullopt;
    }
    const auto concrete = currentConcreteOf(C);
    if (!concrete) cannotProceed("原混凝土强度等级应为20～80之间5的倍数", "混凝土强度等级输入有误");
    const auto steel = cur::steelTable(in.steel);
    if (!steel)
        cannotProceed(std::string("原钢筋类别应为") + currentSteels + "之一", "钢筋类别输入有误");
    const double h0 = h - as;
    if (b == 0) cannotProceed("原宽度b不能为0", "截面输入有误");
    if (h0 == 0) cannotProceed("原截面有效高度h-αs不能为0", "截面输入有误");
    CurrentGiven g{sectionOf(b, h0, C, *concrete, *steel), as, 0};

    // 6.2.10-2, -1 with As′ = 0: the zone the given steel balances, at most h0, and its moment.
    double x = cur::blockDepth(as1, steel->fy, concrete->alpha1, concrete->fc, b);
    if (x >= h0) {
        x = h0;
        said.say("全钢结构吗？", "够黑的了！");
    }
    g.m = cur::blockMoment(concrete->alpha1, concrete->fc, b, x, h0) / 1000000;
    return g;
}

} // namespace

Form19Results form19RectangleCurrent(const Form19Inputs& in, Notices& said) {
    const double b2 = valOf(in.newWidth), h2 = valOf(in.newHeight), as2 = valOf(in.newCover);
    const double C2 = valOf(in.newGrade);
    const auto concrete2 = currentConcreteOf(C2);
    if (!concrete2)
        cannotProceed("换算混凝土强度等级应为20～80之间5的倍数", "混凝土强度等级输入有误");
    const auto steel2 = cur::steelTable(in.newSteel);
    if (!steel2)
        cannotProceed(std::string("钢筋类别应为") + currentSteels + "之一", "钢筋类别输入有误");
    const double h02 = h2 - as2;
    if (b2 == 0) cannotProceed("换算宽度b不能为0", "截面输入有误");
    if (h02 == 0) cannotProceed("换算截面有效高度h-αs不能为0", "截面输入有误");
    const Section s2 = sectionOf(b2, h02, C2, *concrete2, *steel2);

    const CurrentGiven g = *currentGiven(in, false, said);
    // 6.2.10-1, -3: no real root is as over-reinforced as x beyond ξb·h0.
    const auto x2 = cur::compressionDepth(1000000 * g.m, s2.alpha1, s2.fc, b2, h02);
    if (!x2 || !cur::withinBalancedDepth(*x2, s2.xib, h02)) return overReinforced(g.m, said);
    const double steel = cur::tensionSteel(s2.alpha1, s2.fc, b2, *x2, s2.fy);
    return results(g.m, steel, 100 * steel / (b2 * h02));
}

Form19Results form19TeeCurrent(const Form19Inputs& in, Notices& said) {
    const auto g = currentGiven(in, true, said);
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
    const auto g = currentGiven(in, true, said);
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

const Form19Code& form19Code(Edition edition) {
    static const Form19Code code2002{form19Rectangle, form19Tee, form19Doubly};
    static const Form19Code current{form19RectangleCurrent, form19TeeCurrent, form19DoublyCurrent};
    return edition == Edition::Current ? current : code2002;
}

} // namespace daimo
