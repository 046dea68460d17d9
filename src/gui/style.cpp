#include "gui/style.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include <QApplication>
#include <QComboBox>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLineEdit>
#include <QPaintEngine>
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

// A palette by its colours, so that widgets that look alike (each page sets its fields'
// palettes of its own) share their pictures; a palette with a patterned brush stays apart.
QString paletteText(const QPalette& palette) {
    static QHash<qint64, QString> known;
    const qint64 id = palette.cacheKey();
    auto it = known.constFind(id);
    if (it != known.constEnd()) return *it;
    QString text;
    bool solid = true;
    for (int g = QPalette::Active; g <= QPalette::Inactive && solid; ++g)
        for (int r = 0; r < QPalette::NColorRoles && solid; ++r) {
            const QBrush& b = palette.brush(QPalette::ColorGroup(g), QPalette::ColorRole(r));
            solid = b.style() == Qt::SolidPattern || b.style() == Qt::NoBrush;
            quint64 v = (quint64(b.style()) << 48) ^ quint64(b.color().rgba());
            for (int i = 0; i < 4; ++i, v >>= 16) text += QChar(ushort(v & 0xFFFF));
        }
    if (!solid) text = QString("#%1").arg(id);
    if (known.size() > 4096) known.clear(); // palettes come and go with widgets
    known.insert(id, text);
    return text;
}

// What every key holds: the part, size, pixel ratio, state, palette and direction.
Key baseKey(const char* part, const QStyleOption& option, qreal ratio) {
    Key key(part);
    key << option.rect.width() << option.rect.height() << qRound(ratio * 100)
        << qint64(option.state) << paletteText(option.palette) << qint64(option.direction);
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

// Bytes of text shots: the captions of several pages.
constexpr qsizetype shotBudget = 3 << 20;

// The raster image a painter puts its pixels on, when that can be read back: a painter that
// only moves by whole pixels, draws over, fully opaque, at pixel ratio 1.
QImage* rasterTarget(QPainter* painter) {
    QPaintEngine* engine = painter->paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster) return nullptr;
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image) return nullptr;
    auto* image = static_cast<QImage*>(device);
    if (image->format() != QImage::Format_RGB32 &&
        image->format() != QImage::Format_ARGB32_Premultiplied)
        return nullptr;
    const QTransform t = painter->deviceTransform();
    if (t.type() > QTransform::TxTranslate || t.dx() != qRound(t.dx()) ||
        t.dy() != qRound(t.dy()) || image->devicePixelRatio() != 1 || painter->opacity() != 1 ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    return image;
}

QPoint deviceOffset(QPainter* painter) {
    const QTransform t = painter->deviceTransform();
    return QPoint(qRound(t.dx()), qRound(t.dy()));
}

// What a painter may still change on its image: the part the engine is told to paint (a widget
// without the opaque children that paint themselves later) within the painter's own clip.
QRegion paintable(QPainter* painter, const QImage& image) {
    QRegion region(image.rect());
    const QRegion system = painter->paintEngine()->systemClip();
    if (!system.isEmpty()) region &= system;
    if (painter->hasClipping()) region &= painter->clipRegion().translated(deviceOffset(painter));
    return region;
}

// The one value of every pixel of the image in region, if they are all alike (nothing when
// the region is empty).
std::optional<QRgb> oneColour(const QImage& image, const QRegion& region) {
    std::optional<QRgb> colour;
    std::vector<QRgb> row;
    for (const QRect& r : region) {
        const QRect in = r & image.rect();
        if (in.isEmpty()) continue;
        if (!colour)
            colour = reinterpret_cast<const QRgb*>(image.constScanLine(in.top()))[in.left()];
        if (row.size() < size_t(in.width())) row.assign(size_t(in.width()), *colour);
        for (int y = in.top(); y <= in.bottom(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y)) + in.left();
            if (std::memcmp(line, row.data(), size_t(in.width()) * sizeof(QRgb)) != 0)
                return std::nullopt;
        }
    }
    return colour;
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
    QColor fill = kept->colour;
    if (fill.alpha() != 255 && !in.isEmpty())
        if (QImage* image = rasterTarget(painter))
            if (const auto backdrop =
                    oneColour(*image, paintable(painter, *image) &
                                          in.translated(at + deviceOffset(painter)))) {
                const QRgb over = blended(fill, *backdrop, image->format());
                if (qAlpha(over) == 255) fill = QColor::fromRgb(over);
            }
    for (int y = in.top(); !in.isEmpty() && y <= in.bottom(); y += fillBand)
        painter->fillRect(
            QRect(in.left(), y, in.width(), std::min(fillBand, in.bottom() + 1 - y)).translated(at),
            fill);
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
    // them, which QLabel asks for, changes nothing; a text not to be clipped, like a menu bar
    // title, is simply drawn whole.)
    constexpr int special = Qt::TextWordWrap | Qt::TextWrapAnywhere | Qt::TextJustificationForced |
                            Qt::AlignJustify | Qt::TextIncludeTrailingSpaces;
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
    Laid* laid = nullptr;
    for (Laid& l : forText)
        if (l.font == font) laid = &l;
    if (!laid) {
        if (laidCount_ > 4000) { // a bound for programs that show ever new texts
            laidOut_.clear();
            laidCount_ = 0;
            shotBytes_ = 0;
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
        // The glyphs' own boxes, and the line's, with a pixel round them for smoothing.
        QRectF ink;
        if (line.isValid()) ink = line.naturalTextRect();
        for (const QGlyphRun& run : made->glyphRuns()) ink |= run.boundingRect();
        QVector<Laid>& list = laidOut_[text];
        list.append({font, std::move(made), ink.adjusted(-2, -2, 2, 2), {}});
        laid = &list.back();
        ++laidCount_;
    }
    QTextLayout* layout = laid->layout.get();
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
    const bool clip = !(flags & Qt::TextDontClip) && !QRectF(rect).contains(bounds);
    const QPointF origin(rect.x() + xoff, rect.y() + yoff);
    if (!drawShot(painter, *laid, origin, clip ? &rect : nullptr)) {
        if (clip) {
            painter->save();
            painter->setClipRect(rect, Qt::IntersectClip);
        }
        layout->draw(painter, origin);
        if (clip) painter->restore();
    }
    if (textRole != QPalette::NoRole) painter->setPen(savedPen);
}

