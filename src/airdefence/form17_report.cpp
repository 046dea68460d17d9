// The calculation report of the air-defence side wall.
#include "airdefence/form17_calc.h"
#include "app/numbers.h"
#include "app/report.h"
#include "app/signs.h"
#include "design/gb50010_2002/crack.h"
#include "design/gb50010_2002/detailing.h"
#include "design/gb50038/dynamic.h"
#include "design/handbook/wall_moments.h"
#include "pages/crack_texts.h"

namespace daimo {

std::string form17Report(const Form17Inputs& in, const Form17Results& o) {
    using namespace gb50010_2002;
    const Water water = in.water.value_or(Water::C);
    const bool fixed = in.fixed, wet = o.wet;
    const double Lm = in.L / 1000;
    const std::string b = numText(stripWidth);

    ReportBuilder r(76);
    r.line(1, "                    计 算 书");
    r.line(
        2,
        "本计算依据《人民防空地下室设计规范》GB50038-2005简称《规范》，其余规范按国家统一标准。");
    r.line(3, "条件：地下室覆土高度Lo=", numText(in.Lo), "mm，层高L=", numText(in.L),
           "mm，侧墙厚度d=", numText(in.d), "mm，保护层厚度c=", numText(in.c), "mm，");
    r.line(4, "      混凝土强度等级为C", numText(in.grade), "，fc=", numText(o.fc),
           "N/mm" + sup2 + "，材料调整系数γd=", numText(o.gammaC));
    r.line(5, "      钢筋等级为", in.steel, "，fy=", numText(o.fy),
           "N/mm" + sup2 + "，材料调整系数γd=", numText(o.gammaS));
    switch (water) {
    case Water::A:
        r.line(6, "      本工程设防水位高于底板且低于顶板，水位高Lw=", numText(in.Lw), "mm，");
        break;
    case Water::B:
        r.line(6, "      本工程设防水位高于顶板，水位高Lw=", numText(in.Lw), "mm，");
        break;
    case Water::C:
        r.line(6, "      本工程设防水位低于底板，不用考虑水压力。");
        break;
    }
    if (in.q1 == 0)
        r.line(7, "      等效人防荷载qr=", numText(in.qr), "kN/m" + sup2);
    else
        r.line(7, "      地面堆载q1=", numText(in.q1),
               "kN/m" + sup2 + "，等效人防荷载qr=", numText(in.qr), "kN/m" + sup2);
    const std::string K = singleText(in.K), g = numText(in.g), g1 = singleText(in.g1);
    const std::string K0 = withLeadingZero(K); // K = 1 prints "1", not "01"
    r.line(8,
           fixed ? "      顶板与侧墙固接，侧墙弯矩调幅系数μ="
                 : "      顶板与侧墙铰接，侧墙弯矩调幅系数μ=",
           withLeadingZero(singleText(in.mu)), "，静止土压力系数K=", withLeadingZero(K));
    r.line(9, "      土容重γ=", g, "kN/m" + sup3 + "，浮容重γ1=", g1, "kN/m" + sup3);
    r.line(10, "计算：");
    r.line(11, "1、荷载计算：");
    if (in.q1 != 0)
        r.line(12, "    地面堆载qd=q1×K=", numText(in.q1), "×", K0, "=", formatNumber(o.qd, 2),
               "kN/m");
    const std::string lo = formatNumber(in.Lo / 1000, 2), l = formatNumber(Lm, 2),
                      lw = formatNumber(in.Lw / 1000, 2);
    switch (water) {
    case Water::A:
        r.line(13, "    土压力：qt1=K×γ×Lo=", K0, "×", g, "×", lo, "=", formatNumber(o.qt1, 2),
               "kN/m");
        r.line(14, "            qt2=K×γ×(Lo+L-Lw)=", K0, "×", g, "×(", lo, "+", l, "-", lw,
               ")=", formatNumber(o.qt2, 2), "kN/m");
        r.line(15, "            qt3=qt2+K×γ1×Lw=", formatNumber(o.qt2, 2), "+", K0, "×", g1, "×",
               lw, "=", formatNumber(o.qt3, 2), "kN/m");
        break;
    case Water::B:
        r.line(13, "    土压力：qt1=K×γ×(Lo+L-Lw)=", K0, "×", g, "× (", lo, "+", l, "-", lw,
               ") =", formatNumber(o.qt1, 2), "kN/m");
        r.line(14, "            qt2=qt1+K×γ1×(Lw-L)=", formatNumber(o.qt1, 2), "+", K0, "×", g1,
               "×(", lw, "-", l, ")=", formatNumber(o.qt2, 2), "kN/m");
        r.line(15, "            qt3=qt1+K×γ1×Lw=", formatNumber(o.qt1, 2), "+", K0, "×", g1, "×",
               lw, "=", formatNumber(o.qt3, 2), "kN/m");
        break;
    case Water::C:
        r.line(13, "    土压力：qt1=K×γ×Lo=", K0, "×", g, "× ", lo, "=", formatNumber(o.qt1, 2),
               "kN/m");
        r.line(14, "            qt2=K×γ×(Lo+L)=", K0, "×", g, "×(", lo, "+", l,
               ")=", formatNumber(o.qt2, 2), "kN/m");
        break;
    }
    const std::string water10 = numText(form17::waterUnitWeight);
    if (wet)
        r.line(16, "    水压力：qw=", water10, "×Lw=", water10, "×", lw, "=", formatNumber(o.qw, 2),
               "kN/m");
    if (wet && o.diagram)
        r.append(16, "，顶板处qw′=", water10, "×(Lw-L)=", water10, "×(", lw, "-", l,
                 ")=", formatNumber(o.qwTop, 2), "kN/m");
    r.line(17, "    人防荷载qr=", formatNumber(in.qr, 2), "kN/m");
    r.line(19, "2、弯矩计算：（本计算仅仅计算侧墙底部弯矩，上部配筋按下部做法）");
    const handbook::Top top = fixed ? handbook::Top::Fixed : handbook::Top::Hinged;
    const std::string uniform = "/" + numText(handbook::uniformDivisor(top)) + "=";
    const std::string triangle = "/" + numText(handbook::triangularDivisor(top)) + "=";
    r.line(20, "    堆载弯矩：Md=qd×L" + sup2 + uniform, formatNumber(o.qd, 2), "×", l,
           sup2 + uniform, formatNumber(o.Md, 2), "kN.m");
    if (o.diagram) {
        // The trapezoids from the roof to the foot: (a·q at the roof + b·q at the foot)·L²/n.
        const handbook::TrapezoidCoefficients k = handbook::trapezoidCoefficients(top);
        const std::string a = "(" + numText(k.top) + "×", plus = "+" + numText(k.foot) + "×";
        const std::string n = sup2 + "/" + numText(k.divisor) + "=";
        r.line(21,
               "    土弯矩：  Mt=" + a + (wet ? "qt2" : "qt1") + plus + (wet ? "qt3" : "qt2") +
                   ")×L" + n + a,
               formatNumber(o.qtTop, 2), plus, formatNumber(o.qt, 2), ")×", l, n,
               formatNumber(o.Mt, 2), "kN.m");
        if (wet)
            r.line(22, "    水弯矩：  Mw=" + a + "qw′" + plus + "qw)×L" + n + a,
                   formatNumber(o.qwTop, 2), plus, formatNumber(o.qw, 2), ")×", l, n,
                   formatNumber(o.Mw, 2), "kN.m");
    } else {
        r.line(21, (wet ? "    土弯矩：  Mt=qt3×L" : "    土弯矩：  Mt=qt2×L") + sup2 + triangle,
               formatNumber(o.qt, 2), "×", l, sup2 + triangle, formatNumber(o.Mt, 2),
               "kN.m（简化计算）");
        if (wet)
            r.line(22, "    水弯矩：  Mw=qw×L" + sup2 + triangle, formatNumber(o.qw, 2), "×", l,
                   sup2 + triangle, formatNumber(o.Mw, 2), "kN.m（简化计算）");
    }
    r.line(23, "    人防弯矩：Mr=qr×L" + sup2 + uniform, formatNumber(in.qr, 2), "×", l,
           sup2 + uniform, formatNumber(o.Mr, 2), "kN.m");
    r.line(24, "3、内力组合：（本工程按受弯构件、单向板简化计算）");
    const std::string gG = numText(gb50038::gammaG), gQ = formatNumber(gb50038::gammaQ, 1);
    const std::string combination =
        "  （1）、战时强度计算内力组合：Mq=" + gG + (wet ? "×（Mt+Mw）+" : "×Mt+") + gQ + "×Mr";
    if (wet && (fixed || water == Water::B))
        r.line(25, combination, "  按《规范》4.10.2-1");
    else if (wet)
        r.line(25, combination, "   按《规范》4.10.2-1");
    else if (fixed)
        r.line(25, combination, "  按《规范》4.10.2-1");
    else
        r.line(25, combination, "    按《规范》4.10.2-1 ");
    if (wet) {
        r.line(26, "         ∴Mq=", gG, "×（", formatNumber(o.Mt, 2), "+", formatNumber(o.Mw, 2),
               "）+", gQ, "×", formatNumber(o.Mr, 2), "=", formatNumber(o.Mq, 2), "kN.m");
        r.line(27, "  （2）、平时裂缝计算内力组合：Mk=Md+Mt+Mw  按标准组合。");
        r.line(28, "         ∴Mk=", formatNumber(o.Md, 2), "+", formatNumber(o.Mt, 2), "+",
               formatNumber(o.Mw, 2), "=", formatNumber(o.Mk, 2), "kN.m");
    } else {
        r.line(26, "         ∴Mq=", gG, "×", formatNumber(o.Mt, 2), "+", gQ, "×",
               formatNumber(o.Mr, 2), "=", formatNumber(o.Mq, 2), "kN.m");
        r.line(27, "  （2）、平时裂缝计算内力组合：Mk=Md+Mt  按标准组合。");
        r.line(28, "         ∴Mk=", formatNumber(o.Md, 2), "+", formatNumber(o.Mt, 2), "=",
               formatNumber(o.Mk, 2), "kN.m");
    }
    const std::string as = formatNumber(o.As, 0), sigma = formatNumber(o.sigmask, 0);
    const std::string rhote = formatNumber(o.rhote, 2);
    const std::string floor = formatNumber(rhoteFloor, 2), arm = formatNumber(sigmaArm, 2);
    const std::string alpha = numText(alphaCr), cover = numText(coverFactor),
                      spacing = formatNumber(spacingFactor, 2);
    const std::string ate = formatNumber(ateFactor, 1);
    r.line(30, "4、裂缝计算（平时组合，支座弯矩调幅）");
    r.line(31, "   M=Mk×μ=", formatNumber(o.Mk, 2), "×", formatNumber(in.mu, 2), "=",
           formatNumber(o.M, 2), "kN.m");
    r.line(32, "   实配钢筋为：" + bar, numText(in.phi), "@", numText(in.spacing),
           "钢筋面积As=", as, "mm" + sup2);
    r.line(33, "   钢筋的相对粘结特性系数                υ ＝ ", formatNumber(o.nu, 1));
    r.line(34, "   矩形截面受弯构件，构件受力特征系数  αcr ＝ ", alpha, "\u3000");
    r.line(35, "   对矩形截面的受弯构件：Ate=", ate, "×b×h=", ate, "×", b, "×",
           formatNumber(in.d, 2), "＝ ", formatNumber(o.Ate, 0), "mm" + sup2);
    r.line(36, "   ρte=As/Ate=", as, "/", numText(o.Ate), "=", formatNumber(o.rhoteRaw, 4));
    if (o.rhoteRaw < rhoteFloor)
        r.line(37, "         在最大裂缝宽度计算中，当ρte＜", floor, " 时，取ρte ＝ ", floor);
    r.line(38, "   纵向受拉钢筋的等效应力");
    r.line(39, "   σsk=M/(", arm, "×ho×As)=", formatNumber(o.M, 2), "×1000000/(", arm, "×",
           singleText(o.ho), "×", as, ")=", sigma, "N/mm" + sup2);
    r.line(40, "   钢筋应变不均匀系数ψ(注:ψ<", formatNumber(psiLow, 1), "取",
           formatNumber(psiLow, 1), "，ψ>", numText(psiHigh), "取", numText(psiHigh), ")");
    const std::string base = numText(psiBase), factor = formatNumber(psiFactor, 2);
    r.line(41, "   ψ=", base, "-", factor, "×ftk/ρte/σsk=", base, "-", factor, "×", numText(o.ftk),
           "/", rhote, "/", sigma, "=", formatNumber(o.crack.psiRaw, 4),
           psiBoundText(o.crack, Edition::Code2002));
    r.line(42, "   最大裂缝宽度 ωmax=αcr×ψ×σsk×(", cover, "×c+", spacing, "×deq/ρte)/Es，deq=d/υ",
           coverBoundText(o.crack, Edition::Code2002));
    r.line(43, "                     =", alpha, "×", formatNumber(o.psi, 4), "×", sigma, "×(",
           cover, "×", numText(o.crack.c), "+", spacing, "×", deqText(numText(in.phi), o.nu), "/",
           rhote, ")/", singleText(o.Es), "=", formatNumber(o.omega, 3), "mm");
    r.line(45, "5、强度计算（战时组合，支座弯矩调幅）已知配筋验算承载力。");
    r.line(46, "   材料调整：混凝土fcr=", numText(o.gammaC), "×", numText(o.fc), "=",
           numText(o.fcr), "N/mm" + sup2 + "，钢筋抗拉强度为", numText(o.gammaS), "×",
           numText(o.fy), "=", formatNumber(o.fyr, 0), "N/mm" + sup2);
    r.line(47, "   ξb=", withLeadingZero(numText(o.beta1)), "÷{1+", numText(o.fy), "÷[",
           singleText(o.Es), "×", ultimateStrainText(in.grade), "]}=", formatNumber(o.xib, 4),
           "     《砼》规公式7.1.4");
    const std::string x = formatNumber(o.x, 2);
    r.line(48, "   受压区高度x=fy×As/(α×fc×b)=", singleText(o.fyr), "×", as, "/(",
           numText(o.alpha1), "×", numText(o.fcr), "×", b, ")=", x, "mm");
    if (o.sectionOk) {
        r.line(49, "   ξ=x/ho=", x, "/", formatNumber(o.ho, 0), "=", formatNumber(o.xi, 4), "≤ξb");
        r.line(50, "   M=α×fc×b×x×(ho-x/2)=", numText(o.alpha1), "×", numText(o.fcr), "×", b, "×",
               x, "×(", singleText(o.ho), "-", x, "/2)/1000000=", formatNumber(o.Mu, 2), "kN.m");
        const std::string mu = formatNumber(in.mu, 2), Mq = formatNumber(o.Mq, 2),
                          muMq = formatNumber(o.muMq, 2);
        if (o.strong)
            r.line(51, "   ∵ M≥", mu, "×", Mq, "=", muMq, "   ∴ 满足强度要求！");
        else
            r.line(51, "   ∵ M＜", mu, "×", Mq, "=", muMq, "  ∴ 强度不够！");
    }
    return r.text();
}

} // namespace daimo
