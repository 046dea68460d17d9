#pragma once
// The generic page renderer: builds widgets from a page's declared layout and keeps them and
// the page model in step (model -> widgets after every event, widgets -> model as the user
// types, clicks and moves the focus). Key rules and leave-field checks run here too.
//
// Layout: a column stacks its items, a row lines them up from the left, a framed column is a
// group box, and a stack puts its items in one place, the later ones on top, sized to the
// largest of them. The report box (with a blank panel stacked over it) leaves the inputs for a
// pane of its own in a splitter: below the inputs, or beside them when the page is wide enough
// for both; the pane takes whatever room the inputs leave, and at least reportLines lines
// while the inputs scroll in their own pane above it. A position the user drags the splitter
// to is kept through later resizes, as far as the room allows. With room to spare the drawings
// grow, in steps, up to twice their size. A control hidden by the page keeps its place, so that
// showing and hiding alternatives moves nothing else.
#include "app/page.h"

#include <QHash>
#include <QWidget>

#include <functional>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

class QKeyEvent;
class QLayout;
class QScrollArea;
class QSplitter;
class QTimer;

namespace daimo::gui {

class Drawing;

// The report lines a page shows below its inputs at the least (first-start size included).
constexpr int reportLines = 12;

// The key press as the key rules see it: a character code (Enter 13, Backspace 8, Ctrl+V 22 ...),
// or nothing for a key that types no character (arrows, Delete, Tab, function keys).
std::optional<char32_t> keyCode(const QKeyEvent& event);

class PageView : public QWidget {
    Q_OBJECT
public:
    explicit PageView(Page& page, QWidget* parent = nullptr);
    ~PageView() override;

    Page& page() const { return page_; }
    QWidget* widgetOf(const Control* control) const;
    QWidget* widgetOf(std::string_view name) const;
    // The control whose widget is widget or holds it (a combo box's line edit, say).
    Control* controlOf(const QWidget* widget) const;

    // Pushes every control's state to its widget where it changed since the last push.
    void sync();
    // Runs a model event, then syncs and moves the widget focus if the event moved the model's.
    // A leave-field check still pending runs first; when it shows a message, the event is lost
    // to the message box, as a click is.
    void dispatch(const std::function<void()>& event);
    // Gives the model the text of a long report box typed in since it last took it (a short one
    // takes every key at once). Events, leave checks and the page's focus leaving the box do
    // this themselves, and so does a pause in typing; a reader of the page from outside, such
    // as the book, calls it first.
    void commitTyping();
    // Gives the widget focus to the model's focus control.
    void applyFocus(Qt::FocusReason reason = Qt::OtherFocusReason, bool checkLeave = false);

    // The splitter between the inputs and the report pane; null on a page without a report.
    QSplitter* splitter() const { return split_; }
    // The inputs' own scroll area in the splitter; null on a page without a report.
    QScrollArea* inputsArea() const { return inputsScroll_; }
    // The drawings' size against the one the page gives them (1 up to 2).
    double drawingScale() const { return scale_; }

signals:
    // The results went stale (an input changed since they were computed) or fresh again.
    void staleChanged(bool stale);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Binding {
        Control* control = nullptr;
        QWidget* widget = nullptr;
        ControlState shown; // what the widget shows, as last pushed or typed
        bool pushed = false;
    };
    struct Built {
        QWidget* widget = nullptr;
        QLayout* layout = nullptr;
    };

    Built build(const Node& node, QWidget* parent);
    void addTo(QLayout* layout, const Node& child, QWidget* parent);
    QWidget* createWidget(Control& control, QWidget* parent);
    void bind(Control& control, QWidget* widget);
    Binding* bindingOf(const Control* control);
    void push(Binding& binding);
    void pasted(Control& control, std::string text);
    bool keyPress(TextBox& box, QWidget* widget, QKeyEvent* event);
    bool inputMethod(TextBox& box, QWidget* widget, QEvent* event);
    void insertTyped(QWidget* widget, char32_t key);
    void typedLater(TextBox& box);
    void leaveLater(TextBox& box);
    bool runPendingLeaves();
    void placeReport();
    static bool written(const Binding& binding);
    void showStale();
    void fitToRoom();
    void setDrawingScale(double scale);
    QSize inputsNeed() const;
    void sizePanes();
    int reportExtent(int lines) const;

    Page& page_;
    std::vector<Binding> bindings_;
    std::unordered_map<const Control*, std::size_t> byControl_;
    QHash<const QWidget*, std::size_t> byWidget_;
    std::vector<TextBox*> pendingLeaves_;
    std::vector<TextBox*> pendingTexts_; // long report boxes typed in, the model not told yet
    QTimer* typingPause_ = nullptr;
    QMetaObject::Connection focusTracking_;
    bool programFocus_ = false; // a focus move of ours: no leave-field check
    QSplitter* split_ = nullptr;
    QWidget* inputs_ = nullptr; // what holds the inputs: the splitter's first pane, or this
    QLayout* pane_ = nullptr;   // the report pane's layout
    QScrollArea* inputsScroll_ = nullptr;
    bool reportPlaced_ = false;
    bool staleShown_ = false;
    struct Sized {
        Drawing* drawing;
        QSize size; // as the page gives it
    };
    std::vector<Sized> drawings_;
    double scale_ = 1;
    QSize room_;      // the room the page was last fitted to
    int chosen_ = -1; // the inputs' height the user dragged the splitter to; -1 none
    bool fitting_ = false;
};

} // namespace daimo::gui
