// The calculation report of the rectangular water tank.
#include "app/numbers.h"
#include "app/report.h"
#include "app/signs.h"
#include "design/gb55008_2021/concrete.h"
#include "loads/form4_calc.h"
#include "pages/crack_texts.h"
#include "pages/wall_code.h"

namespace daimo {

std::string form4Report(const Form4Inputs& in, const Form4Results& out) {
    const WallCode& code = wallCode(in.edition);
    const bool now = code.current;
    // The coefficients of the formulas, printed as the report writes them.
    const std::string poisson = formatNumber(handbook::poisson, 1);
    const std::string strength = numText(out.gamma);
    const std::string divisor = numText(handbook::triangularDivisor);
    const std::string alphaCr = numText(code.alphaCr), coverFactor = numText(code.coverFactor);
    const std::string floor = formatNumber(code.rhoteFloor, 2);
    const std::string arm = formatNumber(code.sigmaArm, 2);
    const std::string psiBase = numText(code.psiBase);
    const std::string psiFactor = formatNumber(code.psiFactor, 2);
    const std::string spacingFactor = formatNumber(code.spacingFactor, 2);
    const std::string mk = code.moment, sigma = code.stress, c = code.cover;
    const double n = in.n;
    const double depth = out.depth, hs = out.hs, hw = out.hw, L = out.L;
    const double hoSlab = out.hoSlab, hoWall = out.hoWall, q = out.q, l = out.l;
    const auto [kxt, kxd, kyt, kyd] = out.plate.k;
    const double Mxt = out.Mxt, Mxd = out.Mxd, Myt = out.Myt, Myd = out.Myd, Mx = out.Mx,
                 My = out.My;
    const auto &As = out.As, &X = out.X, &Mu = out.Mu, &need = out.need;
    const double Asyt = out.As[2], dyt = out.dyt, es1 = out.es1, es2 = out.es2, ftk = out.ftk;
    const double qw = out.qw, m = out.m, Asw = out.Asw, fy2 = out.fy2, alpha1 = out.alpha1;
    const double fc = out.fc, Xw = out.Xw, Muw = out.Muw, dw = out.dw;
    const common::CrackResult &slab = out.slab, &wall = out.wall;
    const std::string qt = numText(q), lt = numText(l);
    ReportBuilder r(76);
    r.line(1, "                    计 算 书");
    if (now) r.line(2, currentEditionLine(false));
    r.line(3, "条件：水池尺寸及配筋如图所示：");
    r.line(4, "      混凝土强度等级为C", numText(n), "，底板钢筋用", in.slabSteel, "，侧墙钢筋用",
           in.wallSteel, "。");
    if (now && n < gb55008_2021::minReinforcedGrade)
        r.line(5, "      混凝土强度等级低于C", numText(gb55008_2021::minReinforcedGrade),
               "，不满足GB 55008-2021第2.0.2条");
    r.line(6, "一、底板计算：");
    r.line(7, " 1、荷载：q=", numText(depth / 1000), "×10+", formatNumber(hs / 1000, 2),
           "×" + numText(form4Concrete) + "=", qt, " kN/m。");
    r.line(8, " 2、弯矩：X方向支座Mxt；垮中Mxd；Y方向支座Myt；垮中Myd。");
    r.line(9, "    按弹性板计算查静力手册Ly/Lx=", formatNumber(out.plate.r, 2),
           "，得各弯矩系数分别对应为：");
    r.line(10, "    ", formatNumber(kxt, 4), "、", formatNumber(kxd, 4), "、", formatNumber(kyt, 4),
           "、", formatNumber(kyd, 4));
    r.line(11, "    Mxt=", formatNumber(kxt, 4), "×", qt, "×", lt, sup2 + "=", numText(Mxt),
           " kN.m；");
    r.line(12, "    Mxd=", formatNumber(kxd, 4), "×", qt, "×", lt, sup2 + "=", numText(Mxd),
           " kN.m；");
    r.line(13, "    Myt=", formatNumber(kyt, 4), "×", qt, "×", lt, sup2 + "=", numText(Myt),
           " kN.m；");
    r.line(14, "    Myd=", formatNumber(kyd, 4), "×", qt, "×", lt, sup2 + "=", numText(Myd),
           " kN.m；");
    r.line(15, "    垮中弯矩调整到泊桑比=" + poisson +
                   (now ? "（GB 50010-2010 4.1.5）" : "《砼规4.1.8》") + "时的弯矩：");
    r.line(16, "    Mx=", numText(Mxd), "+", numText(Myd), "×" + poisson + "=", numText(Mx),
           "kN.m；");
    r.line(17, "    My=", numText(Myd), "+", numText(Mxd), "×" + poisson + "=", numText(My),
           "kN.m。");
    r.line(18, now ? " 3、强度验算：水压力及自重为永久作用，γG=" + strength +
                         "（GB 55001-2021 3.1.13）；"
                   : " 3、强度验算：");
    r.line(19, "    实际配筋：X方向面筋Asxt；垮中Asxd；Y方向面筋Asyt；垮中Asyd分别为：");
    r.line(20, "    ", numText(As[0]), "mm" + sup2 + "、", numText(As[1]), "mm" + sup2 + "、",
           numText(As[2]), "mm" + sup2 + "、", numText(As[3]), "mm" + sup2 + "。");
    r.line(21, "    按X=As×fy/(α1×fc×b)得对应的X值分别为：");
    r.line(22, "    Xxt=", formatNumber(X[0], 2), "mm、Xxd=", formatNumber(X[1], 2),
           "mm、Xyt=", formatNumber(X[2], 2), "mm、Xyd=", formatNumber(X[3], 2), "mm。");
    r.line(23, "    按Mu=α1×fc×b×X×(ho-X/2)得对应的Mu值分别为：");
    r.line(24, "    Muxt=", formatNumber(Mu[0], 0), "kN.m≥" + strength + "×Mxt=", numText(need[0]),
           "(满足要求！)；");
    r.line(25, "    Muxd=", formatNumber(Mu[1], 0), "kN.m≥" + strength + "×Mx=", numText(need[1]),
           "(满足要求！)；");
    r.line(26, "    Muyt=", formatNumber(Mu[2], 0), "kN.m≥" + strength + "×Myt=", numText(need[2]),
           "(满足要求！)；");
    r.line(27, "    Muyd=", formatNumber(Mu[3], 0), "kN.m≥" + strength + "×My=", numText(need[3]),
           "(满足要求！)；");
    r.line(28, now ? " 4、裂缝验算（GB 50010-2010 7.1.2）：选取最大弯矩准永久值及相应配筋，"
                     "荷载均为永久作用，Mq=Mk。"
                   : " 4、裂缝验算：选取最大弯矩标准值及相应配筋。");
    r.line(29, "    " + mk + "=Myt= ", numText(Myt), "kN.m，As=Asyt=", numText(Asyt),
           "mm" + sup2 + "。");
    // The slab's area prints grouped with 0 decimals, the wall's as a general number.
    auto crackLines = [&](int first, const common::CrackResult& cr, double nu, double h,
                          double moment, double ho, double as, const std::string& asText, double d,
                          double es) {
        r.line(first, "    υ ＝ ", formatNumber(nu, 1), "；αcr ＝ " + alphaCr + "\u3000");
        r.line(first + 1, "    Ate=0.5×b×h=0.5×1000×", numText(h), "＝ ", numText(cr.ate),
               "mm" + sup2);
        r.line(first + 2, "    ρte=As/Ate=", asText, "/", numText(cr.ate), "=",
               formatNumber(cr.rhoteRaw, 4));
        if (cr.rhoteRaw < 0.01)
            r.line(first + 3,
                   "    在最大裂缝宽度计算中，当ρte＜" + floor + " 时，取ρte ＝ " + floor);
        else
            r.line(first + 3, "    ρte=", numText(cr.rhote), "≥" + floor + " ，取ρte ＝ ",
                   numText(cr.rhote));
        r.line(first + 4, "    " + sigma + "=" + mk + "/(" + arm + "×ho×As)=", numText(moment),
               "×1000000/(" + arm + "×", numText(ho), "×", numText(as),
               ")=", formatNumber(cr.sigmas, 0), "N/mm" + sup2);
        r.line(first + 5, "    钢筋应变不均匀系数ψ(注:ψ<0.2取0.2，ψ>1取1)");
        r.line(first + 6,
               "    ψ=" + psiBase + "-" + psiFactor + "×ftk/ρte/" + sigma + "=" + psiBase + "-" +
                   psiFactor + "×",
               numText(ftk), "/", formatNumber(cr.rhote, 2), "/", formatNumber(cr.sigmas, 0), "=",
               formatNumber(cr.psiRaw, 4), psiBoundText(cr, in.edition));
        r.line(first + 7,
               "    ωmax=αcr×ψ×" + sigma + "×(" + coverFactor + "×" + c + "+" + spacingFactor +
                   "×deq/ρte)/Es，deq=d/υ",
               coverBoundText(cr, in.edition));
        r.line(first + 8, "         =" + alphaCr + "×", formatNumber(cr.psi, 4), "×",
               formatNumber(cr.sigmas, 0), "×(" + coverFactor + "×", numText(cr.c),
               "+" + spacingFactor + "×", deqText(numText(d), nu), "/", formatNumber(cr.rhote, 2),
               ")/", numText(es));
        r.line(first + 9, "         =", formatNumber(cr.omega, 3), "mm");
    };
    crackLines(30, slab, out.slabNu, hs, Myt, hoSlab, Asyt, formatNumber(Asyt, 0), dyt, es1);
    r.line(41, "二、侧墙计算：");
    r.line(42, " 1、荷载：q=", numText(L / 1000), "×10=", numText(qw), " kN/m。");
    r.line(43, " 2、弯矩：m=q×L" + sup2 + "/" + divisor + "=", numText(qw), "×", numText(L / 1000),
           sup2 + "/" + divisor + "=", numText(m), " kN.m；");
    r.line(44, " 3、强度验算：实际配筋：As=", numText(Asw), "mm" + sup2);
    r.line(45, "    X=As×fy/(α1×fc×b)=", numText(Asw), "×", numText(fy2), "/(", numText(alpha1),
           "×", numText(fc), "×1000)=", numText(Xw), " mm");
    r.line(46, "    Mu=α1×fc×b×X×(ho-X/2)=", numText(alpha1), "×", numText(fc), "×1000×",
           numText(Xw), "×(", numText(hoWall), "-", numText(Xw), "/2 )");
    r.line(47, "      =", numText(Muw), " kN.m≥" + strength + "×m=", numText(out.needWall),
           " kN.m；(满足要求！)");
    r.line(48, now ? " 4、裂缝验算（GB 50010-2010 7.1.2）：Mq=m。" : " 4、裂缝验算：");
    crackLines(49, wall, out.wallNu, hw, m, hoWall, Asw, numText(Asw), dw, es2);
    return r.text();
}

} // namespace daimo
