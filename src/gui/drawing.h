#pragma once
// An explanatory drawing: an SVG resource painted at the control's fixed size.
//
// The SVG is read and rendered only when the drawing is first painted, into a picture kept in
// the pixmap cache (by file, size, background and pixel ratio); later paints, and a page made
// again after a close, draw that picture.
#include <QColor>
#include <QWidget>

namespace daimo::gui {

class Drawing : public QWidget {
public:
    // file is the name under :/drawings; a missing or broken file leaves the area empty.
    Drawing(const QString& file, int width, int height, QWidget* parent = nullptr);

    // Background behind the drawing; an invalid colour leaves it transparent.
    void setBackground(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString path_;
    QColor background_;
};

} // namespace daimo::gui
