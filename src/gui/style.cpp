#include "gui/style.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

namespace daimo::gui {

namespace {

// What every key holds: the part, size, pixel ratio, state, palette and direction.
QString baseKey(const char* part, const QStyleOption& option, qreal ratio) {
    return QStringLiteral("daimo-style-%1:%2x%3@%4:s%5:p%6:%7")
        .arg(QLatin1String(part))
        .arg(option.rect.width())
        .arg(option.rect.height())
        .arg(ratio)
        .arg(uint(option.state))
        .arg(option.palette.cacheKey())
        .arg(option.direction == Qt::RightToLeft ? 'r' : 'l');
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

template <class Draw>
void PictureStyle::drawKept(const QString& key, const QStyleOption& option, QPainter* painter,
                            const QWidget* widget, Draw draw) const {
    const QRect rect = option.rect;
    // Kept pictures are for a painter that only moves (a widget's own paint); under any other
    // transform the part is drawn in place.
    const QTransform& transform = painter->worldTransform();
    const bool moveOnly = transform.type() <= QTransform::TxTranslate &&
                          transform.dx() == qRound(transform.dx()) &&
                          transform.dy() == qRound(transform.dy());
    QPixmap picture;
    if (rect.isEmpty() || !moveOnly ||
        (!QPixmapCache::find(key, &picture) && !seenOnce_.contains(key))) {
        if (!rect.isEmpty() && moveOnly) seenOnce_.insert(key);
        draw(painter, rect);
        return;
    }
    if (picture.isNull()) {
        const qreal ratio = painter->device()->devicePixelRatioF();
        picture = QPixmap(rect.size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        {
            QPainter p(&picture);
            if (widget) p.setFont(widget->font());
            draw(&p, QRect(QPoint(0, 0), rect.size()));
        }
        QPixmapCache::insert(key, picture);
        seenOnce_.remove(key);
    }
    // Drawn one to one, smoothing changes nothing, but with the hint set (as Fusion sets it) the
    // raster engine takes its general path, which splits the work across threads.
    const bool smooth = painter->testRenderHint(QPainter::SmoothPixmapTransform);
    if (smooth) painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawPixmap(rect.topLeft(), picture);
    if (smooth) painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
}

void PictureStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    const qreal ratio = painter->device()->devicePixelRatioF();
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (element == PE_PanelLineEdit && frame && plainLineEdit(widget)) {
        const QString key = baseKey("lineedit", *option, ratio) + QStringLiteral(":%1:%2:%3:%4")
                                                                      .arg(frame->lineWidth)
                                                                      .arg(frame->midLineWidth)
                                                                      .arg(int(frame->features))
                                                                      .arg(int(frame->frameShape));
        drawKept(key, *option, painter, widget, [&](QPainter* p, const QRect& r) {
            QStyleOptionFrame moved = *frame;
            moved.rect = r;
            QProxyStyle::drawPrimitive(element, &moved, p, widget);
        });
        return;
    }
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    if (element == PE_FrameGroupBox && frame && box) {
        // The frame leaves room for the title: the font's height and whether there is one.
        const QString key =
            baseKey("groupbox", *option, ratio) + QStringLiteral(":%1:%2:%3%4:%5")
                                                      .arg(frame->lineWidth)
                                                      .arg(int(frame->features))
                                                      .arg(box->title().isEmpty() ? 'e' : 't')
                                                      .arg(box->isCheckable() ? 'c' : 'n')
                                                      .arg(option->fontMetrics.height());
        drawKept(key, *option, painter, widget, [&](QPainter* p, const QRect& r) {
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
        const QString key = baseKey("scrollbar", *option, painter->device()->devicePixelRatioF()) +
                            QStringLiteral(":%1:%2:%3:%4:%5:%6:%7:%8")
                                .arg(int(bar->orientation))
                                .arg(bar->minimum)
                                .arg(bar->maximum)
                                .arg(bar->sliderPosition)
                                .arg(bar->pageStep)
                                .arg(bar->upsideDown ? 'u' : 'n')
                                .arg(int(bar->subControls))
                                .arg(int(bar->activeSubControls));
        drawKept(key, *option, painter, widget, [&](QPainter* p, const QRect& r) {
            QStyleOptionSlider moved = *bar;
            moved.rect = r;
            QProxyStyle::drawComplexControl(control, &moved, p, widget);
        });
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void usePictureStyle() {
    QStyle* current = QApplication::style();
    if (dynamic_cast<PictureStyle*>(current)) return;
    // A fresh instance of the same style underneath: the application owns the current one.
    if (QStyle* base = QStyleFactory::create(current->name()))
        QApplication::setStyle(new PictureStyle(base));
}

} // namespace daimo::gui
