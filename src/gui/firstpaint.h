#pragma once
// Timing hook for start-up measurements, shared by daimo and the bench baseline (header only,
// Qt Widgets only, so the baseline links nothing else of ours).
//
//   --exit-after-first-paint        once the main window's first paint has been processed,
//                                   print "first paint" on standard output and quit;
//   --exit-after-first-paint=FORM   the same, but first choose FORM's menu entry and wait for
//                                   the page's first paint (so every page exists by then);
//   --exit-after-first-paint=F1,F2,…  the same for each form in turn, each after the page
//                                   before it has painted (every one of them shown once).
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <optional>
#include <utility>

namespace daimo::gui {

inline constexpr char exitAfterFirstPaintFlag[] = "--exit-after-first-paint";

// Nothing without the flag; an empty text for the bare flag; otherwise the form after "=".
inline std::optional<QString> exitAfterFirstPaintArg(const QStringList& args) {
    const QString flag = exitAfterFirstPaintFlag;
    for (const QString& a : args) {
        if (a == flag) return QString();
        if (a.startsWith(flag + "=")) return a.mid(flag.size() + 1);
    }
    return std::nullopt;
}

// Runs then() once, right after the first paint event of widget or of anything inside it has
// been processed (the queued call comes after the whole repaint that delivered it, the rest of
// the window and the flush included). Inside counts: a window covered by opaque children gets
// no paint event of its own.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget* widget, std::function<void()> then)
        : QObject(widget), widget_(widget), then_(std::move(then)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !then_ || !widget_ || !watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        if (w == widget_ || widget_->isAncestorOf(w)) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, this, std::exchange(then_, nullptr));
        }
        return false;
    }

private:
    QPointer<QWidget> widget_;
    std::function<void()> then_;
};

// Says so on standard output and ends the event loop.
inline void reportFirstPaintAndQuit() {
    std::fputs("first paint\n", stdout);
    std::fflush(stdout);
    QCoreApplication::quit();
}

} // namespace daimo::gui
