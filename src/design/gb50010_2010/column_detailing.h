#pragma once
// GB 50010-2010 11.4.12 and 11.4.17 (as GB 50011-2010 6.3.7 and 6.3.9): the seismic detailing
// minimums of frame columns. λv of table 11.4.17, the floors of ρv and the C35 floor on fc stand
// as in 2002 and are its functions; the longitudinal minimum of table 11.4.12-1 is new: lower
// values for 500 MPa bars, a framed structure's columns in brackets, 0.05 more for 400 MPa and
// 0.1 more for 335 MPa bars.
#include "design/gb50010_2002/column_detailing.h"

namespace daimo::gb50010_2010 {

using gb50010_2002::axialRatioCount;
using gb50010_2002::axialRatios;
using gb50010_2002::columnCharacteristic;
using gb50010_2002::ColumnType;
using gb50010_2002::columnVolumetricRatio;
using gb50010_2002::Hoops;
using gb50010_2002::lambdaFcFloor;
using gb50010_2002::minimumSideRatio;
using gb50010_2002::minimumVolumetricRatio;
using gb50010_2002::SeismicGrade;
using gb50010_2002::stirrupCharacteristic;
using gb50010_2002::volumetricFloor;

// Table 11.4.12-1 notes, percent.
constexpr double steel335Addition = 0.1;  // bars of fyk below 400 MPa
constexpr double steel400Addition = 0.05; // bars of fyk 400 MPa
constexpr double highStrengthAddition = 0.1;
constexpr double highStrengthGrade = 60; // "C60以上", taken from C60 on
// GB 50011-2010 6.3.7-1: 0.1 more for the taller high-rise buildings on a site of class IV.
constexpr double siteIVAddition = 0.1;

struct LongitudinalInputs {
    ColumnType type = ColumnType::MiddleOrEdge;
    SeismicGrade grade = SeismicGrade::Three;
    bool framedStructure = true; // the columns of a frame structure take the bracketed values
    double barFyk = 400;         // characteristic strength of the longitudinal bars, N/mm²
    double concreteGrade = 30;   // N of CN
    bool siteIVTall = false;
};

struct LongitudinalMinimum {
    double table = 0;    // table 11.4.12-1, percent
    double steel = 0;    // note 2
    double concrete = 0; // note 3
    double site = 0;     // GB 50011-2010 6.3.7-1
    double total = 0;
};

// Table 11.4.12-1 with its notes. A short column, whose position is not known, takes the corner
// and transfer row.
LongitudinalMinimum minimumLongitudinalRatio(const LongitudinalInputs& in);

} // namespace daimo::gb50010_2010
