#include "design/gb50009_2001/combination.h"

namespace daimo::gb50009_2001 {

double characteristicEffect(double s, double gamma) {
    return s / gamma;
}

} // namespace daimo::gb50009_2001
