#pragma once
// GB 50010-2010 (2015 edition) tables 4.2.3-1 and 4.2.5 read by the design strength fy a page
// gives in place of a grade.

namespace daimo::gb50010_2010 {

// fy′ of the bars whose fy it is: 410 for the 500 MPa bars (fy = 435), else fy′ = fy, N/mm².
double compressionStrengthOf(double fy);

// Es of the bars whose fy it is: 2.1×10⁵ for HPB300 (fy = 270), else 2.0×10⁵, N/mm².
double modulusOf(double fy);

} // namespace daimo::gb50010_2010
