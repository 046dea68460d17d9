#pragma once
// The toolkit-free page model: named controls with their state, a declared layout, handlers
// that read and write the controls, focus and tab order, and the message port.
#include "app/edition.h"
#include "app/errors.h"
#include "app/keys.h"
#include "app/notices.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace daimo {

class Page;

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb& o) const { return !(*this == o); }
};

namespace colors {
constexpr Rgb black{0, 0, 0};
constexpr Rgb white{255, 255, 255};
constexpr Rgb face{240, 240, 240};   // the window's face colour behind labels, frames, buttons
constexpr Rgb result{192, 255, 192}; // the light green of the fields a calculation writes
// The pages' palette.
constexpr Rgb red{255, 0, 0};
constexpr Rgb failRed{211, 0, 0}; // a verdict that fails
constexpr Rgb nearBlack{20, 0, 0};
constexpr Rgb green{0, 255, 0};
constexpr Rgb buttonGreen{0, 192, 0};
constexpr Rgb blue{0, 0, 255};
constexpr Rgb teal{0, 192, 192};
constexpr Rgb magenta{255, 0, 255};
constexpr Rgb yellow{255, 255, 0};
constexpr Rgb paleYellow{255, 255, 128};
constexpr Rgb lightYellow{255, 255, 192};
constexpr Rgb lightOrange{255, 224, 192};
constexpr Rgb lightCyan{192, 255, 255};
constexpr Rgb paleCyan{224, 255, 255};
constexpr Rgb lightBlue{192, 224, 255};
constexpr Rgb pink{255, 192, 203};
constexpr Rgb lightGrey{224, 224, 224};
constexpr Rgb grey{128, 128, 128};
} // namespace colors

enum class Kind { Text, Label, Option, Check, List, Button, Frame, Picture };

const char* kindName(Kind kind);

// Everything a control shows; a page's state is the states of its controls plus the focus.
struct ControlState {
    std::string text; // text of a text box or list; caption of the others
    bool value = false;
    bool visible = true;
    bool enabled = true;
    bool locked = false;
    Rgb fore = colors::black;
    Rgb back = colors::white;
    int fontSize = 0; // points; 0 is the page's normal size
    std::vector<std::string> items;
    bool operator==(const ControlState& o) const;
};

// Where a page's message boxes go: a modal box in the program, a record in the tests and CLI.
class MessagePort {
public:
    virtual ~MessagePort() = default;
    virtual void show(const Message& message) = 0;
};

class Control {
public:
    Control(Page& page, std::string name, Kind kind);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    Kind kind() const { return kind_; }
    Page& page() const { return page_; }

    const std::string& text() const { return state_.text; }
    void setText(std::string text) { state_.text = std::move(text); }
    const std::string& caption() const { return state_.text; }
    void setCaption(std::string caption) { state_.text = std::move(caption); }
    bool visible() const { return state_.visible; }
    void setVisible(bool v) { state_.visible = v; }
    bool enabled() const { return state_.enabled; }
    void setEnabled(bool e) { state_.enabled = e; }
    Rgb foreColor() const { return state_.fore; }
    void setForeColor(Rgb c) { state_.fore = c; }
    Rgb backColor() const { return state_.back; }
    void setBackColor(Rgb c) { state_.back = c; }
    int fontSize() const { return state_.fontSize; }
    void setFontSize(int points) { state_.fontSize = points; }

    // Frame (or page, when null) that holds the control; option buttons group by it.
    Control* container() const { return container_; }
    bool focusable() const;

    // Layout hints for the renderer, in pixels; 0 lets the renderer choose.
    int width() const { return width_; }
    int height() const { return height_; }

    const ControlState& state() const { return state_; }
    ControlState& state() { return state_; }

    // An input only the current edition reads: with the 2002 codes it is not on the page at
    // all (not found by name, not shown, not in daimo-cli's output), so the page is as it was.
    bool currentEditionOnly() const { return only_ == Only::Current; }
    void setCurrentEditionOnly() { only_ = Only::Current; }
    // Likewise an input only the 2002 edition reads (a list whose items the current code no
    // longer has), not on the page with the current codes.
    bool code2002Only() const { return only_ == Only::Code2002; }
    void setCode2002Only() { only_ = Only::Code2002; }

    // The field's name in a message about its input; empty: the caption before it on the page.
    const std::string& fieldName() const { return fieldName_; }

