// daimo: the desktop program. `daimo --screenshots DIR` saves a picture of every page instead;
// `--exit-after-first-paint[=FORM]` is the start-up timing hook (gui/firstpaint.h).
#include "gui/application.h"
#include "gui/firstpaint.h"
#include "gui/mainwindow.h"
#include "gui/pagewindow.h"
#include "gui/screenshots.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    daimo::gui::initResources();
    daimo::gui::startLoadingPictures(); // decoded meanwhile
    daimo::gui::loadFonts();

    daimo::gui::MainWindow window;
    const QStringList args = QApplication::arguments();
    if (const std::optional<QString> form = daimo::gui::exitAfterFirstPaintArg(args)) {
        using daimo::gui::AfterFirstPaint;
        new AfterFirstPaint(&window, [&window, form = *form] {
            if (form.isEmpty()) return daimo::gui::reportFirstPaintAndQuit();
            window.showPage(form); // as its menu entry does
            if (QWidget* page = window.pageWindow(form))
                new AfterFirstPaint(page, daimo::gui::reportFirstPaintAndQuit);
            else
                daimo::gui::reportFirstPaintAndQuit();
        });
    }
    window.show();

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
