// daimo: the desktop program. `daimo --screenshots DIR [--size WxH]` saves a picture of every
// page instead, with the main window at that size;
// `--exit-after-first-paint[=FORM]` is the start-up timing hook (gui/firstpaint.h).
#include "gui/application.h"
#include "gui/firstpaint.h"
#include "gui/mainwindow.h"
#include "gui/pagewindow.h"
#include "gui/screenshots.h"

#include <QApplication>
#include <QFileInfo>
#include <QTextStream>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstring>

#ifndef DAIMO_VERSION
#define DAIMO_VERSION "4.0"
#endif

namespace {

// Chooses forms[i] as its menu entry does and, once its page has painted, the next one; after
// the last, says so and quits.
void showInTurn(daimo::gui::MainWindow& window, const QStringList& forms, int i) {
    if (i >= forms.size()) return daimo::gui::reportFirstPaintAndQuit();
    window.showPage(forms[i]);
    QWidget* page = window.pageWindow(forms[i]);
    if (!page) return daimo::gui::reportFirstPaintAndQuit();
    new daimo::gui::AfterFirstPaint(page,
                                    [&window, forms, i] { showInTurn(window, forms, i + 1); });
}

} // namespace

int main(int argc, char** argv) {
    // A file size limit makes a save fail with its message, not end the program with the
    // user's work in it.
    std::signal(SIGXFSZ, SIG_IGN);
    // Answered before any window or display is opened.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("岱墨 daimo %s\n", DAIMO_VERSION);
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("用法：daimo [选项]\n"
                        "岱墨：钢筋混凝土结构设计计算工具箱。\n"
                        "\n"
                        "  --help                        显示本帮助并退出\n"
                        "  --version                     显示版本并退出\n"
                        "  --screenshots 目录 [--size 宽x高]\n"
                        "                                把每一页的画面存为 PNG 后退出\n"
                        "\n"
                        "不显示窗口的计算见 daimo-cli --help。\n");
            return 0;
        }
    }
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Daimo");
    QApplication::setApplicationName("daimo");
    daimo::gui::initResources();
    daimo::gui::startLoadingPictures(); // decoded meanwhile
    daimo::gui::loadFonts();
    daimo::gui::loadTranslations();

    daimo::gui::MainWindow window;
    const QStringList args = QApplication::arguments();
    if (const std::optional<QString> form = daimo::gui::exitAfterFirstPaintArg(args)) {
        using daimo::gui::AfterFirstPaint;
        new AfterFirstPaint(&window, [&window, forms = form->split(',', Qt::SkipEmptyParts)] {
            showInTurn(window, forms, 0);
        });
    }
    window.show();

    const qsizetype shots = args.indexOf("--screenshots");
    if (shots >= 0) {
        QSize size;
        const qsizetype sized = args.indexOf("--size");
        if (sized >= 0 && sized + 1 < args.size()) {
            const QStringList wh = args.at(sized + 1).split('x');
            bool okW = false, okH = false;
            if (wh.size() == 2) size = QSize(wh[0].toInt(&okW), wh[1].toInt(&okH));
            if (!okW || !okH || size.width() <= 0 || size.height() <= 0) size = QSize();
        }
        if (shots + 1 >= args.size() || (sized >= 0 && !size.isValid())) {
            QTextStream(stderr) << "usage: daimo --screenshots DIR [--size WxH]\n";
            return 2;
        }
        return daimo::gui::saveScreenshots(window, args.at(shots + 1), size) == 0 ? 0 : 1;
    }
    // A project given on the command line opens once the window is up; a file that is refused
    // says why over the empty window.
    if (const QString file = daimo::gui::projectArgument(args); !file.isEmpty())
        QTimer::singleShot(0, &window, [&window, path = QFileInfo(file).absoluteFilePath()] {
            window.openProject(path);
        });
    return QApplication::exec();
}