    // The click reaction (a list's runs when an item is chosen).
    std::function<void()> handler;

protected:
    friend class Page;
    // A member function of the page that owns the control, called when it is clicked.
    template <class P> void bind(void (P::*member)()) {
        Page* owner = &page_;
        handler = [owner, member] { (static_cast<P*>(owner)->*member)(); };
    }
    Page& page_;
    std::string name_;
    Kind kind_;
    ControlState state_;
    Control* container_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    enum class Only { Both, Current, Code2002 } only_ = Only::Both;
    std::string fieldName_;
};

// What a field holds for the calculations that read it.
enum class Reads {
    Text,         // any text; the page judges it
    Number,       // a number that is not negative
    SignedNumber, // a number of either sign
    OwnCheck,     // a number the page judges itself, with its own message for a text that is none
};

// What a field's leave check does after a failed reading.
struct LeaveRepair {
    enum Kind { SetText, FocusField } kind = SetText;
    std::string textOrField = "200";
};

class TextBox : public Control {
public:
    TextBox(Page& page, std::string name, std::string text, KeyRule keys);
    // The text as the page reads it. While a click or a choice runs, a number field gives its
    // number in the characters the readers take ("1,510" and "１５１" as 1510 and 151), and one
    // the user can reach that holds no number, or a negative one where the field takes none,
    // stops the run with a message naming the field. Otherwise the text as it stands.
    const std::string& text() const;
    // What the field holds: by default a number of either sign (the page judges its range), a
    // text for the terrain letter; Reads::Number where no negative value can be computed with.
    Reads reads() const;
    TextBox& reads(Reads r) {
        reads_ = r;
        readsGiven_ = true;
        return *this;
    }
    TextBox& named(std::string name) {
        fieldName_ = std::move(name);
        return *this;
    }
    KeyRule keys() const { return keys_; }
    bool multiLine() const { return multiLine_; }
    bool locked() const { return state_.locked; }
    void setLocked(bool l) { state_.locked = l; }
    TextBox& size(int w, int h = 0) {
        width_ = w, height_ = h;
        return *this;
    }
    TextBox& multi() {
        multiLine_ = true;
        return *this;
    }
    // Multi-line with a vertical scroll bar only: long lines wrap.
    TextBox& wrapped() {
        multiLine_ = wraps_ = true;
        return *this;
    }
    bool wraps() const { return wraps_; }
    TextBox& lock() {
        state_.locked = true;
        return *this;
    }
    // A field the calculation writes (shown by daimo-cli's text output), in the result colour
    // or in a colour of the page's own.
    TextBox& result(Rgb back = colors::result) {
        result_ = true;
        state_.back = back;
        return *this;
    }
    bool isResult() const { return result_; }
    // What a calculation writes: a result field or a report box. Nobody types into it (it can
    // still be selected and copied); a result the page also reads as an input is declared so.
    bool writtenByCalculation() const { return (result_ || multiLine_) && !internal_ && !input_; }
    TextBox& alsoInput() {
        input_ = true;
        return *this;
    }
    // A box the page keeps for itself and never shows: neither an input nor a result.
    TextBox& internal() {
        internal_ = true;
        return *this;
    }
    bool isInternal() const { return internal_; }
    // integerFieldCheck on leaving the field, with the repair the page names for it.
    TextBox& integerCheck(LeaveRepair repair) {
        leave_ = true, repair_ = std::move(repair);
        return *this;
    }
    bool hasIntegerCheck() const { return leave_; }
    const LeaveRepair& repair() const { return repair_; }

private:
    KeyRule keys_;
    bool multiLine_ = false;
    bool wraps_ = false;
    bool result_ = false;
    bool internal_ = false;
    bool leave_ = false;
    bool input_ = false;
    LeaveRepair repair_;
    Reads reads_ = Reads::Text;
    bool readsGiven_ = false;
    mutable std::string reading_;
};

class Label : public Control {
public:
    Label(Page& page, std::string name, std::string caption);
    Label& size(int w, int h = 0) {
        width_ = w, height_ = h;
        return *this;
    }
};

class OptionButton : public Control {
public:
    OptionButton(Page& page, std::string name, std::string caption, bool checked);
    template <class P> OptionButton& onClick(void (P::*member)()) {
        bind(member);
        return *this;
    }
    bool checked() const { return state_.value; }
    // Chooses this option and clears the others of its container (no click reaction).
    void choose();
};

class CheckBox : public Control {
public:
    CheckBox(Page& page, std::string name, std::string caption, bool checked);
    template <class P> CheckBox& onClick(void (P::*member)()) {
        bind(member);
        return *this;
    }
    bool checked() const { return state_.value; }
    void setChecked(bool c) { state_.value = c; }
};

