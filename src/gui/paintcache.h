#pragma once
// Group boxes and scroll bars that paint their stretched parts from a cached picture.
//
// Fusion draws a group box frame and a scroll bar as stretched pictures and gradients. On a
// frame or groove taller than about a hundred pixels the raster engine hands each of those
// fills to worker threads and waits for them, which costs more than the fill; a page has
// several of both, and all of them are painted whenever the page comes to the front. These
// widgets draw those parts once, with the same style calls as Qt's own paintEvent, into a
// picture kept in QPixmapCache, and paint the picture afterwards. Drawn over a transparent
// picture, the parts come out pixel for pixel as drawn in place. Text is not cached: over a
// transparent picture it would be blended without the gamma correction it gets in place, so
// the group box title is drawn in place each time.
//
// The key holds everything the look depends on (size, palette, font, state, window
// activation, the scroll bar's range and position), so any change draws anew; a hovered or
// held scroll bar paints the ordinary way. The first paint with a new key draws in place, as
// Qt does (drawing into a picture and then painting it costs about three times as much); the
// picture is made when the widget is painted again with the same key, which a page shown again
// always is.
#include <QGroupBox>
#include <QScrollBar>
#include <QString>

namespace daimo::gui {

class CachedGroupBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString lastKey_; // key of the last paint, drawn in place
};

class CachedScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString lastKey_;
};

} // namespace daimo::gui
