#include "airdefence/form17.h"

#include "airdefence/materials_input.h"
#include "app/errors.h"
#include "app/menu.h"
#include "app/numbers.h"
#include "app/report.h"
#include "app/signs.h"
#include "design/gb50010_2002/materials.h"
#include "design/gb50010_2002/crack.h"
#include "design/gb50010_2002/detailing.h"
#include "design/gb50010_2002/flexure.h"

#include <array>
#include <initializer_list>
#include <optional>

namespace daimo {
namespace {

constexpr Rgb inputGreen{192, 255, 192};
constexpr Rgb barBlue{192, 224, 255};
constexpr Rgb resultPink{255, 192, 203};
constexpr Rgb verdictGreen{0, 255, 0};
constexpr Rgb passBlue{0, 0, 255};
constexpr Rgb failRed{211, 0, 0};
constexpr Rgb failYellow{255, 255, 128};
constexpr Rgb teal{0, 192, 192};
constexpr Rgb red{255, 0, 0};
constexpr Rgb magenta{255, 0, 255};

// Water cases: A between the slabs, B above the roof slab, C below the base slab (no water).
enum class Water { A, B, C };

std::optional<Water> waterOf(const std::string& text) {
    if (text == "高于底板") return Water::A;
    if (text == "高于顶板") return Water::B;
    if (text == "低于底板") return Water::C;
    return std::nullopt;
}

std::string n(double x) {
    return numText(x);
}
std::string s(double x) {
    return singleText(x);
}
std::string f(double x, int k) {
    return formatNumber(x, k);
}

void showVerdict(TextBox& box, bool ok) {
    box.setText(ok ? "满足要求" : "不满足要求");
    box.setForeColor(ok ? passBlue : failRed);
    box.setBackColor(ok ? verdictGreen : failYellow);
}

} // namespace

Form17::Form17() : Page("Form17") {
    for (TextBox* box : {&earthCover, &height, &cover, &thickness, &gamma, &gammaBuoyant,
                         &waterHeight, &grade, &surcharge, &airLoad, &earthK, &redistribution}) {
        box->setBackColor(inputGreen);
        box->size(56);
    }
    for (TextBox* box : {&barDiameter, &barSpacing}) {
        box->setBackColor(barBlue);
        box->size(48);
    }
    for (TextBox* box : {&ratio, &crack}) {
        box->setBackColor(resultPink);
        box->size(72);
    }
    for (TextBox* box : {&crackVerdict, &strengthVerdict}) {
        box->setBackColor(verdictGreen);
        box->setFontSize(14);
        box->size(120);
    }
    waterCase.setBackColor(teal);
    waterCase.size(96);
    steel.size(88);
    waterCaseLabel.setForeColor(red);
    roofFixed.setForeColor(red);
    roofHinged.setForeColor(red);
    resultTitle.setForeColor(magenta);
    resultTitle.setFontSize(12);
    report.setText(" ");
    for (Picture* p :
         {&drawingFixedB, &drawingFixedC, &drawingHingedA, &drawingHingedB, &drawingHingedC})
        p->setVisible(false);

    setLayout(column({framed(
        pageFrame,
        {
            stack({drawingFixedA, drawingFixedB, drawingFixedC, drawingHingedA, drawingHingedB,
                   drawingHingedC}),
            row({
                column({
                    row({"截面信息：Lo=", earthCover, "mm；L=", height, "mm；保护层厚C=", cover,
                         "mm；d=", thickness, "mm。"}),
                    row({"水土信息：", "土容重γ=", gamma, "kN/m" + sup3 + "；", buoyantLabel,
                         gammaBuoyant, buoyantUnit}),
                    row({waterLabel, waterHeight, waterUnit, waterCaseLabel, waterCase}),
                    row({"材料信息：混凝土强度等级C", grade, "；钢筋类别", steel, "。"}),
                    row({"荷载信息：地面堆载q1=", surcharge, "kN/m" + sup2 + "；等效人防荷载qr=",
                         airLoad, "kN/m" + sup2 + "；静止土压力系数K=", earthK, "。"}),
                    row({"计算参数：顶板与侧墙关系是", roofFixed, roofHinged,
                         "弯矩调幅系数μ=", redistribution}),
                }),
                calc,
                stretch(),
            }),
            row({
                report,
                column({
                    row({"实配钢筋：φ", barDiameter, "@", barSpacing}),
                    row({"配筋率ρ=", ratio, "%"}),
                    row({"裂缝宽度ω=", crack, "mm"}),
                    row({resultTitle}),
                    row({"裂缝：", crackVerdict}),
                    row({"强度：", strengthVerdict}),
                    stretch(),
                }),
            }),
        })}));
}

void Form17::showCase() {
    auto water = waterOf(waterCase.text());
    if (!water) return;
    const bool fixed = roofFixed.checked();
    const std::array<Picture*, 3> fixedDrawings{&drawingFixedA, &drawingFixedB, &drawingFixedC};
    const std::array<Picture*, 3> hingedDrawings{&drawingHingedA, &drawingHingedB, &drawingHingedC};
    const std::size_t index = static_cast<std::size_t>(*water);
    for (std::size_t i = 0; i < 3; ++i) {
        fixedDrawings[i]->setVisible(fixed && i == index);
        hingedDrawings[i]->setVisible(!fixed && i == index);
    }
    const bool wet = *water != Water::C;
    for (Control* c : std::initializer_list<Control*>{&buoyantLabel, &gammaBuoyant, &buoyantUnit,
                                                      &waterLabel, &waterHeight, &waterUnit})
        c->setVisible(wet);
    report.setText("");
    crackVerdict.setText("");
    strengthVerdict.setText("");
}

void Form17::calculate() {
    // 1. Fields; K, μ, γ1 are held in single precision.
    const double Lo = valOf(earthCover.text());
    const double L = valOf(height.text());
    const double c = valOf(cover.text());
    const double d = valOf(thickness.text());
    const double g = valOf(gamma.text());
    const double g1 = single(valOf(gammaBuoyant.text()));
    const double Lw = valOf(waterHeight.text());
    const double C = valOf(grade.text());
    const double q1 = valOf(surcharge.text());
    const double qr = valOf(airLoad.text());
    const double K = single(valOf(earthK.text()));
    const double mu = single(valOf(redistribution.text()));
    const double phi = valOf(barDiameter.text());
    const double spacing = valOf(barSpacing.text());
    const bool fixed = roofFixed.checked();
    const auto water = waterOf(waterCase.text());

    // A hinged roof with the water between the slabs only warns, before anything else.
    if (!fixed && water == Water::A && L < Lw) message("请正确输入水位！", "你搞错了，应该L≥Lw ！");

    if (C > 80 || C < 20) {
        message("请正确输入混凝土强度等级！", "你存心出错吗？！");
        report.setText("");
        return;
    }
    const gb50010_2002::ConcreteProps concrete = airdefence::concreteRow(C);
    const gb50010_2002::SteelProps steelProps = airdefence::steelRow(steel.text());
    if (!water) cannotProceed("计算水位应为高于顶板、高于底板或低于底板", "计算水位输入有误");
    const double fc = concrete.fc, ftk = concrete.ftk, alpha1 = concrete.alpha1;
    const double gammaC = concrete.gammad;
    const double fy = steelProps.fy, gammaS = steelProps.gammad, nu = steelProps.nu;
    const double Es = single(steelProps.es);
    const bool wet = *water != Water::C;

    // 2.-3. Pressures, kN/m²: surcharge, earth at the roof, the water level and the foot, water.
    const double qd = K * q1;
    double qt1 = 0, qt2 = 0, qt3 = 0, qw = 0;
    switch (*water) {
    case Water::A:
        qt1 = K * g * Lo / 1000;
        qt2 = K * g * (Lo + L - Lw) / 1000;
        qt3 = qt2 + K * g1 * Lw / 1000;
        qw = single(10 * Lw / 1000);
        break;
    case Water::B:
        qt1 = K * g * (Lo + L - Lw) / 1000;
        qt2 = qt1 + K * g1 * (Lw - L) / 1000;
        qt3 = qt1 + K * g1 * Lw / 1000;
        qw = single(10 * Lw / 1000);
        break;
    case Water::C:
        qt1 = K * g * Lo / 1000;
        qt2 = K * g * (Lo + L) / 1000;
        break;
    }
    const double qt = wet ? qt3 : qt2;

    // 4.-5. Moments at the foot of the wall and their combinations, kN.m per metre.
    const double Lm = L / 1000;
    const double uniform = fixed ? 12 : 8;     // uniform load: fixed-fixed or fixed-hinged
    const double triangular = fixed ? 20 : 15; // triangular load, its peak at the foot
    const double Md = qd * Lm * Lm / uniform;
    const double Mt = qt * Lm * Lm / triangular;
    const double Mw = wet ? qw * Lm * Lm / triangular : 0;
    const double Mr = qr * Lm * Lm / uniform;
    const double Mq = wet ? 1.2 * (Mt + Mw) + 1.0 * Mr : 1.2 * Mt + 1.0 * Mr;
    const double Mk = wet ? Md + Mt + Mw : Md + Mt;

    // 7. Peacetime crack check of the given bars under the redistributed moment.
    const double M = mu * Mk;
    const double As = gb50010_2002::barAreaPerMetre(phi, spacing);
    const double ho = single(d - c - phi / 2);
    const double rho = gb50010_2002::reinforcementRatio(As, ho);
    ratio.setText(f(rho, 3));
    const double Ate = 0.5 * 1000 * d;
    const double rhoteRaw = checkedDiv(As, Ate, "侧墙厚度d不能为0");
    const double rhote = rhoteRaw < 0.01 ? 0.01 : rhoteRaw;
    const double sigmask = checkedDiv(M * 1000000, 0.87 * ho * As, "截面有效高度ho不能为0");
    double psi = 1.1 - checkedDiv(0.65 * ftk, rhote * sigmask, "弯矩M为0，钢筋应力σsk为0");
    if (psi < 0.2)
        psi = 0.2;
    else if (psi > 1)
        psi = 1;
    const double omega = single(2.1 * psi * sigmask * (1.9 * c + 0.08 * phi / rhote) / Es);
    crack.setText(f(omega, 3));
    showVerdict(crackVerdict, static_cast<float>(omega) <= static_cast<float>(gb50010_2002::crackLimit));

    // 8. Wartime strength check with the adjusted strengths.
    const double fcr = gammaC * fc;
    const double fyr = single(gammaS * fy);
    const double xib =
        single(gb50010_2002::limitCompressionRatio(concrete.beta1, fy, C, Es, gb50010_2002::Strain::Uncapped));
    const double x = fyr * As / (alpha1 * fcr * 1000);
    const double xi = checkedDiv(x, ho, "截面有效高度ho不能为0");
    const double muMq = single(mu * Mq);
    const bool sectionOk = xi <= xib;
    double Mu = 0;
    if (sectionOk) {
        Mu = alpha1 * fcr * 1000 * x * (ho - x / 2) / 1000000;
        const bool strong = muMq <= Mu;
        showVerdict(strengthVerdict, strong);
        if (!strong) message("请加大截面或配筋！", "强度不够！");
    } else {
        message("请加大截面或配筋！", "截面不够！");
        showVerdict(strengthVerdict, false);
    }

    // 9. Report.
    ReportBuilder r(76);
    r.line(1, "                    计 算 书");
    r.line(
        2,
        "本计算依据《人民防空地下室设计规范》GB50038-2005简称《规范》，其余规范按国家统一标准。");
    r.line(3, "条件：地下室覆土高度Lo=", n(Lo), "mm，层高L=", n(L), "mm，侧墙厚度d=", n(d),
           "mm，保护层厚度c=", n(c), "mm，");
    r.line(4, "      混凝土强度等级为C", n(C), "，fc=", n(fc),
           "N/mm" + sup2 + "，材料调整系数γd=", n(gammaC));
    r.line(5, "      钢筋等级为", steel.text(), "，fy=", n(fy),
           "N/mm" + sup2 + "，材料调整系数γd=", n(gammaS));
    switch (*water) {
    case Water::A:
        r.line(6, "      本工程设防水位高于底板且低于顶板，水位高Lw=", n(Lw), "mm，");
        break;
    case Water::B:
        r.line(6, "      本工程设防水位高于顶板，水位高Lw=", n(Lw), "mm，");
        break;
    case Water::C:
        r.line(6, "      本工程设防水位低于底板，不用考虑水压力。");
        break;
    }
    if (q1 == 0)
        r.line(7, "      等效人防荷载qr=", n(qr), "kN/m" + sup2);
    else
        r.line(7, "      地面堆载q1=", n(q1), "kN/m" + sup2 + "，等效人防荷载qr=", n(qr),
               "kN/m" + sup2);
    // K and μ follow a literal "0": their single texts have no zero before the point.
    r.line(8,
           fixed ? "      顶板与侧墙固接，侧墙弯矩调幅系数μ=0"
                 : "      顶板与侧墙铰接，侧墙弯矩调幅系数μ=0",
           s(mu), "，静止土压力系数K=0", s(K));
    r.line(9, "      土容重γ=", n(g), "kN/m" + sup3 + "，浮容重γ1=", s(g1), "kN/m" + sup3);
    r.line(10, "计算：");
    r.line(11, "1、荷载计算：");
    if (q1 != 0) r.line(12, "    地面堆载qd=q1×K=", n(q1), "×0", s(K), "=", f(qd, 2), "kN/m");
    const std::string lo = f(Lo / 1000, 2), l = f(Lm, 2), lw = f(Lw / 1000, 2);
    switch (*water) {
    case Water::A:
        r.line(13, "    土压力：qt1=K×γ×Lo=0", s(K), "×", n(g), "×", lo, "=", f(qt1, 2), "kN/m");
        r.line(14, "            qt2=K×γ×(Lo+L-Lw)=0", s(K), "×", n(g), "×(", lo, "+", l, "-", lw,
               ")=", f(qt2, 2), "kN/m");
        r.line(15, "            qt3=qt2+K×γ1×Lw=", f(qt2, 2), "+0", s(K), "×", s(g1), "×", lw, "=",
               f(qt3, 2), "kN/m");
        break;
    case Water::B:
        r.line(13, "    土压力：qt1=K×γ×(Lo+L-Lw)=0", s(K), "×", n(g), "× (", lo, "+", l, "-", lw,
               ") =", f(qt1, 2), "kN/m");
        r.line(14, "            qt2=qt1+K×γ1×(Lw-L)=", f(qt1, 2), "+0", s(K), "×", s(g1), "×(", lw,
               "-", l, ")=", f(qt2, 2), "kN/m");
        r.line(15, "            qt3=qt1+K×γ1×Lw=", f(qt1, 2), "+0", s(K), "×", s(g1), "×", lw, "=",
               f(qt3, 2), "kN/m");
        break;
    case Water::C:
        r.line(13, "    土压力：qt1=K×γ×Lo=0", s(K), "×", n(g), "× ", lo, "=", f(qt1, 2), "kN/m");
        r.line(14, "            qt2=K×γ×(Lo+L)=0", s(K), "×", n(g), "×(", lo, "+", l,
               ")=", f(qt2, 2), "kN/m");
        break;
    }
    if (wet) r.line(16, "    水压力：qw=10×Lw=10×", lw, "=", f(qw, 2), "kN/m");
    r.line(17, "    人防荷载qr=", f(qr, 2), "kN/m");
    r.line(19, "2、弯矩计算：（本计算仅仅计算侧墙底部弯矩，上部配筋按下部做法）");
    if (fixed) {
        r.line(20, "    堆载弯矩：Md=qd×L" + sup2 + "/12=", f(qd, 2), "×", l,
               sup2 + "/12=", f(Md, 2), "kN.m");
        r.line(21,
               wet ? "    土弯矩：  Mt=qt3×L" + sup2 + "/20="
                   : "    土弯矩：  Mt=qt2×L" + sup2 + "/20=",
               f(qt, 2), "×", l, sup2 + "/20=", f(Mt, 2), "kN.m（简化计算）");
        if (wet)
            r.line(22, "    水弯矩：  Mw=qw×L" + sup2 + "/20=", f(qw, 2), "×", l,
                   sup2 + "/20=", f(Mw, 2), "kN.m（简化计算）");
        r.line(23, "    人防弯矩：Mr=qr×L" + sup2 + "/12=", f(qr, 2), "×", l,
               sup2 + "/12=", f(Mr, 2), "kN.m");
    } else {
        r.line(20, "    堆载弯矩：Md=qd×L" + sup2 + "/8=", f(qd, 2), "×", l, sup2 + "/8=", f(Md, 2),
               "kN.m");
        r.line(21,
               wet ? "    土弯矩：  Mt=qt3×L" + sup2 + "/15="
                   : "    土弯矩：  Mt=qt2×L" + sup2 + "/15=",
               f(qt, 2), "×", l, sup2 + "/15=", f(Mt, 2), "kN.m（简化计算）");
        if (wet)
            r.line(22, "    水弯矩：  Mw=qw×L" + sup2 + "/15=", f(qw, 2), "×", l,
                   sup2 + "/15=", f(Mw, 2), "kN.m（简化计算）");
        r.line(23, "    人防弯矩：Mr=qr×L" + sup2 + "/8=", f(qr, 2), "×", l, sup2 + "/8=", f(Mr, 2),
               "kN.m");
    }
    r.line(24, "3、内力组合：（本工程按受弯构件、单向板简化计算）");
    if (wet && (fixed || *water == Water::B))
        r.line(25, "  （1）、战时强度计算内力组合：Mq=1.2×（Mt+Mw）+1.0×Mr  按《规范》4.10.2-1");
    else if (wet)
        r.line(25, "  （1）、战时强度计算内力组合：Mq=1.2×（Mt+Mw）+1.0×Mr   按《规范》4.10.2-1");
    else if (fixed)
        r.line(25, "  （1）、战时强度计算内力组合：Mq=1.2×Mt+1.0×Mr  按《规范》4.10.2-1");
    else
        r.line(25, "  （1）、战时强度计算内力组合：Mq=1.2×Mt+1.0×Mr    按《规范》4.10.2-1 ");
    if (wet) {
        r.line(26, "         ∴Mq=1.2×（", f(Mt, 2), "+", f(Mw, 2), "）+1.0×", f(Mr, 2), "=",
               f(Mq, 2), "kN.m");
        r.line(27, "  （2）、平时裂缝计算内力组合：Mk=Md+Mt+Mw  按标准组合。");
        r.line(28, "         ∴Mk=", f(Md, 2), "+", f(Mt, 2), "+", f(Mw, 2), "=", f(Mk, 2), "kN.m");
    } else {
        r.line(26, "         ∴Mq=1.2×", f(Mt, 2), "+1.0×", f(Mr, 2), "=", f(Mq, 2), "kN.m");
        r.line(27, "  （2）、平时裂缝计算内力组合：Mk=Md+Mt  按标准组合。");
        r.line(28, "         ∴Mk=", f(Md, 2), "+", f(Mt, 2), "=", f(Mk, 2), "kN.m");
    }
    r.line(30, "4、裂缝计算（平时组合，支座弯矩调幅）");
    r.line(31, "   M=Mk×μ=", f(Mk, 2), "×", f(mu, 2), "=", f(M, 2), "kN.m");
    r.line(32, "   实配钢筋为：" + bar, n(phi), "@", n(spacing), "钢筋面积As=", f(As, 0),
           "mm" + sup2);
    r.line(33, "   钢筋的相对粘结特性系数                υ ＝ ", f(nu, 1));
    r.line(34, "   矩形截面受弯构件，构件受力特征系数  αcr ＝ 2.1\u3000");
    r.line(35, "   对矩形截面的受弯构件：Ate=0.5×b×h=0.5×1000×", f(d, 2), "＝ ", f(Ate, 0),
           "mm" + sup2);
    r.line(36, "   ρte=As/Ate=", f(As, 0), "/", n(Ate), "=", f(rhoteRaw, 4));
    if (rhoteRaw < 0.01) r.line(37, "         在最大裂缝宽度计算中，当ρte＜0.01 时，取ρte ＝ 0.01");
    r.line(38, "   纵向受拉钢筋的等效应力");
    r.line(39, "   σsk=M/(0.87×ho×As)=", f(M, 2), "×1000000/(0.87×", s(ho), "×", f(As, 0),
           ")=", f(sigmask, 0), "N/mm" + sup2);
    r.line(40, "   钢筋应变不均匀系数ψ(注:ψ<0.2取0.2，ψ>1取1)");
    r.line(41, "   ψ=1.1-0.65×ftk/ρte/σsk=1.1-0.65×", n(ftk), "/", f(rhote, 2), "/", f(sigmask, 0),
           "=", f(psi, 4));
    r.line(42, "   最大裂缝宽度 ωmax=αcr×ψ×σsk×(1.9×c+0.08×deq/ρte)/Es");
    r.line(43, "                     =2.1×", f(psi, 4), "×", f(sigmask, 0), "×(1.9×", n(c),
           "+0.08×", n(phi), "/", f(rhote, 2), ")/", s(Es), "=", f(omega, 3), "mm");
    r.line(45, "5、强度计算（战时组合，支座弯矩调幅）已知配筋验算承载力。");
    r.line(46, "   材料调整：混凝土fcr=", n(gammaC), "×", n(fc), "=", n(fcr),
           "N/mm" + sup2 + "，钢筋抗拉强度为", n(gammaS), "×", n(fy), "=", f(fyr, 0),
           "N/mm" + sup2);
    r.line(47, "   ξb=0.8÷{1+", n(fy), "÷[Es×(0.0033-<", n(C), "-50>×0.00001)]}=", f(xib, 4),
           "     《砼》规公式7.1.4");
    r.line(48, "   受压区高度x=fy×As/(α×fc×b)=", s(fyr), "×", f(As, 0), "/(", n(alpha1), "×",
           n(fcr), "×1000)=", f(x, 2), "mm");
    if (sectionOk) {
        r.line(49, "   ξ=x/ho=", f(x, 2), "/", f(ho, 0), "=", f(xi, 4), "≤ξb");
        r.line(50, "   M=α×fc×b×x×(ho-x/2)=", n(alpha1), "×", n(fcr), "×1000×", f(x, 2), "×(",
               s(ho), "-", f(x, 2), "/2)/1000000=", f(Mu, 2), "kN.m");
        if (muMq <= Mu)
            r.line(51, "   ∵ M≥", f(mu, 2), "×", f(Mq, 2), "=", f(muMq, 2), "   ∴ 满足强度要求！");
        else
            r.line(51, "   ∵ M＜", f(mu, 2), "×", f(Mq, 2), "=", f(muMq, 2), "  ∴ 强度不够！");
    }
    report.setText(r.text());

    // 10. Input checks after the report; the first that applies ends the run.
    if (K > 1) {
        message("请正确输入静止土压力系数！", "别乱敲键盘！");
        report.setText("");
    } else if (phi > 40) {
        message("请正确输入钢筋直径！", "有这么大的钢筋吗？！");
        report.setText("");
    } else if (g1 < 5 || g < 10) {
        message("请正确输入土容重！", "你见过这么轻的泥土吗？苯蛋！");
        report.setText("");
    } else if (mu > 1) {
        message("弯矩调幅系数不能超过1！", "别玩火！");
    } else if (fixed && *water == Water::B && Lw < L) {
        message("请正确输入水位！", "你搞错了，应该Lw≥L ！");
        report.setText("");
    } else if (fixed && *water == Water::B && Lw > L + Lo) {
        message("请正确输入水位！", "水位有可能高出地面吗？ ！");
        report.setText("");
    } else if (fixed && *water == Water::A && L < Lw) {
        message("请正确输入水位！", "你搞错了，应该L≥Lw ！");
        report.setText("");
    }
}

DAIMO_REGISTER_PAGE(Form17)

} // namespace daimo
