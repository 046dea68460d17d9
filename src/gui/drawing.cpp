#include "gui/drawing.h"

#include <QFile>
#include <QPainter>

namespace daimo::gui {

Drawing::Drawing(const QString& file, int width, int height, QWidget* parent) : QWidget(parent) {
    const QString path = ":/drawings/" + file;
    if (QFile::exists(path)) renderer_.load(path);
    QSize size(width, height);
    if (size.width() <= 0 || size.height() <= 0) {
        const QSize natural = renderer_.isValid() ? renderer_.defaultSize() : QSize(100, 100);
        if (size.width() <= 0) size.setWidth(natural.width());
        if (size.height() <= 0) size.setHeight(natural.height());
    }
    setFixedSize(size);
}

void Drawing::setBackground(const QColor& color) {
    background_ = color;
    update();
}

void Drawing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (background_.isValid()) painter.fillRect(rect(), background_);
    if (renderer_.isValid()) renderer_.render(&painter, QRectF(rect()));
}

} // namespace daimo::gui
