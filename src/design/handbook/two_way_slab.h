#pragma once
// Static calculation handbook, rectangular plates under uniform load, Poisson ratio ν = 0: the
// moment coefficients of a two-way slab by its support condition and the side ratio lx/ly.
#include <optional>

namespace daimo::handbook {

// Which edges of the slab are simply supported; the others are fixed.
enum class SlabSupport {
    AllFixed,        // four edges fixed
    LongEdgeSimple,  // one long edge simply supported
    ShortEdgeSimple, // one short edge simply supported
    AdjacentSimple,  // two adjacent edges simply supported
};

// Moment coefficients, M = k·p·l², l the short span, signs dropped: the span maxima kx, ky and
// the support values kx', ky' in the short (x) and long (y) direction.
struct PlateMomentCoefficients {
    double kx, kxp, ky, kyp;
};

// Handbook plate tables (ν = 0), rows 0.50, 0.55, ..., 1.00 of the short-to-long side ratio;
// nothing for a ratio that is no row.
std::optional<PlateMomentCoefficients> twoWaySlabCoefficients(SlabSupport support, double ratio);

// The row a side ratio between 0.5 and 1 is read at: from 0.03 above a row the next row up
// (0.5299 reads 0.50, 0.53 reads 0.55; 0.93 and up read 1.00); a ratio outside comes back as it
// is.
double tabulatedRatio(double ratio);

} // namespace daimo::handbook
