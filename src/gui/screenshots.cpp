#include "gui/screenshots.h"

#include "gui/mainwindow.h"
#include "gui/pageview.h"
#include "gui/pagewindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextStream>
#include <QTimer>

namespace daimo::gui {

namespace {

void settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int saveScreenshots(MainWindow& window, const QString& dir, QSize size) {
    QTextStream err(stderr);
    QTextStream out(stdout);
    QDir().mkpath(dir);
    if (size.isValid()) {
        // An outer size, as the window's first size is: without the frame, once it is on.
        settle(50);
        window.resize(size - (window.frameGeometry().size() - window.geometry().size()));
        settle(50);
    }

    // Message boxes are answered at once, and named on stderr.
    QString current;
    QTimer closer;
    closer.setInterval(50);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            err << current << ": message \"" << box->text() << "\" (" << box->windowTitle()
                << ")\n";
        modal->close();
    });
    closer.start();

    int failures = 0;
    for (const PageInfo& info : pageTable()) {
        current = info.form;
        window.showPage(current);
        settle(50);
        PageWindow* page = window.pageWindow(current);
        if (!page) continue;
        const Control* command = page->page().find("Command1");
        if (command && command->kind() == Kind::Button && command->visible() && command->enabled())
            if (auto* button = qobject_cast<QAbstractButton*>(page->view().widgetOf(command))) {
                button->click();
                settle(50);
            }
        const QScrollArea* scroll = page->scrollArea();
        const QSize least = page->view().minimumSizeHint();
        const QSize area = scroll->viewport()->size();
        const bool scrolls = scroll->horizontalScrollBar()->maximum() > 0 ||
                             scroll->verticalScrollBar()->maximum() > 0;
        out << current << ": page " << least.width() << "x" << least.height() << " in "
            << area.width() << "x" << area.height() << (scrolls ? " (scrolls)" : "") << "\n";
        out.flush();
        const QString file = QDir(dir).filePath(current + ".png");
        if (!window.grab().save(file)) {
            err << "cannot write " << file << "\n";
            ++failures;
        }
        page->view().grab().save(QDir(dir).filePath(current + "_page.png"));
        // And once an input has changed after the calculation: the results go stale.
        if (!page->page().calculated()) continue;
        for (const auto& c : page->page().controls()) {
            if (c->kind() != Kind::Text || !c->visible() || !c->enabled()) continue;
            const auto& box = static_cast<const TextBox&>(*c);
            if (box.writtenByCalculation() || box.isInternal() || box.locked()) continue;
            auto* edit = qobject_cast<QLineEdit*>(page->view().widgetOf(c.get()));
            if (!edit) continue;
            const QString was = edit->text();
            edit->setText(was + "1");
            settle(50);
            window.grab().save(QDir(dir).filePath(current + "_stale.png"));
            edit->setText(was);
            break;
        }
    }
    return failures;
}

} // namespace daimo::gui
