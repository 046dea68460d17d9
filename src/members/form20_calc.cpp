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

namespace daimo {

using namespace gb50010_2002;

Form20Results form20Calculate(const Form20Inputs& in, Notices& said) {
    Form20Results out;
    const double b = in.b, h = in.h, asc = in.asc, C = in.grade, fy = in.fy;
    out.h0 = h - in.as;
    const double h0 = out.h0;

    // A grade outside C20..C80 ends with its own check after the report; inside that range the
    // table must have it, and the section and steel must leave no divisor zero.
    const bool gradeInRange = !(C < 20 || C > 80);
    if (gradeInRange) {
        const auto concrete = concreteTable(C);
        if (!concrete)
            cannotProceed("混凝土强度等级应为20～80之间5的倍数", "混凝土强度等级输入有误");
        out.fc = concrete->fc, out.ft = concrete->ft, out.alpha1 = concrete->alpha1;
        out.beta1 = concrete->beta1;
        if (b == 0) cannotProceed("梁宽b不能为0", "截面输入有误");
        if (fy == 0) cannotProceed("钢筋强度fy不能为0", "钢筋强度输入有误");
        if (h0 == 0) cannotProceed("截面有效高度ho=h-αs不能为0", "截面输入有误");
        if (h0 == asc) cannotProceed("受压钢筋到受拉钢筋的距离ho-αs`不能为0", "截面输入有误");
    }

    // Plausibility, compression bars and the moment they leave for the concrete (7.2.1-1).
    if (b < 100 || h < 100) said.say("输入有误", "请正确输入");
    out.as1 = barsArea(in.n, in.d);
    out.m1 = 1000000 * in.m - compressionBarsMoment(fy, out.as1, h0, asc);
    // The field shows M1 here: a value that is no number stops the run before the steps below.
    roundTowardZero(out.m1 / 1000000);

    // Balanced depth (7.1.4), compression zone and the tension steel (7.2.1, 7.2.5).
    bool rootReal = false;
    if (gradeInRange) {
        out.xib = limitCompressionRatio(out.beta1, fy, C, form20Es);
        out.xibH0 = single(out.xib * h0);
        // A zero discriminant is a section that cannot carry M.
        const auto x =
            compressionDepth(h0, momentTermNmm(out.m1, out.alpha1, out.fc, b), RootRule::Positive);
        rootReal = x.has_value();
        if (x) out.x = *x;
    }
    // The compression bars reach fy′ only with x ≥ 2as′ (7.2.1-4); below it x is taken as 2as′.
    out.xBeforeRaise = out.x;
    if (rootReal && out.x < 2 * asc && out.x <= out.xibH0) {
        out.caseA = true;
        out.x = 2 * asc;
        out.as2 = steelAboutCompressionBars(1000000 * in.m, fy, h0, asc);
    } else if (rootReal && 2 * asc <= out.x && out.x <= out.xibH0) {
        out.caseB = true;
        out.as22 = tensionSteel(out.alpha1, out.fc, b, out.x, fy);
        out.as2 = out.as1 + out.as22;
    }
    if (out.caseA || out.caseB) out.rho = single(100 * out.as2 / (b * h0));

    out.check = form20Check(gradeInRange, in.d, rootReal, out);
    return out;
}

Form20Check form20Check(bool gradeInRange, double d, bool rootReal, const Form20Results& out) {
    if (!gradeInRange) return Form20Check::Grade;
    if (d > 40) return Form20Check::Diameter;
    if (!rootReal) return Form20Check::NoRoot;
    if (out.x > out.xibH0) return Form20Check::OverReinforced;
    if (out.rho > form20RatioLimit) return Form20Check::Ratio;
    return Form20Check::Passed;
}

// The doubly reinforced section of the Form20 page by GB 50010-2010 (2015 edition) and
// GB 55008-2021.
namespace cur = gb50010_2010;

Form20Results form20CalculateCurrent(const Form20Inputs& in, Notices& said) {
    Form20Results out;
    const double b = in.b, h = in.h, asc = in.asc, C = in.grade, fy = in.fy;
    out.h0 = h - in.as;
    const double h0 = out.h0;

    const bool gradeInRange = !(C < 20 || C > 80);
    if (gradeInRange) {
        const auto concrete = cur::concreteTable(C);
        if (!concrete)
            cannotProceed("混凝土强度等级应为20～80之间5的倍数", "混凝土强度等级输入有误");
        out.fc = concrete->fc, out.ft = concrete->ft, out.alpha1 = concrete->alpha1;
        out.beta1 = concrete->beta1;
        if (b == 0) cannotProceed("梁宽b不能为0", "截面输入有误");
        if (fy == 0) cannotProceed("钢筋强度fy不能为0", "钢筋强度输入有误");
        if (h0 == 0) cannotProceed("截面有效高度ho=h-αs不能为0", "截面输入有误");
        if (h0 == asc) cannotProceed("受压钢筋到受拉钢筋的距离ho-αs`不能为0", "截面输入有误");
    }
    out.fyc = cur::compressionStrengthOf(fy);
    out.es = cur::modulusOf(fy);

    // The compression bars' share of M (6.2.10-1), with fy′ of table 4.2.3-1.
    if (b < 100 || h < 100) said.say("输入有误", "请正确输入");
    out.as1 = gb50010_2002::barsArea(in.n, in.d);
    out.m1 = 1000000 * in.m - cur::compressionBarsMoment(out.fyc, out.as1, h0, asc);
    requireShowable(out.m1);

    // Balanced depth (6.2.7-1), the zone x (6.2.10-1) and the tension steel (6.2.10-2, 6.2.14).
    bool rootReal = false;
    if (gradeInRange) {
        out.xib = cur::limitCompressionRatio(out.beta1, fy, C, out.es);
        out.xibH0 = out.xib * h0;
        const auto x = cur::compressionDepth(out.m1, out.alpha1, out.fc, b, h0);
        rootReal = x.has_value();
        if (x) out.x = *x;
    }
    out.xBeforeRaise = out.x;
    if (rootReal && out.x < 2 * asc && out.x <= out.xibH0) {
        out.caseA = true;
        out.x = 2 * asc;
        out.as2 = cur::steelAboutCompressionBars(1000000 * in.m, fy, h0, asc);
    } else if (rootReal && 2 * asc <= out.x && out.x <= out.xibH0) {
        out.caseB = true;
        out.as22 = cur::tensionSteel(out.alpha1, out.fc, b, out.x, fy);
        out.as2 = cur::doublyTensionSteel(out.alpha1, out.fc, b, out.x, out.fyc, out.as1, fy);
    }
    if (out.caseA || out.caseB) {
        out.rho = 100 * out.as2 / (b * h0);
        requireShowable(out.as2);
        requireShowable(out.rho);
    }
    // 8.5.1 and GB 55008-2021 4.4.6 on b·h.
    if (gradeInRange) {
        out.rhoMin = cur::flexuralMinimumRatio(out.ft, fy);
        out.asMin = 0.01 * out.rhoMin * b * h;
    }

    out.check = form20Check(gradeInRange, in.d, rootReal, out);
    return out;
}

const Form20Code& form20Code(Edition edition) {
    static const Form20Code code2002{form20Calculate, form20Report};
    static const Form20Code current{form20CalculateCurrent, form20ReportCurrent};
    return edition == Edition::Current ? current : code2002;
}

} // namespace daimo