bool PictureStyle::drawShot(QPainter* painter, Laid& laid, QPointF origin,
                            const QRect* clip) const {
    QImage* image = rasterTarget(painter);
    const QPen pen = painter->pen();
    if (!image || pen.brush().style() != Qt::SolidPattern || laid.ink.isEmpty()) return false;
    const QPoint offset = deviceOffset(painter);
    const QPointF at = origin + offset; // on the device
    QRect area = laid.ink.translated(at).toAlignedRect();
    if (clip) area &= clip->translated(offset);
    area &= image->rect();
    const QRegion open = paintable(painter, *image) & area;
    if (open.isEmpty()) return true; // nothing of it can change
    const auto backdrop = oneColour(*image, open);
    if (!backdrop) return false;

    const QRgb penColour = pen.color().rgba();
    const QPointF inShot = at - area.topLeft();
    const QRect clipInShot = clip ? clip->translated(offset - area.topLeft()) : QRect();
    const Shot* found = nullptr;
    for (const Shot& s : laid.shots)
        if (s.pen == penColour && s.backdrop == *backdrop && s.format == image->format() &&
            s.origin == inShot && s.clip == clipInShot && s.image.size() == area.size()) {
            found = &s;
            break;
        }
    if (!found) {
        const qsizetype bytes = qsizetype(area.width()) * area.height() * 4;
        if (shotBytes_ + bytes > shotBudget) {
            for (auto& list : laidOut_)
                for (Laid& l : list) l.shots.clear();
            shotBytes_ = 0;
        }
        Shot shot{penColour, *backdrop,  image->format(),
                  inShot,    clipInShot, QImage(area.size(), image->format())};
        shot.image.fill(*backdrop);
        {
            QPainter p(&shot.image);
            p.setRenderHints(painter->renderHints());
            p.setPen(pen);
            if (clip) p.setClipRect(clipInShot);
            laid.layout->draw(&p, inShot);
        }
        shotBytes_ += bytes;
        laid.shots.push_back(std::move(shot));
        found = &laid.shots.back();
    }
    painter->save();
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->drawImage(area.topLeft() - offset, found->image);
    painter->restore();
    return true;
}

QRgb PictureStyle::blended(QColor colour, QRgb backdrop, QImage::Format format) const {
    const auto key = std::make_tuple(colour.rgba64(), backdrop, format);
    for (const auto& [k, v] : blends_)
        if (k == key) return v;
    // A row long enough to take the raster engine's span path, as a real fill does.
    QImage row(64, 1, format);
    row.fill(backdrop);
    {
        QPainter p(&row);
        p.fillRect(row.rect(), colour);
    }
    const QRgb result = reinterpret_cast<const QRgb*>(row.constScanLine(0))[32];
    if (blends_.size() > 64) blends_.clear();
    blends_.push_back({key, result});
    return result;
}

void usePictureStyle() {
    QStyle* current = QApplication::style();
    if (dynamic_cast<PictureStyle*>(current)) return;
    // A fresh instance of the same style underneath: the application owns the current one.
    if (QStyle* base = QStyleFactory::create(current->name()))
        QApplication::setStyle(new PictureStyle(base));
}

} // namespace daimo::gui