// A multi-line text box: a page's report.
inline bool isReportBox(const Control& c) {
    return c.kind() == Kind::Text && static_cast<const TextBox&>(c).multiLine();
}

class ListBox : public Control {
public:
    ListBox(Page& page, std::string name, std::string text, std::vector<std::string> items);
    template <class P> ListBox& onClick(void (P::*member)()) {
        bind(member);
        return *this;
    }
    const std::vector<std::string>& items() const { return state_.items; }
    bool hasItem(std::string_view item) const;
    // The text as the page reads it: while a click or a choice runs, a list that takes only its
    // items stops the run on any other text, and a list of numbers gives its number as a field
    // does (TextBox::text). Otherwise the text as it stands.
    const std::string& text() const;
    // A list whose items are all there is (a typed or pasted text is refused when read).
    ListBox& itemsOnly() {
        itemsOnly_ = true;
        return *this;
    }
    bool takesItemsOnly() const { return itemsOnly_; }
    ListBox& named(std::string name) {
        fieldName_ = std::move(name);
        return *this;
    }
    ListBox& size(int w) {
        width_ = w;
        return *this;
    }

private:
    bool itemsOnly_ = false;
    mutable std::string reading_;
};

class CommandButton : public Control {
public:
    CommandButton(Page& page, std::string name, std::string caption);
    template <class P> CommandButton& onClick(void (P::*member)()) {
        bind(member);
        return *this;
    }
    CommandButton& size(int w, int h = 0) {
        width_ = w, height_ = h;
        return *this;
    }
};

class Frame : public Control {
public:
    Frame(Page& page, std::string name, std::string caption);
};

// A drawing (resource name of an SVG under resources/drawings) or, without one, a blank panel.
class Picture : public Control {
public:
    Picture(Page& page, std::string name, std::string resource, int w, int h);
    const std::string& resource() const { return resource_; }
    bool blank() const { return resource_.empty(); }

private:
    std::string resource_;
};

// Layout, declared with the controls: columns, rows of literal captions and controls, stacks
// of controls in one place, and frames holding a column.
struct Node {
    enum Type { Column, Row, Stack, Item, Literal, Stretch };
    Type type = Column;
    Control* control = nullptr; // Item, or the frame of a framed column
    std::string literal;
    std::vector<Node> children;

    Node() = default;
    Node(Control& c) : type(Item), control(&c) {}
    Node(const char* text) : type(Literal), literal(text) {}
    Node(std::string text) : type(Literal), literal(std::move(text)) {}
};

Node column(std::vector<Node> children);
Node row(std::vector<Node> children);
Node stack(std::vector<Node> children);
Node framed(Frame& frame, std::vector<Node> children);
Node stretch();

class Page {
public:
    // A page of the registration table, with its caption from there.
    explicit Page(std::string name);
    Page(std::string name, std::string caption);
    virtual ~Page();
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    const std::string& name() const { return name_; }
    const std::string& caption() const { return caption_; }
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    Control* find(std::string_view name) const;
    const Node& layout() const { return layout_; }

    // The code edition chosen for the page. A page that has no current edition computes as in
    // 2002 whatever is chosen, and says so (the notice opens its report).
    Edition edition() const { return edition_; }
    // Shows the current edition's own inputs only in that edition.
    void setEdition(Edition edition);
    virtual bool hasCurrentEdition() const { return false; }
    // Whether a control is on the page in the chosen edition.
    bool onPage(const Control& control) const {
        if (control.currentEditionOnly()) return effectiveEdition() == Edition::Current;
        if (control.code2002Only()) return effectiveEdition() == Edition::Code2002;
        return true;
    }
    // The edition the page's calculation follows.
    Edition effectiveEdition() const { return hasCurrentEdition() ? edition_ : Edition::Code2002; }
    // The current codes are chosen but the page computes by 2002.
    bool editionFallsBack() const { return edition_ == Edition::Current && !hasCurrentEdition(); }

    // Events, as a user makes them. Each runs guarded: a run that cannot proceed leaves the
    // page as it was and shows a critical message.
    void click(Control& control);
    void choose(ListBox& list, const std::string& item);
    void typeKey(TextBox& box, char32_t key);
    void leave(TextBox& box);
    void paste(Control& control, std::string text); // sets a text; no event

