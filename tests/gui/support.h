#pragma once
// Shared pieces of the Qt tests: a watch on modal dialogs and a main window that is shown
// and active, so focus and key events behave as for a user.
#include "gui/application.h"
#include "gui/mainwindow.h"
#include "gui/pageview.h"
#include "gui/pagewindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <memory>

// Every modal dialog is closed as soon as it shows. A test that expects message boxes says how
// many; each one is recorded (with what the page showed at that moment) and answered with OK.
// Any other one is an unexpected dialog: recorded, closed, and failed in cleanup().
class ModalWatch : public QObject {
public:
    struct Seen {
        QString title;
        QString text;
        QString informative; // the line under the text
        int width = 0;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int buttons = 0;
        bool modal = false;
        QWidget* parent = nullptr;
        QString probe; // the probe's answer while the box was open
    };

    ModalWatch() {
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, &ModalWatch::poll);
        timer_.start();
    }

    // The next n dialogs are expected; probe runs while each is open.
    void expect(int n, std::function<QString()> probe = {}) {
        expected_ += n;
        probe_ = std::move(probe);
    }
    // Dialogs from now on are unexpected again.
    void expectNoMore() { expected_ = 0; }
    const QList<Seen>& seen() const { return seen_; }
    const QStringList& unexpected() const { return unexpected_; }
    int pending() const { return expected_; }

private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        Seen s;
        s.modal = modal->isModal();
        s.parent = modal->parentWidget();
        s.title = modal->windowTitle();
        s.width = modal->width();
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box) {
            s.text = box->text();
            s.informative = box->informativeText();
            s.icon = box->icon();
            s.buttons = static_cast<int>(box->buttons().size());
        }
        if (expected_ > 0) {
            --expected_;
            if (probe_) s.probe = probe_();
            seen_.append(s);
        } else {
            unexpected_.append(s.title + ": " + s.text);
        }
        if (box)
            box->done(QMessageBox::Ok);
        else
            modal->close();
    }

    QTimer timer_;
    int expected_ = 0;
    std::function<QString()> probe_;
    QList<Seen> seen_;
    QStringList unexpected_;
};

inline void initGuiTests() {
    Q_INIT_RESOURCE(daimo_resources);
    daimo::gui::loadFonts();
    daimo::gui::loadTranslations();
}

// Shows the main window and waits until it is the active window.
inline bool showActive(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}
