#include "members/form5_calc.h"

#include "app/errors.h"
#include "app/numbers.h"
#include "design/gb50010_2002/column_detailing.h"
#include "design/gb50010_2002/materials.h"
#include "design/gb50010_2010/materials.h"

#include <algorithm>

namespace daimo {
namespace {

namespace code = gb50010_2002;

// Gross and core areas and hoop lengths of the shape; false for no shape of the list.
bool section(const Form5Inputs& v, Form5Results& s, double& overlaps) {
    const double b = v.b, h = v.h, b1 = v.b1, h1 = v.h1, b2 = v.b2, h2 = v.h2, c = v.c;
    const double n1 = v.n1, n2 = v.n2, n3 = v.n3, n4 = v.n4, n5 = v.n5, n6 = v.n6;
    if (v.shape == "矩型柱") {
        s.area = b * h;
        s.core = (b - 2 * c) * (h - 2 * c);
        s.hoop = 2 * (b - 2 * c + h - 2 * c);
        s.inner = single(n1 * (b - 2 * c) + n2 * (h - 2 * c));
        overlaps = n1 * n2;
    } else if (v.shape == "L型柱") {
        s.area = b * (h + h1) + b1 * h;
        s.core = (b - 2 * c) * (h + h1 - 2 * c) + b1 * (h - 2 * c);
        s.hoop = 3 * b + 2 * b1 + 3 * h + 2 * h1 - 12 * c;
        s.inner = single(n1 * (b - 2 * c) + n2 * (h + h1 - 2 * c) + n3 * (b + b1 - 2 * c) +
                         n4 * (h - 2 * c));
        overlaps = (n1 + n3 + 1) * n2 + (n4 + 1) * n3;
    } else if (v.shape == "T型柱") {
        s.area = h * (b1 + b + b2) + b * h1;
        s.core = (h - 2 * c) * (b1 + b + b2 - 2 * c) + (b - 2 * c) * h1;
        s.hoop = 3 * b + 2 * b1 + 2 * b2 + 4 * h + 2 * h1 - 14 * c;
        s.inner = single(n1 * (b - 2 * c) + n2 * (h + h1 - 2 * c) + n3 * (b + b1 + b2 - 2 * c) +
                         n4 * (h - 2 * c));
        overlaps = (n1 + n3 + 1) * n2 + (n4 + 2) * n3;
    } else if (v.shape == "Z型柱") {
        s.area = b1 * h2 + b * (h1 + h + h2) + b2 * h1;
        s.core = b1 * (h2 - 2 * c) + (b - 2 * c) * (h1 + h + h2 - 2 * c) + b2 * (h1 - 2 * c);
        s.hoop = 4 * b + 2 * b1 + 2 * b2 + 2 * h + 3 * h1 + 3 * h2 - 16 * c;
        s.inner = single(n1 * (b - 2 * c) + n2 * (h + h1 + h2 - 2 * c) + n3 * (b + b2 - 2 * c) +
                         n4 * (h1 - 2 * c) + n5 * (b + b1 - 2 * c) + n6 * (h2 - 2 * c));
        overlaps = (n1 + n3 + n5 + 2) * n2 + (n4 + 1) * n3 + (n6 + 1) * n5;
    } else if (v.shape == "十型柱") {
        s.area = (b1 + b + b2) * h + b * (h1 + h2);
        s.core = (b1 + b + b2 - 2 * c) * (h - 2 * c) + (b - 2 * c) * (h1 + h2);
        s.hoop = 4 * b + 2 * b1 + 2 * b2 + 4 * h + 2 * h1 + 2 * h2 - 16 * c;
        s.inner = single(n1 * (b - 2 * c) + n2 * (h + h1 + h2 - 2 * c) +
                         n3 * (b + b1 + b2 - 2 * c) + n4 * (h - 2 * c));
        overlaps = (n1 + n3 + 2) * n2 + (n4 + 2) * n3;
    } else {
        return false;
    }
    return true;
}

std::optional<code::ColumnType> columnTypeOf(const std::string& text) {
    if (text == "中、边柱") return code::ColumnType::MiddleOrEdge;
    if (text == "角柱") return code::ColumnType::Corner;
    if (text == "框支柱") return code::ColumnType::Transfer;
    if (text == "短柱") return code::ColumnType::Short;
    return std::nullopt;
}

std::optional<code::SeismicGrade> seismicGradeOf(const std::string& text) {
    if (text == "一级") return code::SeismicGrade::One;
    if (text == "二级") return code::SeismicGrade::Two;
    if (text == "三级") return code::SeismicGrade::Three;
    if (text == "四级") return code::SeismicGrade::Four;
    return std::nullopt;
}

// Column of table 11.4.17 by the list text of the axial ratio; -1 for none.
int axialColumnOf(const std::string& text) {
    static const char* const ratios[] = {"0.3", "0.4", "0.5", "0.6", "0.7",
                                         "0.8", "0.9", "1.0", "1.05"};
    for (int i = 0; i < code::axialRatioCount; ++i)
        if (text == ratios[i]) return i;
    return -1;
}

} // namespace

Form5Results form5Calculate(const Form5Inputs& in, Edition edition, Notices& said) {
    const bool current = edition == Edition::Current;
    Form5Results out;
    const double pi = form5Pi, d = in.d, s = in.s;

    // Provided ratios.
    out.as =
        in.barsN1 * pi * in.barsD1 * in.barsD1 / 4 + in.barsN2 * pi * in.barsD2 * in.barsD2 / 4;
    double overlaps = 0;
    if (!section(in, out, overlaps)) cannotProceed("请从列表中选择柱类型", "柱类型输入有误");
    out.rho = checkedDiv(out.as, out.area, "截面面积S为0，无法计算配筋率");
    out.l3 = out.inner - overlaps * d;
    if (s == 0) cannotProceed("箍筋间距s不能为0", "箍筋输入有误");
    const double coreVolume = s * out.core;
    out.rhoV1 = checkedDiv(d * d * pi * (out.hoop + out.inner) / 4, coreVolume,
                           "扣保护层后的截面面积S1为0，无法计算体积配箍率");
    out.rhoV2 = single(checkedDiv(d * d * pi * (out.hoop + out.l3) / 4, coreVolume,
                                  "扣保护层后的截面面积S1为0，无法计算体积配箍率"));

    // Concrete: below C35 (and off the table) the page takes C35.
    const double grade = valOf(in.concreteGrade);
    double fc = 0;
    if (grade >= 20)
        if (auto concrete = code::concreteTable(grade)) fc = concrete->fc;
    if (fc <= code::lambdaFcFloor) fc = code::lambdaFcFloor;
    if (grade < 20 || grade > 80)
        said.say("请正确输入混凝土强度等级！", "输入有误！");
    else if (valOf(in.axialRatio) > 1.05)
        said.say("轴压比不能超过1.05！", "输入有误！");

    // Minimum longitudinal ratio with the steel and concrete corrections.
    const auto type = columnTypeOf(in.columnType);
    const auto seismic = seismicGradeOf(in.seismicGrade);
    if (current) {
        const auto bars = gb50010_2010::steelTable(in.barSteel);
        if (!bars || bars->grade == "HPB300")
            cannotProceed("纵筋级别应为HRB335、HRB400、HRBF400、RRB400、HRB500或HRBF500之一",
                          "钢筋级别输入有误");
        if (type && seismic) {
            out.longitudinal = gb50010_2010::minimumLongitudinalRatio(
                {*type, *seismic, in.framed, bars->fyk, grade, in.siteIVTall});
            out.rhoMin = out.longitudinal.total;
        }
    } else if (type && seismic) {
        out.rhoMin = code::correctedLongitudinalRatio(
            code::minimumLongitudinalRatio(*type, *seismic), in.steelGrade == "HRB400", grade);
    }

    // Stirrup characteristic value.
    if (in.seismicGrade == "一级" && (in.axialRatio == "1.0" || in.axialRatio == "1.05"))
        said.say("一级抗震轴压比不能超过0.9！", "输入有误！");
    else if (seismic)
        out.lambda =
            code::stirrupCharacteristic(in.spiral ? code::Hoops::Spiral : code::Hoops::Composite,
                                        *seismic, axialColumnOf(in.axialRatio));

    // Minimum volumetric ratio: λv·fc/fyv with the floors of the grade and the column type.
    double fyv = 0;
    if (current) {
        // 11.4.17: fyv of the hoops as table 4.2.3-1 gives it (the 360 cap is for shear).
        const auto steel = gb50010_2010::steelTable(in.stirrupSteel);
        if (!steel || steel->grade == "RRB400")
            cannotProceed("箍筋级别应为HPB300、HRB335、HRB400、HRBF400、HRB500或HRBF500之一",
                          "钢筋级别输入有误");
        fyv = single(steel->fy);
    } else {
        const auto steel = code::steelTable(in.steelGrade);
        if (!steel) cannotProceed("钢筋级别应为HPB235、HRB335或HRB400之一", "钢筋级别输入有误");
        fyv = single(steel->fy);
    }
    out.fc = fc, out.fyv = fyv;
    const double tableLambda = out.lambda;
    out.tableLambda = tableLambda;
    // The λv shown is the column type's; none stays none.
    if (type && tableLambda > 0) out.lambda = code::columnCharacteristic(*type, tableLambda);
    if (type && seismic) {
        out.rhoVMin = single(code::columnVolumetricRatio(*type, *seismic, tableLambda, fc, fyv));
        out.rhoVFloor = std::max(code::volumetricFloor(*type), code::volumetricFloor(*seismic));
    } else {
        // A grade or type off the lists has no floor of its own.
        double rho = code::minimumVolumetricRatio(out.lambda, fc, fyv);
        if (type) rho = std::max(rho, code::volumetricFloor(*type));
        if (seismic) rho = std::max(rho, code::volumetricFloor(*seismic));
        out.rhoVMin = single(rho);
    }
    return out;
}

} // namespace daimo