    // A click or a choice is running: what its handler reads of a field is judged as input.
    bool readingInputs() const { return readingInputs_; }
    // The name of a field in messages: its own, or the caption that stands before it in its row
    // ("设计弯距M=" names the field after it "设计弯距M"), else its control name.
    std::string fieldCaption(const Control& control) const;

    // Focus and tab order (visible, enabled, focusable controls in layout order).
    Control* focus() const { return focus_; }
    void setFocus(Control* control) { focus_ = control; }
    void setFocus(Control& control) { focus_ = &control; }
    void focusNext();
    std::vector<Control*> tabOrder() const;

    void setMessagePort(MessagePort* port) { port_ = port; }
    // Called after each paste and each event's run: the program's check for unsaved changes.
    void setChangeHook(std::function<void()> hook) { changeHook_ = std::move(hook); }
    void message(const std::string& text, const std::string& title, Icon icon = Icon::Critical);
    // Shows a calculation's messages in order.
    void show(const Notices& notices);
    // Runs a calculation that says its messages into `said`; when it cannot proceed, what it
    // said before is shown first, then the refusal goes on to run()'s restore.
    template <class F> auto runCalculation(Notices& said, F&& calculation) {
        try {
            return calculation();
        } catch (const std::exception&) {
            show(said);
            said.messages.clear();
            throw;
        }
    }
    // Every message shown since the page was made, in order.
    const std::vector<Message>& messages() const { return messages_; }

    // Runs a handler against a snapshot of the page.
    void run(const std::function<void()>& handler);
    // Runs that were restored since the page was made; of them, those ended by an exception
    // that is no CannotProceed (a fault of the page, not of its input), and the last one's text.
    int restores() const { return restores_; }
    int strayExceptions() const { return strayExceptions_; }
    const std::string& lastStrayException() const { return lastStray_; }

    // The calculations (the page's buttons) that have run since the page was made or its results
    // were cleared, in the order of their first run; stale once an input changed after them.
    bool calculated() const { return !calculations_.empty(); }
    bool stale() const { return stale_ && calculated(); }
    // The edition the page's results were computed by (its effective edition before any).
    Edition resultsEdition() const { return calculated() ? resultsEdition_ : effectiveEdition(); }
    const std::vector<std::string>& calculations() const { return calculations_; }
    // Runs each calculation again from the inputs (every button of the page when none has run);
    // one that cannot proceed clears every result and report, shows its message and gives false.
    bool recalculate();
    // Results and reports back to what they showed before the first calculation.
    void clearResults();
    // Called when stale() may have changed (the program greys the results).
    void setStaleHook(std::function<void()> hook) { staleHook_ = std::move(hook); }

    struct Snapshot {
        std::vector<ControlState> states;
        Control* focus = nullptr;
    };
    Snapshot snapshot() const;
    void restore(const Snapshot& s);

protected:
    TextBox& text(std::string name, std::string text, KeyRule keys = keys::none);
    TextBox& memo(std::string name); // multi-line report box with both scroll bars
    Label& label(std::string name, std::string caption);
    OptionButton& option(std::string name, std::string caption, bool checked = false);
    CheckBox& check(std::string name, std::string caption, bool checked = false);
    ListBox& list(std::string name, std::string text, std::vector<std::string> items);
    CommandButton& button(std::string name, std::string caption);
    Frame& frame(std::string name, std::string caption);
    Picture& picture(std::string name, std::string resource, int w, int h);
    Picture& panel(std::string name, int w = 0, int h = 0);
    void setLayout(Node root);

private:
    template <class T, class... A> T& add(A&&... args);
    void noteEditionInReports(const Snapshot& before);
    void calculate(Control& button);
    std::vector<ControlState> inputStates() const;
    void inputsMayHaveChanged(const std::vector<ControlState>& before);
    void setStale(bool stale);

    std::string name_;
    std::string caption_;
    std::vector<std::unique_ptr<Control>> controls_;
    Node layout_;
    Control* focus_ = nullptr;
    Edition edition_ = Edition::Code2002;
    MessagePort* port_ = nullptr;
    std::function<void()> changeHook_;
    std::vector<Message> messages_;
    int depth_ = 0;
    bool readingInputs_ = false;
    int restores_ = 0;
    int strayExceptions_ = 0;
    std::string lastStray_;
    std::vector<std::string> calculations_;
    bool stale_ = false;
    Edition resultsEdition_ = Edition::Code2002;
    std::vector<std::pair<std::size_t, ControlState>> pristine_; // results before any calculation
    std::function<void()> staleHook_;
};

} // namespace daimo
