// daimo-render-drawings: renders every page drawing once, at build time, at the size its page
// gives it, so the program paints a finished picture instead of laying out the SVG's text.
//
//   daimo-render-drawings SVG_DIR SYMBOL_FONT OUT_DIR
//
// Writes OUT_DIR/<file>@<w>x<h> (premultiplied ARGB, rows of 4 w bytes, no header) for each
// drawing and OUT_DIR/rendered.qrc listing them under the prefix /rendered. Rendered with Qt
// SVG on a transparent picture with the program's application font, as the program would.
#include "app/menu.h"
#include "gui/fonts.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QTextStream>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 4) {
        err << "usage: daimo-render-drawings SVG_DIR SYMBOL_FONT OUT_DIR\n";
        return 2;
    }
    const QDir svgDir(QString::fromLocal8Bit(argv[1]));
    const QString outPath = QString::fromLocal8Bit(argv[3]);
    QDir().mkpath(outPath);
    const QDir out(outPath);
    QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[2]));
    QGuiApplication::setFont(daimo::gui::normalFont());

    QString qrc = "<RCC><qresource prefix=\"/rendered\">\n";
    QSet<QString> done;
    for (const daimo::PageInfo& info : daimo::pageTable()) {
        const auto page = daimo::createPage(info.form);
        for (const auto& c : page->controls()) {
            if (c->kind() != daimo::Kind::Picture) continue;
            const auto& picture = static_cast<const daimo::Picture&>(*c);
            const int w = picture.width(), h = picture.height();
            if (picture.blank() || w <= 0 || h <= 0) continue;
            const QString file = QString::fromStdString(picture.resource());
            const QString name = QString("%1@%2x%3").arg(file).arg(w).arg(h);
            if (done.contains(name)) continue;
            done.insert(name);

            QSvgRenderer renderer(svgDir.filePath(file));
            if (!renderer.isValid()) {
                err << "cannot read " << svgDir.filePath(file) << "\n";
                return 1;
            }
            QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            {
                QPainter painter(&image);
                renderer.render(&painter, QRectF(0, 0, w, h));
            }
            QFile raw(out.filePath(name));
            if (!raw.open(QIODevice::WriteOnly) ||
                raw.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) !=
                    image.sizeInBytes()) {
                err << "cannot write " << raw.fileName() << "\n";
                return 1;
            }
            qrc += QString("  <file alias=\"%1\">%2</file>\n").arg(name, raw.fileName());
        }
    }
    qrc += "</qresource></RCC>\n";
    QFile list(out.filePath("rendered.qrc"));
    if (!list.open(QIODevice::WriteOnly | QIODevice::Text) || list.write(qrc.toUtf8()) < 0) {
        err << "cannot write " << list.fileName() << "\n";
        return 1;
    }
    return 0;
}
