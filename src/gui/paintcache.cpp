#include "gui/paintcache.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>

#include <functional>

namespace daimo::gui {

namespace {

// What every key holds: the kind, size, pixel ratio, palette, font, enabled and active state,
// layout direction and style.
QString baseKey(const QWidget& w, const char* kind) {
    return QStringLiteral("daimo-%1:%2x%3@%4:p%5:f%6:%7%8%9:%10")
        .arg(QLatin1String(kind))
        .arg(w.width())
        .arg(w.height())
        .arg(w.devicePixelRatioF())
        .arg(w.palette().cacheKey())
        .arg(w.font().key())
        .arg(w.isEnabled() ? 'e' : 'd')
        .arg(w.isActiveWindow() ? 'a' : 'i')
        .arg(w.layoutDirection() == Qt::RightToLeft ? 'r' : 'l')
        .arg(quintptr(w.style()));
}

// Paints the picture under key. Not cached: the first time with this key (lastKey differs)
// draws in place; the second time draws over a transparent picture and keeps it.
void paintCached(QWidget& widget, QPainter& painter, const QString& key, QString& lastKey,
                 const std::function<void(QPainter&)>& draw) {
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        if (key != lastKey) {
            lastKey = key;
            draw(painter);
            return;
        }
        const qreal ratio = widget.devicePixelRatioF();
        picture = QPixmap(widget.size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        {
            QPainter p(&picture);
            p.setFont(widget.font());
            draw(p);
        }
        QPixmapCache::insert(key, picture);
    }
    painter.drawPixmap(0, 0, picture);
}

} // namespace

void CachedGroupBox::paintEvent(QPaintEvent*) {
    // As QGroupBox::paintEvent, the frame from the picture and the title in place.
    QPainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QStyle::SubControls parts = option.subControls;
    if (parts & QStyle::SC_GroupBoxFrame) {
        // The frame leaves room for the title: its height and whether there is one.
        const QString key = baseKey(*this, "groupbox") + QStringLiteral(":%1%2")
                                                             .arg(title().isEmpty() ? 'e' : 't')
                                                             .arg(isCheckable() ? 'c' : 'n');
        QStyleOptionGroupBox frame = option;
        frame.subControls = QStyle::SC_GroupBoxFrame;
        paintCached(*this, painter, key, lastKey_, [&](QPainter& p) {
            style()->drawComplexControl(QStyle::CC_GroupBox, &frame, &p, this);
        });
    }
    option.subControls = parts & ~QStyle::SubControls(QStyle::SC_GroupBoxFrame);
    if (option.subControls)
        style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
}

void CachedScrollBar::paintEvent(QPaintEvent* event) {
    // Hover and a held slider light up parts the key does not name.
    if (underMouse() || isSliderDown()) {
        QScrollBar::paintEvent(event);
        return;
    }
    // As QScrollBar::paintEvent with nothing pressed or hovered.
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_None;
    const QString key = baseKey(*this, "scrollbar") + QStringLiteral(":%1:%2:%3:%4:%5:%6")
                                                          .arg(int(orientation()))
                                                          .arg(minimum())
                                                          .arg(maximum())
                                                          .arg(sliderPosition())
                                                          .arg(pageStep())
                                                          .arg(invertedAppearance() ? 'i' : 'n');
    QPainter painter(this);
    paintCached(*this, painter, key, lastKey_, [&](QPainter& p) {
        style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &p, this);
    });
}

} // namespace daimo::gui
