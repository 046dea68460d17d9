#include "gui/drawing.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QResource>
#include <QSvgRenderer>

static void initRenderedDrawings() {
    // Outside any namespace: the macro declares the resource initialiser.
    Q_INIT_RESOURCE(daimo_rendered);
}

namespace daimo::gui {

namespace {

const QSize fallbackSize(100, 100);

QString svgPath(const QString& file) {
    return ":/drawings/" + file;
}

} // namespace

QImage renderedDrawing(const QString& file, QSize size) {
    static const bool registered = (initRenderedDrawings(), true);
    (void)registered;
    const QResource resource(
        QStringLiteral(":/rendered/%1@%2x%3").arg(file).arg(size.width()).arg(size.height()));
    if (!resource.isValid()) return {};
    auto* bytes = new QByteArray(resource.uncompressedData());
    if (bytes->size() != qsizetype(size.width()) * size.height() * 4) {
        delete bytes;
        return {};
    }
    // The image reads the bytes in place and lets them go with its last copy.
    return QImage(
        reinterpret_cast<const uchar*>(bytes->constData()), size.width(), size.height(),
        size.width() * 4, QImage::Format_ARGB32_Premultiplied,
        [](void* b) { delete static_cast<QByteArray*>(b); }, bytes);
}

Drawing::Drawing(const QString& file, int width, int height, QWidget* parent)
    : QWidget(parent), file_(file) {
    QSize size(width, height);
    if (size.width() <= 0 || size.height() <= 0) {
        // Only a drawing without a given size needs the file now, for its natural size.
        QSvgRenderer renderer;
        const QString path = svgPath(file_);
        const bool valid = QFile::exists(path) && renderer.load(path);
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
                            .arg(file_)
                            .arg(width())
                            .arg(height())
                            .arg(background_.isValid() ? background_.name(QColor::HexArgb) : "-")
                            .arg(ratio);
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        const QImage rendered = ratio == 1 ? renderedDrawing(file_, size()) : QImage();
        if (!rendered.isNull() && !background_.isValid()) {
            picture = QPixmap::fromImage(rendered);
        } else {
            picture = QPixmap(size() * ratio);
            picture.setDevicePixelRatio(ratio);
            picture.fill(background_.isValid() ? background_ : QColor(Qt::transparent));
            QPainter p(&picture);
            if (!rendered.isNull()) {
                p.drawImage(0, 0, rendered);
            } else {
                QSvgRenderer renderer;
                const QString path = svgPath(file_);
                if (QFile::exists(path) && renderer.load(path)) renderer.render(&p, QRectF(rect()));
            }
        }
        QPixmapCache::insert(key, picture);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture);
}

} // namespace daimo::gui
