#pragma once
// An explanatory drawing: an SVG resource painted at the control's fixed size.
//
// The pages' drawings are rendered at build time at the sizes the pages give them (the
// resource daimo_rendered, made by src/gui/prerender); a drawing paints that picture. Any
// other size or pixel ratio renders the SVG when first painted. Either way the picture is kept
// in the pixmap cache (by file, size, background and pixel ratio) for later paints and for a
// page made again after a close.
#include <QColor>
#include <QImage>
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
    QString file_;
    QColor background_;
};

// The build-time picture of file at size (premultiplied ARGB); null when there is none.
QImage renderedDrawing(const QString& file, QSize size);

} // namespace daimo::gui
