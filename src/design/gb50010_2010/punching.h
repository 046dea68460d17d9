#pragma once
// GB 50010-2010 6.5.1 punching shear of a slab without prestress and 6.6.1 local compression,
// for a force on a rectangular area a × b (a the longer side). The factors stand as in 2002
// (0.7·βh·ft, η = min(η1, η2) with αs = 40 inside the slab, βs 2…4, βh 1.0 to 800 mm and 0.9 from
// 2000 mm, 1.35·βc·βl·fc·Aln, Ab of figure 6.6.2): the 2002 functions, written once, under the
// 2010 equation labels.
#include "design/gb50010_2002/punching.h"

namespace daimo::gb50010_2010 {

using gb50010_2002::alphaSInterior;
using gb50010_2002::bearingFactor;
using gb50010_2002::BearingRatio;
using gb50010_2002::BearingRatioFault;
using gb50010_2002::betaHFullDepth;
using gb50010_2002::betaHReduced;
using gb50010_2002::betaHReducedDepth;
using gb50010_2002::betaSMax;
using gb50010_2002::betaSMin;
using gb50010_2002::eta1Base;
using gb50010_2002::eta1Shape;
using gb50010_2002::eta2Base;
using gb50010_2002::localBearingBase;
using gb50010_2002::localBearingCapacity;
using gb50010_2002::localBearingRatio;
using gb50010_2002::punchingCapacity;
using gb50010_2002::PunchingClauses;
using gb50010_2002::punchingDepthFactor;
using gb50010_2002::punchingEta1;
using gb50010_2002::punchingEta2;
using gb50010_2002::punchingFactor;
using gb50010_2002::punchingPerimeter;
using gb50010_2002::punchingShapeRatio;

constexpr PunchingClauses clauses{"GB 50010-2010(2015年版)", "6.6.1-2", "6.6.1-1", "6.5.1-2",
                                  "6.5.1-3"};

} // namespace daimo::gb50010_2010
