// The floor Qt sets: a bare main window with an MDI area and daimo's menu bar, nothing else
// (no pages, fonts, pictures or drawings). Takes the same --exit-after-first-paint hook.
#include "app/menu.h"
#include "gui/firstpaint.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QMdiArea);
    for (const daimo::MenuBarEntry& head : daimo::menuBar()) {
        if (head.form) {
            window.menuBar()->addAction(QString::fromUtf8(head.caption));
            continue;
        }
        QMenu* menu = window.menuBar()->addMenu(QString::fromUtf8(head.caption));
        for (const daimo::MenuEntry& entry : head.entries)
            menu->addAction(QString::fromUtf8(entry.caption));
    }
    window.resize(777, 636);
    if (daimo::gui::exitAfterFirstPaintArg(QApplication::arguments()))
        new daimo::gui::AfterFirstPaint(&window, daimo::gui::reportFirstPaintAndQuit);
    window.show();
    return QApplication::exec();
}
