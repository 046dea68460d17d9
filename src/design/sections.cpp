#include "design/sections.h"

#include "app/errors.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace daimo::design {

namespace {

constexpr double crackAlphaCr = 2.1;  // rectangular flexural member
constexpr double crackEs = 200000.0;  // ribbed bars, N/mm2
constexpr double rhoteFloor = 0.01;   // minimum effective reinforcement ratio
constexpr double fixedCover = 50.0;   // c of the "cover 50" variant, mm
constexpr double stripWidth = 1000.0; // b of a metre of wall or slab, mm
constexpr double pi = 3.14159;        // as used by the reports, not full precision

void requireFinite(std::initializer_list<double> inputs) {
    for (double v : inputs) {
        if (!std::isfinite(v)) cannotProceed("输入数值无效");
    }
}

// A stored intermediate or result that overflowed must not reach a field as inf or nan.
double finite(double v) {
    if (!std::isfinite(v)) cannotProceed("计算结果超出数值范围");
    return v;
}

double divide(double a, double b, const char* zeroText) {
    if (b == 0.0) cannotProceed(zeroText);
    return finite(a / b);
}

} // namespace

double limitCompressionRatio(double beta1, double fy, double grade, double es, Strain strain) {
    requireFinite({beta1, fy, grade, es});
    double epsCu = 0.0033 - (grade - 50.0) * 0.00001;
    if (strain == Strain::Capped && grade <= 50.0) epsCu = 0.0033;
    if (es == 0.0) cannotProceed("钢筋弹性模量Es不能为0");
    const double ratio = divide(fy, finite(es * epsCu), "极限压应变εcu不能为0");
    return divide(beta1, 1.0 + ratio, "相对界限受压区高度ξb无法计算（分母为0）");
}

std::optional<FlexureResult> rectFlexure(double m, double ho, double fc, double alpha1, double b,
                                         double fy) {
    requireFinite({m, ho, fc, alpha1, b, fy});
    if (fc == 0.0) cannotProceed("混凝土强度fc不能为0");
    if (alpha1 == 0.0) cannotProceed("系数α1不能为0");
    if (b == 0.0) cannotProceed("截面宽度b不能为0");
    const double block = finite(alpha1 * fc * b);
    const double d = finite(ho * ho - divide(2.0 * m * 1000000.0, block, "α1·fc·b不能为0"));
    // The section cannot carry M: no root of a negative, the caller decides what to show.
    if (d < 0.0) return std::nullopt;
    const double x = finite(ho - std::sqrt(d));
    const double as = divide(block * x, fy, "钢筋强度fy不能为0");
    return FlexureResult{x, as};
}

double barAreaPerMetre(double d, double s) {
    requireFinite({d, s});
    return divide(d * d * pi * 1000.0 / 4.0, s, "钢筋间距不能为0");
}

double reinforcementRatio(double as, double ho) {
    requireFinite({as, ho});
    return divide(0.1 * as, ho, "截面有效高度ho不能为0");
}

CrackResult crackWidth(double mk, double as, double h, double ho, double ftk, double deq,
                       Cover cover, double coverField, PsiFloor psi) {
    requireFinite({mk, as, h, ho, ftk, deq});
    if (cover == Cover::Field) requireFinite({coverField});
    const double c = cover == Cover::Field ? coverField : fixedCover;

    CrackResult r{};
    r.ate = finite(0.5 * stripWidth * h);
    r.rhoteRaw = divide(as, r.ate, "截面高度h不能为0");
    r.floored = r.rhoteRaw < rhoteFloor;
    r.rhote = std::max(r.rhoteRaw, rhoteFloor);

    if (ho == 0.0) cannotProceed("截面有效高度ho不能为0");
    if (as == 0.0) cannotProceed("钢筋面积As不能为0");
    r.sigmask = finite(finite(mk * 1000000.0 / 0.87) / ho / as);
    if (r.sigmask == 0.0) cannotProceed("钢筋应力σsk为0（弯矩Mk不能为0）");

    r.psi = finite(1.1 - 0.65 * ftk / r.rhote / r.sigmask);
    if (psi == PsiFloor::Floor && r.psi < 0.0) r.psi = 0.0;

    r.omega = finite((1.9 * c + 0.08 * deq / r.rhote) * r.sigmask * r.psi * crackAlphaCr / crackEs);
    return r;
}

} // namespace daimo::design
