#pragma once
// The application style: the platform's own (Fusion here) under a proxy that keeps what it
// draws the same way again and again.
//
// Icons: every page window makes the icons of its window menu and title buttons, and the style
// loads and converts those pictures on every call; the first menu choice asked for them about
// a hundred times. Each icon is kept from its first answer.
//
// Pictures: Fusion draws line edit panels, group box frames and scroll bars as stretched
// pictures and gradients. On a frame or groove taller than about a hundred pixels the raster
// engine hands each of those fills to worker threads and waits for them, which costs more than
// the fill, and a page has dozens of such parts, all painted whenever it comes to the front.
// They are drawn by the base style into a transparent picture, kept (within a budget of its own)
// and painted from there. The key holds everything the part's look depends on (kind, size, state
// flags, palette, pixel ratio, direction, and for a scroll bar its range, position and active
// part), so any change draws anew. The first time a key is seen the part is drawn in place, as Qt
// does (drawing into a picture and painting that costs about three times as much); the picture
// is made the second time, which a page shown again always brings. A half-transparent edge
// blended once more from the picture may round one level apart. A picture's empty rows are
// not kept, and where its inside is one colour only the border is kept and the inside filled.
//
// Text: captions, titles and button texts reach the style's drawItemText, which hands them to
// QPainter::drawText, which shapes them anew on every paint; shaping was a fifth of bringing a
// page to the front. A single-line, enabled text is laid out once, exactly as drawText lays it
// out (same text options, line placement, alignment and clip), kept per text and font, and
// drawn from that layout with drawItemText's pen. Blending the glyphs onto the device (with
// gamma correction) was then the larger part of a page's paint. Over a transparent picture a
// text would lose that correction, so it is never kept that way; but where the device under
// the text is all one colour, as under a caption on its page or frame, the text is drawn once
// onto a picture of that colour in the device's own format, which gives the very pixels the
// device would get, and copied from there whenever the device shows that colour again.
//
// Tints: a group box's light tint over its page was blended anew on every paint, a frame the
// size of a page included. Where the device under the inside is one colour, the tinted colour
// is worked out once, as a fill would blend it, and filled.
#include <QCache>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QProxyStyle>
#include <QSet>
#include <QTextLayout>
#include <QVector>

#include <array>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace daimo::gui {

class PictureStyle : public QProxyStyle {
public:
    // Takes base over; the application style when null.
    explicit PictureStyle(QStyle* base = nullptr);
    ~PictureStyle() override;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                      bool enabled, const QString& text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;

private:
    // Draws with draw, which paints the part at option's rect, in place or from its picture.
    template <class Draw>
    void drawKept(const QString& key, const QStyleOption& option, QPainter* painter,
                  const QWidget* widget, Draw draw) const;

    // A text drawn once over one colour, as it came out on the device.
    struct Shot {
        QRgb pen = 0, backdrop = 0;
        QImage::Format format = QImage::Format_Invalid;
        QPointF origin; // of the text in the picture
        QRect clip;     // drawText's clip in the picture, or empty
        QImage image;
    };
    struct Laid {
        QFont font;
        std::shared_ptr<QTextLayout> layout;
        QRectF ink; // what the glyphs may cover, from the text's origin
        std::vector<Shot> shots;
    };
    // Draws the laid-out text at origin from a shot when the device under it is one colour.
    bool drawShot(QPainter* painter, Laid& laid, QPointF origin, const QRect* clip) const;
    // colour blended over backdrop as a fill on an image of format would leave it, kept.
    QRgb blended(QColor colour, QRgb backdrop, QImage::Format format) const;

    mutable QHash<int, QIcon> icons_;
    mutable QSet<QString> seenOnce_;
    // A kept picture: whole, or four pieces around a rectangle of one colour.
    struct Kept {
        QRect used;
        QPixmap whole;
        std::array<std::pair<QRect, QPixmap>, 4> pieces;
        QRect solid;
        QColor colour;
    };
    Kept* keep(const QImage& image) const;

    mutable QCache<QString, Kept> kept_;            // cost in bytes
    mutable QHash<QString, QVector<Laid>> laidOut_; // by text, then font
    mutable int laidCount_ = 0;
    mutable qsizetype shotBytes_ = 0;
    using BlendKey = std::tuple<QRgba64, QRgb, QImage::Format>;
    mutable std::vector<std::pair<BlendKey, QRgb>> blends_;
};

// Puts the application style under a PictureStyle, once.
void usePictureStyle();

} // namespace daimo::gui
