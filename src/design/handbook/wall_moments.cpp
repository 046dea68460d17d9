#include "design/handbook/wall_moments.h"

namespace daimo::handbook {

double footMomentUniform(double q, double l, Top top) {
    return q * l * l / uniformDivisor(top);
}

double footMomentTriangular(double q, double l, Top top) {
    return q * l * l / triangularDivisor(top);
}

} // namespace daimo::handbook
