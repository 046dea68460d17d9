#include "members/form20_calc.h"

#include "app/errors.h"
#include "app/numbers.h"
#include "design/gb50010_2002/flexure.h"
#include "design/gb50010_2002/materials.h"
#include "design/gb50010_2002/tee.h"
#include "design/gb50010_2010/bars.h"
#include "design/gb50010_2010/detailing.h"
#include "design/gb50010_2010/flexure.h"
#include "design/gb50010_2010/materials.h"
#include "design/geometry/bars.h"

#include <optional>

namespace daimo {

namespace {

namespace cur = gb50010_2010;

// The strengths of a grade both editions' tables give.
struct Concrete {
    double fc, ft, alpha1, beta1;
};

template <class Props> std::optional<Concrete> concreteOf(const std::optional<Props>& p) {
    if (!p) return std::nullopt;
    return Concrete{p->fc, p->ft, p->alpha1, p->beta1};
}

// What differs between the editions in the section: the clauses of 7.1.4, 7.2.1, 7.2.5 (2002)
// or 6.2.7, 6.2.10, 6.2.14, 8.5.1 (2010), the 2002 page's fy′ = fy and Es, and its single
// precision where it rounds.
struct Clauses {
    std::optional<Concrete> (*concrete)(double grade);
    double (*compressionStrength)(double fy); // fy′
    double (*modulus)(double fy);             // Es
    double (*compressionBarsMoment)(double fyc, double asc, double h0, double ascCover);
    double (*limitCompressionRatio)(double beta1, double fy, double grade, double es);
    std::optional<double> (*compressionDepth)(double m, double alpha1, double fc, double b,
                                              double h0);
    double (*steelAboutCompressionBars)(double m, double fy, double h0, double ascCover);
    double (*tensionSteel)(double alpha1, double fc, double b, double x, double fy);
    double (*doublyTensionSteel)(double alpha1, double fc, double b, double x, double fyc,
                                 double asc, double fy);
    double (*minimumRatio)(double ft, double fy); // none in 2002
    bool singlePrecision;
};

const Clauses code2002{
    [](double grade) { return concreteOf(gb50010_2002::concreteTable(grade)); },
    [](double fy) { return fy; },
    [](double) { return form20Es; },
    gb50010_2002::compressionBarsMoment,
    gb50010_2002::limitCompressionRatio,
    gb50010_2002::compressionDepth,
    gb50010_2002::steelAboutCompressionBars,
    gb50010_2002::tensionSteel,
    // 7.2.1-2 with fy′ = fy, as the page writes it: As′ + α1·fc·b·x/fy.
    [](double alpha1, double fc, double b, double x, double, double asc, double fy) {
        return asc + gb50010_2002::tensionSteel(alpha1, fc, b, x, fy);
    },
    nullptr,
    true,
};

const Clauses code2010{
    [](double grade) { return concreteOf(cur::concreteTable(grade)); },
    cur::compressionStrengthOf,
    cur::modulusOf,
    cur::compressionBarsMoment,
    cur::limitCompressionRatio,
    cur::compressionDepth,
    cur::steelAboutCompressionBars,
    cur::tensionSteel,
    cur::doublyTensionSteel,
    cur::flexuralMinimumRatio,
    false,
};

Form20Results calculate(const Clauses& code, const Form20Inputs& in, Notices& said) {
    Form20Results out;
    const double b = in.b, h = in.h, asc = in.asc, C = in.grade, fy = in.fy;
    out.h0 = h - in.as;
    const double h0 = out.h0;
    auto rounded = [&](double v) { return code.singlePrecision ? single(v) : v; };

    // A grade outside C20..C80 ends with its own check after the report; inside that range the
    // table must have it, and the section and steel must leave no divisor zero.
    const bool gradeInRange = !(C < 20 || C > 80);
    if (gradeInRange) {
        const auto concrete = code.concrete(C);
        if (!concrete)
            cannotProceed("混凝土强度等级应为20～80之间5的倍数", "混凝土强度等级输入有误");
        out.fc = concrete->fc, out.ft = concrete->ft, out.alpha1 = concrete->alpha1;
        out.beta1 = concrete->beta1;
        if (b == 0) cannotProceed("梁宽b不能为0", "截面输入有误");
        if (fy == 0) cannotProceed("钢筋强度fy不能为0", "钢筋强度输入有误");
        if (h0 == 0) cannotProceed("截面有效高度ho=h-αs不能为0", "截面输入有误");
        if (h0 == asc) cannotProceed("受压钢筋到受拉钢筋的距离ho-αs`不能为0", "截面输入有误");
    }
    out.fyc = code.compressionStrength(fy);
    out.es = code.modulus(fy);

    // Plausibility, compression bars and the moment they leave for the concrete.
    if (b < 100 || h < 100) said.say("输入有误", "请正确输入");
    out.as1 = geometry::barsArea(in.n, in.d);
    out.m1 = 1000000 * in.m - code.compressionBarsMoment(out.fyc, out.as1, h0, asc);
    // The field shows M1: a value that is no number stops the run before the steps below.
    if (code.singlePrecision)
        roundTowardZero(out.m1 / 1000000);
    else
        requireShowable(out.m1);

    // Balanced depth, compression zone (a zero discriminant cannot carry M) and tension steel.
    bool rootReal = false;
    if (gradeInRange) {
        out.xib = code.limitCompressionRatio(out.beta1, fy, C, out.es);
        out.xibH0 = rounded(out.xib * h0);
        const auto x = code.compressionDepth(out.m1, out.alpha1, out.fc, b, h0);
        rootReal = x.has_value();
        if (x) out.x = *x;
    }
    // The compression bars reach fy′ only with x ≥ 2as′; below it the steel is taken about them.
    out.xBeforeRaise = out.x;
    if (rootReal && out.x < 2 * asc && out.x <= out.xibH0) {
        out.caseA = true;
        out.x = 2 * asc;
        out.as2 = code.steelAboutCompressionBars(1000000 * in.m, fy, h0, asc);
    } else if (rootReal && 2 * asc <= out.x && out.x <= out.xibH0) {
        out.caseB = true;
        out.as22 = code.tensionSteel(out.alpha1, out.fc, b, out.x, fy);
        out.as2 = code.doublyTensionSteel(out.alpha1, out.fc, b, out.x, out.fyc, out.as1, fy);
    }
    if (out.caseA || out.caseB) {
        out.rho = rounded(100 * out.as2 / (b * h0));
        if (!code.singlePrecision) {
            requireShowable(out.as2);
            requireShowable(out.rho);
        }
    }
    // The minimum ratio on b·h, where the edition states one.
    if (gradeInRange && code.minimumRatio) {
        out.rhoMin = code.minimumRatio(out.ft, fy);
        out.asMin = 0.01 * out.rhoMin * b * h;
    }

    out.check = form20Check(gradeInRange, in.d, rootReal, out);
    return out;
}

} // namespace

Form20Results form20Calculate(const Form20Inputs& in, Notices& said) {
    return calculate(code2002, in, said);
}

Form20Results form20CalculateCurrent(const Form20Inputs& in, Notices& said) {
    return calculate(code2010, in, said);
}

Form20Check form20Check(bool gradeInRange, double d, bool rootReal, const Form20Results& out) {
    if (!gradeInRange) return Form20Check::Grade;
    if (d > 40) return Form20Check::Diameter;
    if (!rootReal) return Form20Check::NoRoot;
    if (out.x > out.xibH0) return Form20Check::OverReinforced;
    if (out.rho > form20RatioLimit) return Form20Check::Ratio;
    return Form20Check::Passed;
}

const Form20Code& form20Code(Edition edition) {
    static const Form20Code code2002{form20Calculate, form20Report};
    static const Form20Code current{form20CalculateCurrent, form20ReportCurrent};
    return edition == Edition::Current ? current : code2002;
}

} // namespace daimo
