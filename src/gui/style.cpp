#include "gui/style.h"

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTextLine>
#include <QWidget>
#include <QtMath>

namespace daimo::gui {

namespace {

// A cache key: the part's name and numbers written as raw 16-bit units (formatting them as
// text cost more than the paint they save on a small part).
class Key {
public:
    explicit Key(const char* part) {
        text_.reserve(48);
        text_ += QLatin1String(part);
    }
    Key& operator<<(qint64 value) {
        for (int i = 0; i < 4; ++i, value >>= 16) text_ += QChar(ushort(value & 0xFFFF));
        return *this;
    }
    Key& operator<<(const QString& s) {
        *this << s.size();
        text_ += s;
        return *this;
    }
    const QString& text() const { return text_; }

private:
    QString text_;
};

// What every key holds: the part, size, pixel ratio, state, palette and direction.
Key baseKey(const char* part, const QStyleOption& option, qreal ratio) {
    Key key(part);
    key << option.rect.width() << option.rect.height() << qRound(ratio * 100)
        << qint64(option.state) << option.palette.cacheKey() << qint64(option.direction);
    return key;
}

// A line edit of its own: inside a combo box or spin box the style draws it differently.
bool plainLineEdit(const QWidget* widget) {
    return widget && widget->metaObject() == &QLineEdit::staticMetaObject &&
           !qobject_cast<const QComboBox*>(widget->parentWidget());
}

} // namespace

QIcon PictureStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const {
    // An option may ask for a particular state or size; those are not kept.
    if (option) return QProxyStyle::standardIcon(icon, option, widget);
    const bool rightToLeft = widget ? widget->isRightToLeft() : QApplication::isRightToLeft();
    const int key = int(icon) * 2 + (rightToLeft ? 1 : 0);
    auto it = icons_.constFind(key);
    if (it != icons_.constEnd()) return *it;
    const QIcon made = QProxyStyle::standardIcon(icon, nullptr, widget);
    icons_.insert(key, made);
    return made;
}

namespace {

// Rows a solid fill may cover in one call: from about a hundred rows on, the raster engine
// splits a fill across threads and waits for them.
constexpr int fillBand = 64;

// Bytes of kept pictures: every part of a few pages, a little more than a page's drawings.
constexpr int keptBytes = 8 << 20;

QPixmap cut(const QImage& image, const QRect& part) {
    return part.isEmpty() ? QPixmap() : QPixmap::fromImage(image.copy(part));
}

qsizetype bytesOf(const QPixmap& p) {
    return qsizetype(p.width()) * p.height() * 4;
}

} // namespace

PictureStyle::PictureStyle(QStyle* base) : QProxyStyle(base) {
    kept_.setMaxCost(keptBytes);
}

PictureStyle::~PictureStyle() = default;

// The pieces a picture is kept in: only the rows and columns with anything in them (a group
// box frame leaves its title's rows empty), and, where the inside is all one colour (a group
// box's light tint, a line edit's base), only the border around it and that colour; the inside
// is then filled, which costs about what blending it would but keeps a big frame small.
PictureStyle::Kept* PictureStyle::keep(const QImage& image) const {
    auto* kept = new Kept;
    const int w = image.width(), h = image.height();
    auto at = [&](int x, int y) {
        return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
    };
    auto rowEmpty = [&](int y) {
        for (int x = 0; x < w; ++x)
            if (at(x, y)) return false;
        return true;
    };
    int top = 0, bottom = h - 1;
    while (top <= bottom && rowEmpty(top)) ++top;
    while (bottom >= top && rowEmpty(bottom)) --bottom;
    if (top > bottom) return kept;
    kept->used = QRect(0, top, w, bottom - top + 1);

    // One colour around the centre, as far as it goes along the centre row and column; a fill
    // takes the colour unpremultiplied, so only one that comes back exactly will do.
    const int cx = w / 2, cy = (top + bottom) / 2;
    const QRgb c = at(cx, cy);
    int x0 = cx, x1 = cx, y0 = cy, y1 = cy;
    while (x0 > 0 && at(x0 - 1, cy) == c) --x0;
    while (x1 < w - 1 && at(x1 + 1, cy) == c) ++x1;
    while (y0 > top && at(cx, y0 - 1) == c) --y0;
    while (y1 < bottom && at(cx, y1 + 1) == c) ++y1;
    bool uniform = qPremultiply(qUnpremultiply(c)) == c && x1 - x0 >= 16 && y1 - y0 >= 16;
    for (int y = y0; uniform && y <= y1; ++y)
        for (int x = x0; uniform && x <= x1; ++x) uniform = at(x, y) == c;
    if (!uniform) {
        kept->whole = cut(image, kept->used);
        return kept;
    }
    const QRect u = kept->used;
    kept->solid = QRect(QPoint(x0, y0), QPoint(x1, y1));
    kept->colour = QColor::fromRgba(qUnpremultiply(c));
    const QRect& in = kept->solid;
    kept->pieces[0] = {QRect(u.left(), u.top(), u.width(), in.top() - u.top()), {}};
    kept->pieces[1] = {QRect(u.left(), in.top(), in.left() - u.left(), in.height()), {}};
    kept->pieces[2] = {QRect(in.right() + 1, in.top(), u.right() - in.right(), in.height()), {}};
    kept->pieces[3] = {QRect(u.left(), in.bottom() + 1, u.width(), u.bottom() - in.bottom()), {}};
    for (auto& [rect, picture] : kept->pieces) picture = cut(image, rect);
    return kept;
}

template <class Draw>
void PictureStyle::drawKept(const QString& key, const QStyleOption& option, QPainter* painter,
                            const QWidget* widget, Draw draw) const {
    const QRect rect = option.rect;
    // Kept pictures are for a painter that only moves (a widget's own paint) on a device of
    // pixel ratio 1; otherwise the part is drawn in place.
    const QTransform& transform = painter->worldTransform();
    const bool moveOnly =
        transform.type() <= QTransform::TxTranslate && transform.dx() == qRound(transform.dx()) &&
        transform.dy() == qRound(transform.dy()) && painter->device()->devicePixelRatioF() == 1;
    Kept* kept = moveOnly ? kept_.object(key) : nullptr;
    if (!kept && (rect.isEmpty() || !moveOnly || !seenOnce_.contains(key))) {
        if (!rect.isEmpty() && moveOnly) seenOnce_.insert(key);
        draw(painter, rect);
        return;
    }
    if (!kept) {
        QImage image(rect.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            if (widget) p.setFont(widget->font());
            draw(&p, QRect(QPoint(0, 0), rect.size()));
        }
        kept = keep(image);
        qsizetype bytes = bytesOf(kept->whole) + 64;
        for (const auto& piece : kept->pieces) bytes += bytesOf(piece.second);
        seenOnce_.remove(key);
        if (!kept_.insert(key, kept, int(std::min<qsizetype>(bytes, keptBytes)))) {
            draw(painter, rect); // larger than the whole budget
            return;
        }
    }
    // Drawn one to one, smoothing changes nothing, but with the hint set (as Fusion sets it) the
    // raster engine takes its general path, which splits the work across threads.
    const bool smooth = painter->testRenderHint(QPainter::SmoothPixmapTransform);
    if (smooth) painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QPoint at = rect.topLeft();
    if (!kept->whole.isNull()) painter->drawPixmap(kept->used.topLeft() + at, kept->whole);
    for (const auto& [part, picture] : kept->pieces)
        if (!picture.isNull()) painter->drawPixmap(part.topLeft() + at, picture);
    const QRect& in = kept->solid;
    for (int y = in.top(); !in.isEmpty() && y <= in.bottom(); y += fillBand)
        painter->fillRect(
            QRect(in.left(), y, in.width(), std::min(fillBand, in.bottom() + 1 - y)).translated(at),
            kept->colour);
    if (smooth) painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
}

void PictureStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    const qreal ratio = painter->device()->devicePixelRatioF();
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (element == PE_PanelLineEdit && frame && plainLineEdit(widget)) {
        Key key = baseKey("lineedit", *option, ratio);
        key << frame->lineWidth << frame->midLineWidth << qint64(frame->features)
            << qint64(frame->frameShape);
        drawKept(key.text(), *option, painter, widget, [&](QPainter* p, const QRect& r) {
            QStyleOptionFrame moved = *frame;
            moved.rect = r;
            QProxyStyle::drawPrimitive(element, &moved, p, widget);
        });
        return;
    }
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    if (element == PE_FrameGroupBox && frame && box) {
        // The frame leaves room for the title: the font's height and whether there is one.
        Key key = baseKey("groupbox", *option, ratio);
        key << frame->lineWidth << qint64(frame->features) << box->title().isEmpty()
            << box->isCheckable() << option->fontMetrics.height();
        drawKept(key.text(), *option, painter, widget, [&](QPainter* p, const QRect& r) {
            QStyleOptionFrame moved = *frame;
            moved.rect = r;
            QProxyStyle::drawPrimitive(element, &moved, p, widget);
        });
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void PictureStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control == CC_ScrollBar && bar) {
        Key key = baseKey("scrollbar", *option, painter->device()->devicePixelRatioF());
        key << qint64(bar->orientation) << bar->minimum << bar->maximum << bar->sliderPosition
            << bar->pageStep << bar->upsideDown << qint64(bar->subControls)
            << qint64(bar->activeSubControls);
        drawKept(key.text(), *option, painter, widget, [&](QPainter* p, const QRect& r) {
            QStyleOptionSlider moved = *bar;
            moved.rect = r;
            QProxyStyle::drawComplexControl(control, &moved, p, widget);
        });
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void PictureStyle::drawItemText(QPainter* painter, const QRect& rect, int flags,
                                const QPalette& palette, bool enabled, const QString& text,
                                QPalette::ColorRole textRole) const {
    // What drawText would treat specially: several lines, tabs, mnemonics, wrapping and
    // justification; a disabled text, which a style may etch; and a right-to-left text, whose
    // right alignment leaves out its leading blanks. (Tabs are not in the text, so expanding
    // them, which QLabel asks for, changes nothing.)
    constexpr int special = Qt::TextWordWrap | Qt::TextWrapAnywhere | Qt::TextJustificationForced |
                            Qt::AlignJustify | Qt::TextDontClip | Qt::TextIncludeTrailingSpaces;
    const QTransform& transform = painter->worldTransform();
    if (!enabled || text.isEmpty() || (flags & special) ||
        transform.type() > QTransform::TxTranslate || text.contains(u'\n') ||
        text.contains(u'\t') || text.contains(u'&') || text.contains(QChar::LineSeparator) ||
        text.contains(QChar::ParagraphSeparator) || text.isRightToLeft() ||
        (flags & Qt::TextForceRightToLeft)) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }

    // The layout QPainter::drawText makes for one unwrapped line, kept per text and font.
    const QFont font = painter->font();
    QVector<Laid>& forText = laidOut_[text];
    QTextLayout* layout = nullptr;
    for (const Laid& l : forText)
        if (l.font == font) layout = l.layout.get();
    if (!layout) {
        if (laidCount_ > 4000) { // a bound for programs that show ever new texts
            laidOut_.clear();
            laidCount_ = 0;
        }
        auto made = std::make_shared<QTextLayout>(text, font, painter->device());
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        made->setTextOption(option);
        made->setCacheEnabled(true);
        made->beginLayout();
        QTextLine line = made->createLine();
        if (line.isValid()) {
            line.setLineWidth(0x01000000);
            line.setPosition(QPointF(0, qCeil(QFontMetricsF(font, painter->device()).leading())));
        }
        made->endLayout();
        layout = made.get();
        laidOut_[text].append({font, std::move(made)});
        ++laidCount_;
    }
    const QTextLine line = layout->lineAt(0);
    if (!line.isValid()) return;
    // drawText adds the line's own height, not QTextLine::height(), which rounds it up.
    const qreal height = line.y() + line.ascent() + line.descent();
    const qreal advance = line.horizontalAdvance();
    qreal xoff = 0, yoff = 0;
    if (flags & Qt::AlignBottom)
        yoff = rect.height() - height;
    else if (flags & Qt::AlignVCenter)
        yoff = (rect.height() - height) / 2;
    if (flags & Qt::AlignRight)
        xoff = rect.width() - advance;
    else if (flags & Qt::AlignHCenter)
        xoff = (rect.width() - advance) / 2;

    // drawItemText's pen, and drawText's clip to the rectangle when the text does not fit.
    const QPen savedPen = painter->pen();
    if (textRole != QPalette::NoRole)
        painter->setPen(QPen(palette.brush(textRole), savedPen.widthF()));
    // The bounds drawText clips by align the natural width, not the advance.
    const qreal width = line.naturalTextWidth();
    qreal boundsX = 0;
    if (flags & Qt::AlignRight)
        boundsX = rect.width() - width;
    else if (flags & Qt::AlignHCenter)
        boundsX = (rect.width() - width) / 2;
    const QRectF bounds(rect.x() + boundsX, rect.y() + yoff, width, height);
    const bool clip = !QRectF(rect).contains(bounds);
    if (clip) {
        painter->save();
        painter->setClipRect(rect, Qt::IntersectClip);
    }
    layout->draw(painter, QPointF(rect.x() + xoff, rect.y() + yoff));
    if (clip) painter->restore();
    if (textRole != QPalette::NoRole) painter->setPen(savedPen);
}

void usePictureStyle() {
    QStyle* current = QApplication::style();
    if (dynamic_cast<PictureStyle*>(current)) return;
    // A fresh instance of the same style underneath: the application owns the current one.
    if (QStyle* base = QStyleFactory::create(current->name()))
        QApplication::setStyle(new PictureStyle(base));
}

} // namespace daimo::gui
