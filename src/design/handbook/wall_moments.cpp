#include "design/handbook/wall_moments.h"

namespace daimo::handbook {

double footMomentUniform(double q, double l, Top top) {
    return q * l * l / uniformDivisor(top);
}

double footMomentTriangular(double q, double l, Top top) {
    return q * l * l / triangularDivisor(top);
}

double footMomentTrapezoid(double qTop, double qFoot, double l, Top top) {
    const TrapezoidCoefficients k = trapezoidCoefficients(top);
    return (k.top * qTop + k.foot * qFoot) * l * l / k.divisor;
}

} // namespace daimo::handbook
