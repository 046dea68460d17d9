// The messages the pages show when a design step refuses (a formula without a defined value).
#include "app/errors.h"
#include "design/outcome.h"

namespace daimo {
namespace {

const char* textOf(design::Undefined why) {
    using design::Undefined;
    switch (why) {
    case Undefined::InputNotFinite:
        return "输入数值无效";
    case Undefined::Overflow:
        return "计算结果超出数值范围";
    case Undefined::ZeroEs:
        return "钢筋弹性模量Es不能为0";
    case Undefined::ZeroStrain:
        return "极限压应变εcu不能为0";
    case Undefined::ZeroXiDenominator:
        return "相对界限受压区高度ξb无法计算（分母为0）";
    case Undefined::ZeroFc:
        return "混凝土强度fc不能为0";
    case Undefined::ZeroAlpha1:
        return "系数α1不能为0";
    case Undefined::ZeroWidth:
        return "截面宽度b不能为0";
    case Undefined::ZeroBlock:
        return "α1·fc·b不能为0";
    case Undefined::ZeroFy:
        return "钢筋强度fy不能为0";
    case Undefined::ZeroSpacing:
        return "钢筋间距不能为0";
    case Undefined::ZeroDepth:
        return "截面有效高度ho不能为0";
    case Undefined::NoDepth:
        return "截面有效高度ho不能小于0，请检查厚度和保护层";
    case Undefined::ZeroHeight:
        return "截面高度h不能为0";
    case Undefined::ZeroSteel:
        return "钢筋面积As不能为0";
    case Undefined::ZeroStress:
        return "钢筋应力σsk为0（弯矩Mk不能为0）";
    }
    return "无法计算";
}

std::optional<CannotProceed> pageMessage(const std::exception& e) {
    if (const auto* r = dynamic_cast<const design::Refusal*>(&e))
        return CannotProceed(textOf(r->why()));
    return std::nullopt;
}

const bool installed = (setRefusalMessage(&pageMessage), true);

} // namespace
} // namespace daimo
