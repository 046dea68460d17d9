#include "gui/drawing.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace daimo::gui {

namespace {
const QSize fallbackSize(100, 100);
}

Drawing::Drawing(const QString& file, int width, int height, QWidget* parent)
    : QWidget(parent), path_(":/drawings/" + file) {
    QSize size(width, height);
    if (size.width() <= 0 || size.height() <= 0) {
        // Only a drawing without a given size needs the file now, for its natural size.
        QSvgRenderer renderer;
        const bool valid = QFile::exists(path_) && renderer.load(path_);
        const QSize natural = valid ? renderer.defaultSize() : fallbackSize;
        if (size.width() <= 0) size.setWidth(natural.width());
        if (size.height() <= 0) size.setHeight(natural.height());
    }
    setFixedSize(size);
}

void Drawing::setBackground(const QColor& color) {
    if (color == background_) return;
    background_ = color;
    update();
}

void Drawing::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    const QString key = QStringLiteral("daimo-drawing:%1:%2x%3:%4:%5")
                            .arg(path_)
                            .arg(width())
                            .arg(height())
                            .arg(background_.isValid() ? background_.name(QColor::HexArgb) : "-")
                            .arg(ratio);
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap(size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(background_.isValid() ? background_ : QColor(Qt::transparent));
        QSvgRenderer renderer;
        if (QFile::exists(path_) && renderer.load(path_)) {
            QPainter p(&picture);
            renderer.render(&p, QRectF(rect()));
        }
        QPixmapCache::insert(key, picture);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture);
}

} // namespace daimo::gui
