#pragma once
// GB 50010-2010 (2015 edition) 8.2.1: the least concrete cover of the outermost steel (stirrups,
// distribution bars or, where there are none, the main bars), design working life 50 years.

namespace daimo::gb50010_2010 {

// Table 3.5.2 environment classes that table 8.2.1 covers.
enum class Environment { I, IIa, IIb, IIIa, IIIb };
// Table 8.2.1 rows: slabs, walls and shells; beams, columns and bars.
enum class CoverMember { SlabWall, BeamColumn };

// Table 8.2.1, mm; note 1: 5 mm more for concrete of C25 and below.
constexpr double lowGradeCoverAddition = 5;
constexpr double lowGradeLimit = 25;
double minimumCover(CoverMember member, Environment cls, double grade);

// 8.2.1 note 2: foundations from the top of a blinding layer at least 40 mm, without one 70 mm.
double foundationCover(bool blinding);

} // namespace daimo::gb50010_2010
