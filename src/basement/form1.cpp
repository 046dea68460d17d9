#include "basement/form1.h"

#include "app/errors.h"
#include "app/menu.h"
#include "app/numbers.h"
#include "app/report.h"
#include "app/signs.h"
#include "design/gb50010_2002/materials.h"
#include "design/gb50010_2002/crack.h"
#include "design/gb50010_2002/detailing.h"
#include "design/gb50010_2002/flexure.h"

namespace daimo {
namespace {

constexpr Rgb resultGreen{192, 255, 192};
constexpr Rgb passColor{20, 0, 0};
constexpr Rgb failColor{211, 0, 0};

std::string t(double x) {
    return numText(x);
}
std::string f(double x, int n) {
    return formatNumber(x, n);
}

} // namespace

Form1::Form1() : Page("Form1") {
    for (TextBox* r : {&requiredAs, &providedAs, &ratio, &crack, &verdict})
        r->setBackColor(resultGreen);
    providedAs.setEnabled(false);
    reportCover.setVisible(false);
    for (Control* c : {static_cast<Control*>(&airLoadLabel), static_cast<Control*>(&airLoad),
                       static_cast<Control*>(&airLoadUnit)})
        c->setEnabled(false);
    for (TextBox* box :
         {&gamma, &gammaBuoyant, &depthH2, &depthH3, &depthH4, &thickness, &cover, &surcharge,
          &grade, &steelFy, &redistribution, &airLoad, &barDiameter, &barSpacing, &ratio, &crack})
        box->size(50);
    levelH1.size(50);
    verdict.size(96);
    requiredAs.size(96);
    providedAs.size(80);

    setLayout(column({
        framed(pageFrame,
               {row({
                   stack({drawingBelow, drawingAbove}),
                   column({
                       row({"设防水位：", waterAbove, waterBelow}),
                       framed(conditions,
                              {
                                  row({"土参数：容重γ=", gamma,
                                       "kg/m" + sup3 + "，浮容重γ =", gammaBuoyant, "kg/m" + sup3}),
                                  row({"静止土压力系数K=", earthK}),
                                  row({"墙参数：H1=", levelH1, "m；H2=-", depthH2, "m；"}),
                                  row({"H3=-", depthH3, "m；H4=-", depthH4, "m"}),
                                  row({"d=", thickness, "mm；保护层厚", cover, "mm；"}),
                                  row({"堆载q=", surcharge, "kN/m" + sup2}),
                                  row({"其它参数：混凝土强度等级为Ｃ", grade}),
                                  row({"钢筋强度fy=", steelFy, "N/mm" + sup2}),
                                  row({"弯矩调幅系数=", redistribution}),
                                  row({"人防参数：", ordinary, airDefence}),
                                  row({airLoadLabel, airLoad, airLoadUnit}),
                              }),
                       framed(strengthOut, {row({"计算配筋面积As=", requiredAs, "mm" + sup2})}),
                       framed(crackOut, {row({"实配钢筋为φ", barDiameter, "@", barSpacing}),
                                         row({"，配筋面积As=", providedAs, "mm" + sup2}),
                                         row({"配筋率ρ=", ratio, "%"}),
                                         row({"裂缝宽度ω=", crack, "mm", verdict})}),
                       row({calc}),
                       stretch(),
                   }),
               })}),
        stack({report, reportCover}),
    }));
}

void Form1::chooseWaterLevel() {
    const bool above = waterAbove.checked();
    drawingAbove.setVisible(above);
    drawingBelow.setVisible(!above);
    reportCover.setVisible(false);
}

void Form1::chooseAirDefence() {
    const bool on = airDefence.checked();
    airLoadLabel.setEnabled(on);
    airLoad.setEnabled(on);
    airLoadUnit.setEnabled(on);
}

void Form1::calculate() {
    // 1. Fields; depths are typed without their minus signs.
    const double g = valOf(gamma.text());
    const double gb = valOf(gammaBuoyant.text());
    const double k = valOf(earthK.text());
    const double H1 = valOf(levelH1.text()), H2 = valOf(depthH2.text());
    const double H3 = valOf(depthH3.text()), H4 = valOf(depthH4.text());
    const double h1 = (H2 - H1) * 1000, h2 = (H3 - H2) * 1000, h3 = (H4 - H3) * 1000;
    const double d = valOf(thickness.text());
    const double c = valOf(cover.text());
    const double q = valOf(surcharge.text());
    const double n = single(valOf(grade.text()));
    const double fy = valOf(steelFy.text());
    const double mu = single(valOf(redistribution.text()));
    const bool above = waterAbove.checked();

    if (mu > 1) message("弯矩调幅系数输入不对,结果不对", "请输入0~1之间的数字");

    const double lo = above ? h3 : h2 + h3;
    const double ho = d - 50;

    auto gradeNumber = toNumber(grade.text());
    if (!gradeNumber) cannotProceed("混凝土强度等级应为一个数，如30", "混凝土强度等级输入有误");
    auto concrete = gb50010_2002::concreteTable(*gradeNumber);
    if (!concrete) cannotProceed("混凝土强度等级应为C15～C80之一", "混凝土强度等级输入有误");
    const double fc = concrete->fc, ftk = concrete->ftk, alpha1 = concrete->alpha1;

    if (h1 < 0 || h2 < 0 || h3 < 0) {
        message("计算结果错误！！！请正确输入标高,", "标高输入数据有误");
        report.setText("");
        return;
    }

    // 6. Pressures, kN/m².
    const double q1 = k * q;
    double q2, q3, q4;
    if (above) {
        q2 = 0.001 * h1 * g * k;
        q3 = 0.001 * (h2 + h3) * gb * k;
        q4 = 0.001 * (h2 + h3) * 10;
    } else {
        q2 = 0.001 * (h1 + h2) * g * k;
        q3 = 0.001 * h3 * gb * k;
        q4 = 0.001 * h3 * 10;
    }

    // 7.-8. Moments at the fixed base, kN.m per metre.
    const double L = 0.001 * lo;
    const double m1 = q1 * L * L / 8, m2 = q2 * L * L / 15, m3 = q3 * L * L / 15,
                 m4 = q4 * L * L / 15;
    const double m = mu * 1.35 * (m1 + m2 + m3 + m4);

    // 9.-11. Strength.
    const double xib =
        gb50010_2002::limitCompressionRatio(concrete->beta1, fy, n, 200000, gb50010_2002::Strain::Uncapped);
    const double xibHo = xib * ho;
    double x = 0;
    if (auto flex = gb50010_2002::rectFlexure(m, ho, fc, alpha1, 1000, fy)) {
        reportCover.setVisible(false);
        x = flex->x;
    } else {
        message("请加大墙厚", "侧墙厚度不够");
        reportCover.setVisible(true);
    }
    const double as = checkedDiv(x * 1000 * fc * alpha1, fy, "钢筋强度fy不能为0");
    requiredAs.setText(f(as, 4));

    // 12.-15. Provided bars and crack width under the characteristic moment.
    const double mk = m1 + m2 + m3 + m4;
    const double deq = valOf(barDiameter.text());
    const double asp = gb50010_2002::barAreaPerMetre(deq, valOf(barSpacing.text()));
    providedAs.setText(t(asp));
    ratio.setText(f(gb50010_2002::reinforcementRatio(asp, ho), 2));
    const gb50010_2002::CrackResult cr = gb50010_2002::crackWidth(
        mk, asp, d, ho, ftk, deq, gb50010_2002::Cover::Field, c, gb50010_2002::PsiFloor::Floor);
    const double omega = single(cr.omega);
    if (static_cast<float>(omega) <= static_cast<float>(gb50010_2002::crackLimit)) {
        verdict.setText("满足要求");
        verdict.setForeColor(passColor);
    } else {
        verdict.setText("不满足要求");
        verdict.setForeColor(failColor);
    }
    crack.setText(f(omega, 4));

    ReportBuilder r(50);

    // 16. Air-defence strength check with the equivalent static load (grade-6 basement).
    if (airDefence.checked()) {
        const double qe = valOf(airLoad.text());
        const double fcr = 1.5 * fc;
        double factor = 0;
        if (fy == 300)
            factor = single(1.35);
        else if (fy == 360)
            factor = single(1.2);
        else
            cannotProceed("人防计算时钢筋强度fy应为300或360", "钢筋强度输入有误");
        const double fyr = factor * fy;
        const double mr = qe * L * L / 8;
        const double mt = mr + mk;
        const double root = checkedSqrt(ho * ho - 1000000 * (0.8 * mt) * 2 / 1 / fcr / 1000,
                                        "人防弯矩过大，请加大墙厚");
        const double xr = ho - root;
        const double asr = xr * 1000 * fcr / fyr;
        r.line(38, "      5、人防计算：");
        r.line(
            39,
            "         本工程为6级人防地下室。查《人防规》50038-94表4.5.3-1外墙等效静荷载标准值qe=",
            t(qe), "kN/m" + sup2);
        r.line(40, "         材料调整：混凝土fcr=1.5×", t(fc), "=", t(fcr),
               "N/mm" + sup2 + "，钢筋抗拉强度为", singleText(factor), "×", t(fy), "=", f(fyr, 0),
               "N/mm" + sup2);
        r.line(41, "         按规范要求仅计算侧壁强度，不用验算裂缝及挠度");
        r.line(42, "         人防弯距Mr=qe×L" + sup2 + "/8=", t(qe), "×", t(L),
               sup2 + "/8=", f(mr, 2), "kN.m");
        r.line(43, "         标准弯距组合：(《人防规》50038-94表4.3.14)");
        r.line(44, "         M=", f(mr, 2), "+", f(mk, 2), "=", f(mt, 2), "kN.m");
        r.line(45, "         受压区高度x=ho-√(ho" + sup2 + "-2*M/α1/fcr/b)");
        r.line(46, "                    =", t(ho), "-√( ", t(ho), sup2 + "- 2×", f(mt, 2),
               "×1000000/1.0/", t(fcr), "/1000)=", f(xr, 2), "mm<ξb×ho=", f(xibHo, 2), "mm");
        r.line(47, "         受拉钢筋 Asr=α1×fcr×b×x/fyr");
        r.line(48, "                     =1×", t(fcr), "×1000×", f(xr, 2), "/", f(fyr, 0), "=",
               f(asr, 0), "mm" + sup2);
        r.line(49, "                     < 按裂缝配筋面积=", f(asp, 0), "mm" + sup2);
        r.line(50, "         人防计算配筋面积小于裂缝计算配筋面积，按裂缝计算配筋。");
    }

    // 17. Report.
    const double h1m = 0.001 * h1, h2m = 0.001 * h2, h3m = 0.001 * h3;
    r.line(1, "                地 下 室 侧 壁 计 算 书");
    r.line(2, "  ");
    r.line(3, "条件：1、土质参数：容重γ=", t(g), "kN/mm" + sup3 + "，浮容重γ` = ", t(gb),
           "kN/mm" + sup3 + "，静止土压力系数K=", f(k, 2));
    if (above)
        r.append(3, "，地下水位设防高度为", t(h2 + h3), "mm；");
    else
        r.append(3, "，地下水位设防高度为=", t(h3), "mm；");
    r.line(4, "      2、地下室参数：覆土层厚h1=", t(h1), "mm，地下室侧墙计算跨度Lo=", t(lo),
           "mm，临水面保护层为", t(c), "mm；");
    r.line(5, "                     地面堆载q=", t(q), "kN/mm" + sup2 + "，侧壁厚度d=", t(d),
           "mm，截面有效高度ho=", t(ho), "mm");
    r.line(6, "      3、材料参数：混凝土强度等级为C", grade.text(), "，fc=", t(fc),
           " N/mm" + sup2 + "，钢筋抗拉强度为fy=", t(fy), "N/mm" + sup2 + "；");
    r.line(7, "计算：1、荷载计算，土压力按静止土压力计算  [《全国民用建筑工程设计技术措施》2.6.2]");
    r.line(8, "         堆载折算为土压力   q1=K×q=", f(k, 2), "×", t(q), "=", f(q1, 2),
           "kN/mm" + sup2);
    if (above) {
        r.line(9, "         地下水位以上土压力 q2=K×γ×h1=", f(k, 2), "×", t(g), "×", f(h1m, 2), "=",
               f(q2, 2), "kN/mm" + sup2);
        r.line(10, "         地下水位以下土压力 q3=K×γ`×(h2 + h3)=", f(k, 2), "×", t(gb), "×(",
               f(h2m, 2), "+", f(h3m, 2), ")=", f(q3, 2), "kN/mm" + sup2);
        r.line(11, "         水压力             q4=γw×(h2 + h3)=10×(", f(h2m, 2), "+", f(h3m, 2),
               ")=", f(q4, 2), "kN/mm" + sup2);
    } else {
        r.line(9, "         地下水位以上土压力 q2=K×γ×(h1+h2)=", f(k, 2), "×", t(g), "×(",
               f(h1m, 2), "+", f(h2m, 2), ")=", f(q2, 2), "kN/mm" + sup2);
        r.line(10, "         地下水位以下土压力 q3=K×γ`×h3=", f(k, 2), "×", t(gb), "×", t(h3m), "=",
               f(q3, 2), "kN/mm" + sup2);
        r.line(11, "         水压力             q4=γw×h3=10×", t(h3m), "=", f(q4, 2),
               "kN/mm" + sup2);
    }
    r.line(12, "      2、支座弯距计算，按单向板底端固定顶端简支计算，查静力计算手册");
    r.line(13, "          m1=q1×Lo" + sup2 + "/8=", f(q1, 2), "×", t(L), sup2 + "/8=", f(m1, 2),
           "kN.m");
    r.line(14, "          m2=q2×Lo" + sup2 + "/15=", f(q2, 2), "×", t(L), sup2 + "/15=", f(m2, 2),
           "kN.m");
    r.line(15, "          m3=q3×Lo" + sup2 + "/15=", f(q3, 2), "×", t(L), sup2 + "/15=", f(m3, 2),
           "kN.m");
    r.line(16, "          m4=q4×Lo" + sup2 + "/15=", f(q4, 2), "×", t(L), sup2 + "/15=", f(m4, 2),
           "kN.m");
    r.line(17,
           "      3、强度计算:土压力及水压力均按恒载考虑,[《全国民用建筑工程设计技术措施》2.6.2],"
           "按支座调幅计算");
    r.line(18, "          m=", f(mu, 2), "×1.35×(m1+m2+m3+m4)=", f(m, 2), "kN.m");
    r.line(19, "         ξb=0.8÷{1+", t(fy), "÷[20000×(0.0033-<", singleText(n),
           "-50>×0.00001)]}=", f(xib, 4), "     《砼》规公式7.1.4");
    r.line(20, "          x=ho-√(ho" + sup2 + "-2×m/α1/fc/b)=", t(ho), "-√(", t(ho), "-2×", f(m, 2),
           "×1000000/", t(alpha1), "/", t(fc), "/1000)   《砼》规公式7.2.1-1");
    r.line(21, "           =", f(x, 2), "mm<ξb×ho=", f(xibHo, 2), "mm");
    r.line(22, "         As=α1×fc×b×x/fy     《砼》规公式7.2.1-2 ");
    r.line(23, "           =", t(alpha1), "×", t(fc), "×", "1000×", f(x, 2), "/", t(fy), "=",
           f(as, 0), "mm" + sup2);
    r.line(24, "      4、裂缝计算：");
    r.line(25, "         弯距标准组合Mk=m1+m2+m3+m4=", f(m1, 2), "+", f(m2, 2), "+", f(m3, 2), "+",
           f(m4, 2), "=", f(mk, 2), "kN.m");
    r.line(26, "         实配钢筋为：" + bar, barDiameter.text(), "@", barSpacing.text(),
           "钢筋面积As=", f(asp, 0), "mm" + sup2);
    r.line(27, "         带肋钢筋的相对粘结特性系数          υ ＝ 1.0");
    r.line(28, "         矩形截面受弯构件，构件受力特征系数  αcr ＝ 2.1\u3000");
    r.line(29, "         对矩形截面的受弯构件：Ate=0.5×b×h=0.5×1000×", t(d), "=", t(cr.ate),
           "mm" + sup2);
    r.line(30, "         ρte=As/Ate=", f(asp, 0), "/", t(cr.ate), "=", f(cr.rhoteRaw, 4));
    r.line(31, cr.rhote == 0.01 ? "         在最大裂缝宽度计算中，当ρte＜0.01 时，取ρte ＝ 0.01"
                                : "        ");
    r.line(32, "         纵向受拉钢筋的等效应力σsk=Mk/(0.87×ho×As)");
    r.line(33, "                                   =", f(mk, 0), "×1000000/(0.87×", t(ho), "×",
           f(asp, 0), ")=", f(cr.sigmask, 0), " N/mm" + sup2);
    r.line(34, "         钢筋应变不均匀系数      ψ=1.1-0.65×ftk/ρte/σsk");
    r.line(35, "                                   =1.1-0.65×", t(ftk), "/", f(cr.rhote, 2), "/",
           f(cr.sigmask, 0), "/", "=", f(cr.psi, 4));
    r.line(36, "         最大裂缝宽度         ωmax=αcr×ψ×σsk×(1.9×c+0.08×deq/ρte)/Es");
    r.line(37, "                                   =2.1×", f(cr.psi, 4), "×", f(cr.sigmask, 0),
           "×(1.9×", t(c), "+0.08×", t(deq), "/", f(cr.rhote, 2), ")/200000=", f(omega, 4), "mm");
    report.setText(r.text());
}

DAIMO_REGISTER_PAGE(Form1)

} // namespace daimo
