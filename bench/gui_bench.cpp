// The Qt side on the offscreen platform, with the real main window: the first menu choice (all
// nineteen pages come into being), a switch to a page already visited, a first visit after the
// first choice, and a click of each calculate button through the rendered page.
//
// Times are taken from the call to the moment the page's repaint has been processed. Run it with
// --benchmark_repetitions=N: each repetition is a few timed runs, and the median is what counts.
#include "cases.h"
#include "gui/application.h"
#include "gui/mainwindow.h"
#include "gui/pageview.h"
#include "gui/pagewindow.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <chrono>
#include <memory>

namespace {

using daimo::gui::MainWindow;
using Clock = std::chrono::steady_clock;

// Sees the first paint event of a widget or of any widget inside it.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget) : widget_(widget) { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    bool painted() const { return painted_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && widget_ && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w == widget_ || widget_->isAncestorOf(w)) painted_ = true;
        }
        return false;
    }

private:
    QPointer<QWidget> widget_;
    bool painted_ = false;
};

// Runs action, then processes events until a repaint of widget (or of part of it) has been
// handled. False when no paint came within two seconds.
template <class F> bool untilPainted(QWidget* widget, F&& action) {
    PaintWatch watch(widget);
    action();
    const QDeadlineTimer deadline(2000);
    while (!watch.painted() && !deadline.hasExpired()) QCoreApplication::processEvents();
    return watch.painted();
}

// Posted below the repaint requests' priority, so it arrives once they have been handled.
class Marker : public QObject {
public:
    Marker() { QCoreApplication::postEvent(this, new QEvent(QEvent::User), priority); }
    bool arrived() const { return arrived_; }

protected:
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        arrived_ = true;
        return true;
    }

private:
    static constexpr int priority = Qt::LowEventPriority - 1;
    bool arrived_ = false;
};

// Processes events until everything an event handler left queued, repaints included, is done
// (an update of a part scrolled out of view paints nothing).
void untilQuiet() {
    Marker marker;
    const QDeadlineTimer deadline(2000);
    while (!marker.arrived() && !deadline.hasExpired()) QCoreApplication::processEvents();
}

// Whatever is still queued (the deferred resize of a new main window, deferred deletes).
void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

std::unique_ptr<MainWindow> shownWindow() {
    auto window = std::make_unique<MainWindow>();
    untilPainted(window.get(), [&] { window->show(); });
    settle();
    return window;
}

// showPage, its page painted, and whatever that left queued done.
bool show(MainWindow& window, const QString& form) {
    window.showPage(form);
    QWidget* page = window.pageWindow(form);
    const bool painted = page && untilPainted(page, [] {});
    untilQuiet();
    return painted;
}

double seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// show, timed as the iteration's time.
void timedShow(benchmark::State& state, MainWindow& window, const QString& form) {
    const auto t0 = Clock::now();
    const bool ok = show(window, form);
    const auto t1 = Clock::now();
    if (!ok) state.SkipWithError("no paint");
    state.SetIterationTime(seconds(t0, t1));
}

// The page a switch comes from.
QString otherThan(const QString& form) {
    return form == "Form1" ? "Form2" : "Form1";
}

// showPage in a window that has no pages yet: creates all nineteen.
void firstChoice(benchmark::State& state, QString form) {
    for (auto _ : state) {
        auto window = shownWindow();
        timedShow(state, *window, form);
        window.reset();
        settle();
    }
}

// showPage of a page shown before, from another one.
void switchBack(benchmark::State& state, QString form) {
    auto window = shownWindow();
    const QString other = otherThan(form);
    show(*window, form);
    show(*window, other);
    for (auto _ : state) {
        timedShow(state, *window, form);
        show(*window, other);
    }
}

// The first showPage of a page that the first menu choice created hidden.
void firstVisit(benchmark::State& state, QString form) {
    const QString other = otherThan(form);
    for (auto _ : state) {
        auto window = shownWindow();
        show(*window, other);
        settle();
        timedShow(state, *window, form);
        window.reset();
        settle();
    }
}

// A click of the rendered button on the page as it was made: the handler and the push of the
// model to the widgets (painted: until the repaint it asked for has been processed as well). The
// page goes back to its defaults before every click, untimed, so each click writes every result.
void qtCalculate(benchmark::State& state, daimo::bench::Calculation calc, bool painted) {
    auto window = shownWindow();
    const QString form = QString::fromStdString(calc.form);
    show(*window, form);
    daimo::gui::PageWindow* page = window->pageWindow(form);
    auto* button = qobject_cast<QAbstractButton*>(page->view().widgetOf(calc.button));
    if (!button) {
        state.SkipWithError("no button");
        return;
    }
    const daimo::Page::Snapshot made = page->page().snapshot();
    for (auto _ : state) {
        page->page().restore(made);
        page->view().sync();
        settle();
        const auto t0 = Clock::now();
        button->click();
        if (painted) untilQuiet();
        const auto t1 = Clock::now();
        state.SetIterationTime(seconds(t0, t1));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    daimo::gui::initResources();
    daimo::gui::loadFonts();
    benchmark::AddCustomContext("qt", qVersion());
    // A message box would wait for a user: close any at once (the defaults show none).
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    closer.start(5);

    auto timed = [](benchmark::internal::Benchmark* b, int iterations) {
        b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(iterations);
    };
    for (const daimo::PageInfo& info : daimo::pageTable()) {
        const std::string form = info.form;
        timed(benchmark::RegisterBenchmark(("firstChoice/" + form).c_str(), firstChoice,
                                           QString(info.form)),
              1);
        timed(benchmark::RegisterBenchmark(("firstVisit/" + form).c_str(), firstVisit,
                                           QString(info.form)),
              1);
        timed(benchmark::RegisterBenchmark(("switch/" + form).c_str(), switchBack,
                                           QString(info.form)),
              5);
    }
    for (const daimo::bench::Calculation& c : daimo::bench::calculations()) {
        const std::string name = c.form + "/" + c.button;
        timed(benchmark::RegisterBenchmark(("qtCalc/" + name).c_str(), qtCalculate, c, false), 20);
        timed(benchmark::RegisterBenchmark(("qtCalcPainted/" + name).c_str(), qtCalculate, c, true),
              5);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
