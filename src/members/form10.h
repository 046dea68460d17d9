#pragma once
// Centroids of special-shaped column sections made of rectangles: L, T, cross and Z.
#include "app/page.h"
#include "members/form10_calc.h"

namespace daimo {

class Form10 : public Page {
public:
    Form10();
    // Plane geometry: the same under every code edition.
    bool hasCurrentEdition() const override { return true; }

private:
    void centroidL();
    void centroidT();
    void centroidCross();
    void centroidZ();

    // Every dimension field is checked as a 16-bit integer when it loses the focus.
    TextBox& dimension(std::string name, std::string text);
    TextBox& dimensionFocusT(std::string name, std::string text);
    // A centroid coordinate: a result field in blue.
    TextBox& coordinate(std::string name);
    // The centroid, or after the warning three blanks in `spaced` and nothing in the other.
    void showCentroid(const Form10Results& out, TextBox& xc, TextBox& yc, TextBox& spaced);

    Frame& frameL = frame("Frame2", "L 形柱");
    Picture& drawingL = picture("Picture2", "form10_l.svg", 200, 185);
    TextBox& lX1 = dimension("Text14", "200");
    TextBox& lX2 = dimension("Text13", "400");
    TextBox& lY1 = dimension("Text11", "200");
    TextBox& lY2 = dimensionFocusT("Text10", "200");
    CommandButton& calcL = button("Command2", "形心计算").onClick(&Form10::centroidL);
    TextBox& lXc = coordinate("Text12");
    TextBox& lYc = coordinate("Text9");

    Frame& frameCross = frame("Frame3", "+ 形柱");
    Picture& drawingCross = picture("Picture3", "form10_cross.svg", 200, 185);
    TextBox& crossX1 = dimension("Text20", "200");
    TextBox& crossX2 = dimensionFocusT("Text19", "200");
    TextBox& crossX3 = dimension("Text28", "300");
    TextBox& crossY1 = dimension("Text17", "200");
    TextBox& crossY2 = dimension("Text16", "200");
    TextBox& crossY3 = dimension("Text8", "400");
    CommandButton& calcCross = button("Command3", "形心计算").onClick(&Form10::centroidCross);
    TextBox& crossXc = coordinate("Text18");
    TextBox& crossYc = coordinate("Text15");

    Frame& frameT = frame("Frame1", "T 形柱");
    Picture& drawingT = picture("Picture1", "form10_t.svg", 200, 185);
    TextBox& tX1 = dimension("Text1", "200");
    TextBox& tX2 = dimension("Text2", "300");
    TextBox& tY1 = dimension("Text4", "200");
    TextBox& tY2 = dimension("Text5", "200");
    TextBox& tY3 = dimension("Text7", "300");
    CommandButton& calcT = button("Command1", "形心计算").onClick(&Form10::centroidT);
    TextBox& tXc = coordinate("Text3");
    TextBox& tYc = coordinate("Text6");

    Frame& frameZ = frame("Frame4", "Z 形柱");
    Picture& drawingZ = picture("Picture4", "form10_z.svg", 200, 185);
    TextBox& zX1 = dimension("Text21", "200");
    TextBox& zX2 = dimension("Text22", "200");
    TextBox& zX3 = dimension("Text29", "300");
    TextBox& zY1 = dimension("Text24", "200");
    TextBox& zY2 = dimension("Text25", "200");
    TextBox& zY3 = dimension("Text27", "400");
    CommandButton& calcZ = button("Command4", "形心计算").onClick(&Form10::centroidZ);
    TextBox& zXc = coordinate("Text23");
    TextBox& zYc = coordinate("Text26");
};

} // namespace daimo
