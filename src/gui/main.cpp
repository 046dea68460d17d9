// daimo: the desktop program. `daimo --screenshots DIR` saves a picture of every page instead.
#include "gui/application.h"
#include "gui/mainwindow.h"
#include "gui/screenshots.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    daimo::gui::initResources();
    daimo::gui::loadFonts();

    daimo::gui::MainWindow window;
    window.show();

    const QStringList args = QApplication::arguments();
    const qsizetype shots = args.indexOf("--screenshots");
    if (shots >= 0) {
        if (shots + 1 >= args.size()) {
            QTextStream(stderr) << "usage: daimo --screenshots DIR\n";
            return 2;
        }
        return daimo::gui::saveScreenshots(window, args.at(shots + 1)) == 0 ? 0 : 1;
    }
    return QApplication::exec();
}
