#pragma once
// Centroids of column sections made of rectangles (L, T, cross, Z), lengths in mm. The origin is
// the bottom left corner of the shape's bounding drawing; each shape's rectangles are named as
// the drawings dimension them.
#include <optional>

namespace daimo::geometry {

// Area A = ΣAi and first moments Sy = ΣAi·xi, Sx = ΣAi·yi of a composite section, mm² and mm³.
struct FirstMoments {
    double area;
    double sy; // about the y axis: gives xc
    double sx; // about the x axis: gives yc
};

struct Point {
    double x, y;
};

// L: a leg x1 wide over the full height y1 + y2, a foot x2 long and y1 thick.
FirstMoments lSection(double x1, double x2, double y1, double y2);

// T: a stem x1 wide over the full height y1 + y2 + y3, a flange x2 long and y2 thick from y1.
FirstMoments tSection(double x1, double x2, double y1, double y2, double y3);

// Cross: a bar x2 wide over the full height y1 + y2 + y3, arms x1 (left) and x3 (right) long
// and y2 thick from y1.
FirstMoments crossSection(double x1, double x2, double x3, double y1, double y2, double y3);

// Z: a web x2 wide over the full height y1 + y2 + y3, a top flange x1 long and y3 thick on the
// left, a bottom flange x3 long and y1 thick on the right.
FirstMoments zSection(double x1, double x2, double x3, double y1, double y2, double y3);

// xc = Sy/A, yc = Sx/A; nothing for a zero area or a moment, area or quotient that is not finite.
std::optional<Point> centroid(const FirstMoments& s);

} // namespace daimo::geometry
