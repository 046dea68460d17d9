#include "design/gb50009_2012/combination.h"

namespace daimo::gb50009_2012 {

double quasiPermanentCombination(double permanent, double variable, double psiQ) {
    return permanent + psiQ * variable;
}

} // namespace daimo::gb50009_2012
