#include "design/handbook/two_way_slab.h"

#include <array>
#include <cstddef>

namespace daimo::handbook {
namespace {

struct Row {
    double ratio, kx, kxp, ky, kyp;
};

// Static calculation handbook, two-way slabs under uniform load, Poisson ratio 0; the span
// values are the maxima of the tables. One table per SlabSupport, in its order.
constexpr std::array<std::array<Row, 11>, 4> tables{{
    {{
        // four edges fixed
        {0.50, 0.0400, 0.0829, 0.0038, 0.0570},
        {0.55, 0.0385, 0.0814, 0.0056, 0.0571},
        {0.60, 0.0367, 0.0793, 0.0076, 0.0571},
        {0.65, 0.0345, 0.0766, 0.0095, 0.0571},
        {0.70, 0.0321, 0.0735, 0.0113, 0.0569},
        {0.75, 0.0296, 0.0701, 0.0130, 0.0565},
        {0.80, 0.0271, 0.0664, 0.0144, 0.0559},
        {0.85, 0.0246, 0.0626, 0.0156, 0.0551},
        {0.90, 0.0221, 0.0588, 0.0165, 0.0541},
        {0.95, 0.0198, 0.0550, 0.0172, 0.0528},
        {1.00, 0.0176, 0.0513, 0.0176, 0.0513},
    }},
    {{
        // one long edge simply supported
        {0.50, 0.0588, 0.1146, 0.0103, 0.0784},
        {0.55, 0.0541, 0.1093, 0.0133, 0.0780},
        {0.60, 0.0493, 0.1033, 0.0160, 0.0773},
        {0.65, 0.0446, 0.0970, 0.0182, 0.0762},
        {0.70, 0.0400, 0.0903, 0.0200, 0.0748},
        {0.75, 0.0354, 0.0837, 0.0214, 0.0729},
        {0.80, 0.0311, 0.0772, 0.0224, 0.0707},
        {0.85, 0.0273, 0.0711, 0.0231, 0.0683},
        {0.90, 0.0238, 0.0653, 0.0234, 0.0656},
        {0.95, 0.0207, 0.0599, 0.0234, 0.0629},
        {1.00, 0.0180, 0.0550, 0.0231, 0.0600},
    }},
    {{
        // one short edge simply supported
        {0.50, 0.0409, 0.0836, 0.0089, 0.0569},
        {0.55, 0.0399, 0.0827, 0.0093, 0.0570},
        {0.60, 0.0386, 0.0814, 0.0105, 0.0571},
        {0.65, 0.0371, 0.0796, 0.0116, 0.0572},
        {0.70, 0.0354, 0.0774, 0.0127, 0.0572},
        {0.75, 0.0335, 0.0750, 0.0137, 0.0572},
        {0.80, 0.0314, 0.0722, 0.0147, 0.0570},
        {0.85, 0.0293, 0.0693, 0.0155, 0.0567},
        {0.90, 0.0273, 0.0663, 0.0163, 0.0563},
        {0.95, 0.0252, 0.0631, 0.0172, 0.0558},
        {1.00, 0.0231, 0.0600, 0.0180, 0.0550},
    }},
    {{
        // two adjacent edges simply supported
        {0.50, 0.0562, 0.1179, 0.0135, 0.0786},
        {0.55, 0.0530, 0.1140, 0.0153, 0.0785},
        {0.60, 0.0498, 0.1095, 0.0169, 0.0782},
        {0.65, 0.0465, 0.1045, 0.0183, 0.0777},
        {0.70, 0.0432, 0.0992, 0.0195, 0.0770},
        {0.75, 0.0396, 0.0938, 0.0206, 0.0760},
        {0.80, 0.0361, 0.0883, 0.0218, 0.0748},
        {0.85, 0.0328, 0.0829, 0.0229, 0.0733},
        {0.90, 0.0297, 0.0776, 0.0238, 0.0716},
        {0.95, 0.0267, 0.0726, 0.0244, 0.0698},
        {1.00, 0.0249, 0.0677, 0.0249, 0.0677},
    }},
}};

} // namespace

std::optional<PlateMomentCoefficients> twoWaySlabCoefficients(SlabSupport support, double ratio) {
    const auto table = static_cast<std::size_t>(support);
    if (table >= tables.size()) return std::nullopt;
    for (const Row& row : tables[table])
        if (row.ratio == ratio) return PlateMomentCoefficients{row.kx, row.kxp, row.ky, row.kyp};
    return std::nullopt;
}

double tabulatedRatio(double ratio) {
    if (ratio < 0.5 || ratio > 1) return ratio;
    constexpr std::array<double, 9> bounds{0.53, 0.58, 0.63, 0.68, 0.73, 0.78, 0.83, 0.88, 0.93};
    constexpr std::array<double, 10> rows{0.5, 0.55, 0.6, 0.65, 0.7, 0.75, 0.8, 0.85, 0.9, 1.0};
    std::size_t band = 0;
    while (band < bounds.size() && ratio >= bounds[band]) ++band;
    return rows[band];
}

} // namespace daimo::handbook
