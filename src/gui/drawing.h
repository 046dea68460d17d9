#pragma once
// An explanatory drawing: an SVG resource painted at the control's fixed size.
#include <QColor>
#include <QSvgRenderer>
#include <QWidget>

namespace daimo::gui {

class Drawing : public QWidget {
public:
    // file is the name under :/drawings; a missing or broken file leaves the area empty.
    Drawing(const QString& file, int width, int height, QWidget* parent = nullptr);

    bool loaded() const { return renderer_.isValid(); }
    // Background behind the drawing; an invalid colour leaves it transparent.
    void setBackground(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer renderer_;
    QColor background_;
};

} // namespace daimo::gui
