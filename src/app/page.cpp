#include "app/page.h"

#include "app/errors.h"
#include "app/menu.h"
#include "app/numbers.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace daimo {

namespace {

// A user reaches a control only when it and every frame around it are shown and enabled.
bool reachable(const Control& control) {
    for (const Control* c = &control; c; c = c->container())
        if (!c->visible() || !c->enabled()) return false;
    return true;
}

bool blankText(std::string_view t) {
    return t.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// Whether every character is one the field's keys type (blanks, which the reading skips, too):
// such a text is read as the page always read it, "1.2.3" and a lone point included.
bool typeableBy(KeyRule rule, std::string_view t) {
    for (char c : t) {
        if (c == ' ' || c == '\t' || c == '\n') continue;
        const bool digit = c >= '0' && c <= '9';
        bool ok = false;
        switch (rule.filter) {
        case KeyFilter::Decimal:
            ok = digit || c == '.';
            break;
        case KeyFilter::Integer:
        case KeyFilter::StoreyDigits:
            ok = digit;
            break;
        case KeyFilter::DecimalSlash:
            ok = digit || c == '.' || c == '/';
            break;
        case KeyFilter::SignedDecimal:
            ok = digit || c == '.' || c == '-';
            break;
        case KeyFilter::None:
        case KeyFilter::TerrainLetter:
            return false;
        }
        if (!ok) return false;
    }
    return true;
}

[[noreturn]] void refuseInput(const Control& c, const std::string& why) {
    cannotProceed("“" + c.page().fieldCaption(c) + "”" + why, "请正确输入");
}

// The text of a number field as a calculation reads it; judged only where the user can reach
// the field (what the page hides, it does not use).
std::string numberReading(const Control& c, const std::string& raw, KeyRule keys, Reads reads) {
    std::string t = asciiNumberText(raw);
    if (reads == Reads::OwnCheck || !reachable(c) || blankText(t)) return t;
    if (keys.filter != KeyFilter::None && typeableBy(keys, t)) return t;
    const std::optional<double> v = toNumber(t);
    if (!v) {
        // A number beyond range is refused where the page reads it, with its own message.
        try {
            valOf(t);
        } catch (const CannotProceed&) {
            return t;
        }
        refuseInput(c, "不是一个数，请重新输入");
    }
    if (reads == Reads::Number && *v < 0) refuseInput(c, "不能为负数，请重新输入");
    return t;
}

// Strips what may stand around a caption: blanks, "=" and "：" after it, "为" before the field.
std::string captionCore(std::string s) {
    static const char* const tails[] = {" ", "　", "=", "＝", "：", ":", "为", "，", ",", "-"};
    for (bool cut = true; cut && !s.empty();) {
        cut = false;
        for (const char* t : tails) {
            const std::size_t n = std::char_traits<char>::length(t);
            if (s.size() >= n && s.compare(s.size() - n, n, t) == 0) {
                s.resize(s.size() - n);
                cut = true;
            }
        }
    }
    // The caption of this field is what follows the last separator.
    static const char* const separators[] = {"，", ",", "；", ";", "。",
                                             "：", ":", "、", " ", "　"};
    std::size_t from = 0;
    for (const char* sep : separators) {
        const std::size_t at = s.rfind(sep);
        if (at != std::string::npos)
            from = std::max(from, at + std::char_traits<char>::length(sep));
    }
    return s.substr(from);
}

// The row holding control, and its place in it.
const Node* rowOf(const Node& n, const Control& control, std::size_t& at) {
    if (n.type == Node::Row) {
        for (std::size_t i = 0; i < n.children.size(); ++i)
            if (n.children[i].type == Node::Item && n.children[i].control == &control) {
                at = i;
                return &n;
            }
    }
    for (const Node& c : n.children)
        if (const Node* r = rowOf(c, control, at)) return r;
    return nullptr;
}

} // namespace

const char* kindName(Kind kind) {
    switch (kind) {
    case Kind::Text:
        return "text";
    case Kind::Label:
        return "label";
    case Kind::Option:
        return "option";
    case Kind::Check:
        return "check";
    case Kind::List:
        return "list";
    case Kind::Button:
        return "button";
    case Kind::Frame:
        return "frame";
    case Kind::Picture:
        return "picture";
    }
    return "?";
}

bool ControlState::operator==(const ControlState& o) const {
    return text == o.text && value == o.value && visible == o.visible && enabled == o.enabled &&
           locked == o.locked && fore == o.fore && back == o.back && fontSize == o.fontSize &&
           items == o.items;
}

Control::Control(Page& page, std::string name, Kind kind)
    : page_(page), name_(std::move(name)), kind_(kind) {
    if (kind != Kind::Text && kind != Kind::List) state_.back = colors::face;
}

bool Control::focusable() const {
    switch (kind_) {
    case Kind::Text:
    case Kind::Option:
    case Kind::Check:
    case Kind::List:
    case Kind::Button:
        return true;
    default:
        return false;
    }
}

TextBox::TextBox(Page& page, std::string name, std::string text, KeyRule keys)
    : Control(page, std::move(name), Kind::Text), keys_(keys) {
    state_.text = std::move(text);
}

Reads TextBox::reads() const {
    if (readsGiven_) return reads_;
    return keys_.filter == KeyFilter::TerrainLetter ? Reads::Text : Reads::SignedNumber;
}

const std::string& TextBox::text() const {
    if (!page_.readingInputs() || multiLine_ || result_ || internal_ || state_.locked ||
        reads() == Reads::Text)
        return state_.text;
    reading_ = numberReading(*this, state_.text, keys_, reads());
    return reading_;
}

Label::Label(Page& page, std::string name, std::string caption)
    : Control(page, std::move(name), Kind::Label) {
    state_.text = std::move(caption);
}

OptionButton::OptionButton(Page& page, std::string name, std::string caption, bool checked)
    : Control(page, std::move(name), Kind::Option) {
    state_.text = std::move(caption);
    state_.value = checked;
}

void OptionButton::choose() {
    for (const auto& c : page_.controls())
        if (c->kind() == Kind::Option && c->container() == container_) c->state().value = false;
    state_.value = true;
}

CheckBox::CheckBox(Page& page, std::string name, std::string caption, bool checked)
    : Control(page, std::move(name), Kind::Check) {
    state_.text = std::move(caption);
    state_.value = checked;
}

ListBox::ListBox(Page& page, std::string name, std::string text, std::vector<std::string> items)
    : Control(page, std::move(name), Kind::List) {
    state_.text = std::move(text);
    state_.items = std::move(items);
}

bool ListBox::hasItem(std::string_view item) const {
    return std::find(state_.items.begin(), state_.items.end(), item) != state_.items.end();
}

const std::string& ListBox::text() const {
    if (!page_.readingInputs()) return state_.text;
    if (itemsOnly_) {
        if (!hasItem(state_.text) && reachable(*this)) {
            std::string items;
            for (const std::string& item : state_.items)
                items += (items.empty() ? "" : "、") + item;
            refuseInput(*this, "只能是" + items + "之一，请从列表中选择");
        }
        return state_.text;
    }
    // A list of numbers is read as a number field without key rule.
    const bool numbers =
        !state_.items.empty() && std::all_of(state_.items.begin(), state_.items.end(),
                                             [](const std::string& i) { return toNumber(i); });
    if (!numbers) return state_.text;
    reading_ = numberReading(*this, state_.text, keys::none, Reads::Number);
    return reading_;
}

CommandButton::CommandButton(Page& page, std::string name, std::string caption)
    : Control(page, std::move(name), Kind::Button) {
    state_.text = std::move(caption);
}

Frame::Frame(Page& page, std::string name, std::string caption)
    : Control(page, std::move(name), Kind::Frame) {
    state_.text = std::move(caption);
}

Picture::Picture(Page& page, std::string name, std::string resource, int w, int h)
    : Control(page, std::move(name), Kind::Picture), resource_(std::move(resource)) {
    width_ = w;
    height_ = h;
}

Node column(std::vector<Node> children) {
    Node n;
    n.type = Node::Column;
    n.children = std::move(children);
    return n;
}

Node row(std::vector<Node> children) {
    Node n = column(std::move(children));
    n.type = Node::Row;
    return n;
}

Node stack(std::vector<Node> children) {
    Node n = column(std::move(children));
    n.type = Node::Stack;
    return n;
}

Node framed(Frame& frame, std::vector<Node> children) {
    Node n = column(std::move(children));
    n.control = &frame;
    return n;
}

Node stretch() {
    Node n;
    n.type = Node::Stretch;
    return n;
}

void Page::show(const Notices& notices) {
    for (const Message& m : notices.messages) message(m.text, m.title, m.icon);
}

Page::Page(std::string name) : name_(std::move(name)) {
    const PageInfo* info = pageInfo(name_);
    caption_ = info ? info->caption : name_;
}

Page::Page(std::string name, std::string caption)
    : name_(std::move(name)), caption_(std::move(caption)) {}

Page::~Page() = default;

template <class T, class... A> T& Page::add(A&&... args) {
    auto c = std::make_unique<T>(*this, std::forward<A>(args)...);
    T& ref = *c;
    controls_.push_back(std::move(c));
    return ref;
}

TextBox& Page::text(std::string name, std::string text, KeyRule keys) {
    return add<TextBox>(std::move(name), std::move(text), keys);
}

TextBox& Page::memo(std::string name) {
    return text(std::move(name), "").multi();
}

Label& Page::label(std::string name, std::string caption) {
    return add<Label>(std::move(name), std::move(caption));
}

OptionButton& Page::option(std::string name, std::string caption, bool checked) {
    return add<OptionButton>(std::move(name), std::move(caption), checked);
}

CheckBox& Page::check(std::string name, std::string caption, bool checked) {
    return add<CheckBox>(std::move(name), std::move(caption), checked);
}

ListBox& Page::list(std::string name, std::string text, std::vector<std::string> items) {
    return add<ListBox>(std::move(name), std::move(text), std::move(items));
}

CommandButton& Page::button(std::string name, std::string caption) {
    return add<CommandButton>(std::move(name), std::move(caption));
}

Frame& Page::frame(std::string name, std::string caption) {
    return add<Frame>(std::move(name), std::move(caption));
}

Picture& Page::picture(std::string name, std::string resource, int w, int h) {
    return add<Picture>(std::move(name), std::move(resource), w, h);
}

Picture& Page::panel(std::string name, int w, int h) {
    return picture(std::move(name), "", w, h);
}

void Page::setLayout(Node root) {
    layout_ = std::move(root);
    // Containers come from the layout: the nearest enclosing frame.
    std::function<void(const Node&, Control*)> walk = [&](const Node& n, Control* frame) {
        if (n.type == Node::Item && n.control) n.control->container_ = frame;
        Control* inner = frame;
        if (n.control && n.type == Node::Column) {
            n.control->container_ = frame;
            inner = n.control;
        }
        for (const Node& c : n.children) walk(c, inner);
    };
    walk(layout_, nullptr);
}

Control* Page::find(std::string_view name) const {
    for (const auto& c : controls_)
        if (c->name() == name) return onPage(*c) ? c.get() : nullptr;
    return nullptr;
}

std::string Page::fieldCaption(const Control& control) const {
    if (!control.fieldName().empty()) return control.fieldName();
    std::size_t at = 0;
    if (const Node* row = rowOf(layout_, control, at)) {
        if (at > 0) {
            const Node& before = row->children[at - 1];
            std::string caption;
            if (before.type == Node::Literal) caption = captionCore(before.literal);
            if (before.type == Node::Item && before.control &&
                before.control->kind() == Kind::Label)
                caption = captionCore(before.control->caption());
            // Labels in one place, one shown at a time: the shown one.
            if (before.type == Node::Stack)
                for (const Node& n : before.children)
                    if (n.control && n.control->kind() == Kind::Label && n.control->visible()) {
                        caption = captionCore(n.control->caption());
                        break;
                    }
            // A bar's sign or "@" alone before the field: its diameter or spacing.
            if (caption == "@") return "钢筋间距";
            if (caption == "φ" || caption == "Φ" || caption == "\uE001") return "钢筋直径";
            if (!caption.empty()) return caption;
        }
    }
    return control.name();
}

void Page::setEdition(Edition edition) {
    const bool changed = edition != edition_;
    edition_ = edition;
    for (const auto& c : controls_)
        if (c->currentEditionOnly() || c->code2002Only()) c->setVisible(onPage(*c));
    // Results of the other edition would stand beside this edition's name.
    if (changed && calculated()) recalculate();
}

std::vector<Control*> Page::tabOrder() const {
    std::vector<Control*> order;
    std::function<void(const Node&, bool)> walk = [&](const Node& n, bool shown) {
        if (n.control && n.type == Node::Column)
            shown = shown && n.control->visible() && n.control->enabled();
        if (n.type == Node::Item && n.control && shown && n.control->focusable() &&
            n.control->visible() && n.control->enabled())
            order.push_back(n.control);
        for (const Node& c : n.children) walk(c, shown);
    };
    walk(layout_, true);
    return order;
}

void Page::focusNext() {
    auto order = tabOrder();
    if (order.empty()) return;
    auto it = std::find(order.begin(), order.end(), focus_);
    focus_ = (it == order.end() || std::next(it) == order.end()) ? order.front() : *std::next(it);
}

void Page::message(const std::string& text, const std::string& title, Icon icon) {
    Message m{text, title, icon};
    messages_.push_back(m);
    if (port_) port_->show(m);
}

Page::Snapshot Page::snapshot() const {
    Snapshot s;
    s.states.reserve(controls_.size());
    for (const auto& c : controls_) s.states.push_back(c->state());
    s.focus = focus_;
    return s;
}

void Page::restore(const Snapshot& s) {
    for (std::size_t i = 0; i < controls_.size() && i < s.states.size(); ++i)
        controls_[i]->state() = s.states[i];
    focus_ = s.focus;
}

void Page::run(const std::function<void()>& handler) {
    if (depth_ > 0) {
        handler();
        return;
    }
    Snapshot before = snapshot();
    // The depth drops again however the handler ends.
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    };
    std::optional<Message> failure;
    {
        Depth guard(depth_);
        try {
            handler();
        } catch (const CannotProceed& e) {
            failure = Message{e.text(), e.title(), Icon::Critical};
        } catch (const std::exception& e) {
            if (auto refused = refusalMessage(e)) {
                failure = Message{refused->text(), refused->title(), Icon::Critical};
            } else {
                failure = Message{"输入数据有误，无法计算", "无法计算", Icon::Critical};
                ++strayExceptions_;
                lastStray_ = e.what();
            }
        } catch (...) {
            failure = Message{"输入数据有误，无法计算", "无法计算", Icon::Critical};
            ++strayExceptions_;
            lastStray_ = "(no std::exception)";
        }
    }
    if (!failure) {
        if (editionFallsBack()) noteEditionInReports(before);
        if (changeHook_) changeHook_();
        return;
    }
    restore(before);
    ++restores_;
    message(failure->text, failure->title, failure->icon);
}

// A report the run wrote opens with the notice that the page computes by 2002.
void Page::noteEditionInReports(const Snapshot& before) {
    const std::string notice = std::string(noCurrentEditionNotice) + "\r\n";
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        Control& c = *controls_[i];
        if (c.kind() != Kind::Text || !static_cast<TextBox&>(c).multiLine()) continue;
        const std::string& text = c.text();
        if (text.empty() || (i < before.states.size() && before.states[i].text == text)) continue;
        if (text.compare(0, notice.size(), notice) == 0) continue;
        c.setText(notice + text);
    }
}

namespace {
// Sets a flag for the time of a scope.
struct Flag {
    bool& flag;
    bool was;
    explicit Flag(bool& f) : flag(f), was(f) { flag = true; }
    ~Flag() { flag = was; }
};
} // namespace

namespace {
bool isInputControl(const Control& c) {
    switch (c.kind()) {
    case Kind::Text: {
        const auto& box = static_cast<const TextBox&>(c);
        return !box.writtenByCalculation() && !box.isInternal();
    }
    case Kind::Option:
    case Kind::Check:
    case Kind::List:
        return true;
    default:
        return false;
    }
}

bool isWritten(const Control& c) {
    return c.kind() == Kind::Text && static_cast<const TextBox&>(c).writtenByCalculation();
}
} // namespace

std::vector<ControlState> Page::inputStates() const {
    std::vector<ControlState> states;
    if (!calculated()) return states;
    for (const auto& c : controls_)
        if (isInputControl(*c)) states.push_back(c->state());
    return states;
}

void Page::inputsMayHaveChanged(const std::vector<ControlState>& before) {
    if (!calculated() || stale_) return;
    std::size_t i = 0;
    for (const auto& c : controls_) {
        if (!isInputControl(*c)) continue;
        const ControlState& now = c->state();
        const ControlState& then = before[i++];
        if (now.text != then.text || now.value != then.value) {
            setStale(true);
            return;
        }
    }
}

void Page::setStale(bool stale) {
    if (stale_ == stale) return;
    stale_ = stale;
    if (staleHook_) staleHook_();
}

void Page::calculate(Control& button) {
    // A recalculation reads its fields as a click does.
    const Flag reading(readingInputs_);
    if (pristine_.empty())
        for (std::size_t i = 0; i < controls_.size(); ++i)
            if (isWritten(*controls_[i])) pristine_.emplace_back(i, controls_[i]->state());
    const int restores = restores_;
    run([&] {
        focus_ = &button;
        if (button.handler) button.handler();
    });
    if (restores_ != restores) return;
    if (std::find(calculations_.begin(), calculations_.end(), button.name()) == calculations_.end())
        calculations_.push_back(button.name());
    resultsEdition_ = effectiveEdition();
    setStale(false);
}

bool Page::recalculate() {
    std::vector<Control*> buttons;
    for (const std::string& name : calculations_)
        if (Control* c = find(name)) buttons.push_back(c);
    // Nothing ran yet: every calculation of the page, each result from the first that writes
    // it (alternatives writing the same fields keep the first one's).
    const bool all = buttons.empty();
    if (all)
        for (const auto& c : controls_)
            if (c->kind() == Kind::Button && c->handler && reachable(*c))
                buttons.push_back(c.get());
    Control* const focus = focus_;
    std::vector<bool> taken(controls_.size(), false);
    for (Control* button : buttons) {
        const Snapshot before = snapshot();
        const std::vector<std::string> ran = calculations_;
        const int restores = restores_;
        calculate(*button);
        if (restores_ != restores) {
            clearResults();
            return false;
        }
        if (!all) continue;
        std::vector<std::size_t> changed;
        for (std::size_t i = 0; i < controls_.size(); ++i)
            if (isWritten(*controls_[i]) && !(controls_[i]->state() == before.states[i]))
                changed.push_back(i);
        if (std::any_of(changed.begin(), changed.end(), [&](std::size_t i) { return taken[i]; })) {
            restore(before);
            calculations_ = ran;
            continue;
        }
        for (std::size_t i : changed) taken[i] = true;
    }
    focus_ = focus;
    return true;
}

void Page::clearResults() {
    // Their texts and colours; what the options show or hide stays as the options now say.
    for (const auto& [i, state] : pristine_) {
        ControlState& now = controls_[i]->state();
        now.text = state.text;
        now.fore = state.fore;
        now.back = state.back;
    }
    calculations_.clear();
    setStale(false);
}

void Page::click(Control& control) {
    if (!reachable(control)) return;
    const Flag reading(readingInputs_);
    if (control.kind() == Kind::Button) {
        calculate(control);
        return;
    }
    const std::vector<ControlState> inputs = inputStates();
    run([&] {
        if (control.kind() == Kind::Option) static_cast<OptionButton&>(control).choose();
        if (control.kind() == Kind::Check) control.state().value = !control.state().value;
        if (control.focusable()) focus_ = &control;
        if (control.handler) control.handler();
    });
    if (!inputs.empty()) inputsMayHaveChanged(inputs);
}

void Page::choose(ListBox& list, const std::string& item) {
    if (!reachable(list)) return;
    const Flag reading(readingInputs_);
    const std::vector<ControlState> inputs = inputStates();
    run([&] {
        list.setText(item);
        focus_ = &list;
        if (list.handler) list.handler();
    });
    if (!inputs.empty()) inputsMayHaveChanged(inputs);
}

void Page::typeKey(TextBox& box, char32_t key) {
    if (!reachable(box)) return;
    focus_ = &box;
    KeyOutcome out = applyKey(box.keys(), key);
    if (out.action == KeyOutcome::Next) {
        focusNext();
        return;
    }
    if (out.action == KeyOutcome::Discard || box.locked() || box.writtenByCalculation()) return;
    if (calculated() && !box.isInternal()) setStale(true);
    std::string& t = box.state().text;
    if (out.key == keyBackspace) {
        // Remove the last character: a line break CR LF, or one UTF-8 code point.
        if (t.size() >= 2 && t.compare(t.size() - 2, 2, "\r\n") == 0) {
            t.resize(t.size() - 2);
            return;
        }
        while (!t.empty()) {
            unsigned char c = static_cast<unsigned char>(t.back());
            t.pop_back();
            if ((c & 0xC0) != 0x80) break;
        }
        return;
    }
    if (out.key == keyEnter) {
        if (box.multiLine()) t += "\r\n";
        return;
    }
    if (out.key < 32 || out.key == 127 || out.key > 0x10FFFF ||
        (out.key >= 0xD800 && out.key <= 0xDFFF))
        return;
    char32_t k = out.key;
    if (k < 0x80) {
        t += static_cast<char>(k);
    } else if (k < 0x800) {
        t += static_cast<char>(0xC0 | (k >> 6));
        t += static_cast<char>(0x80 | (k & 0x3F));
    } else if (k < 0x10000) {
        t += static_cast<char>(0xE0 | (k >> 12));
        t += static_cast<char>(0x80 | ((k >> 6) & 0x3F));
        t += static_cast<char>(0x80 | (k & 0x3F));
    } else {
        t += static_cast<char>(0xF0 | (k >> 18));
        t += static_cast<char>(0x80 | ((k >> 12) & 0x3F));
        t += static_cast<char>(0x80 | ((k >> 6) & 0x3F));
        t += static_cast<char>(0x80 | (k & 0x3F));
    }
}

void Page::leave(TextBox& box) {
    if (!box.hasIntegerCheck()) return;
    const std::vector<ControlState> inputs = inputStates();
    struct Check {
        Page& page;
        const std::vector<ControlState>& inputs;
        ~Check() {
            if (!inputs.empty()) page.inputsMayHaveChanged(inputs);
        }
    } check{*this, inputs};
    run([&] {
        if (toInt16(asciiNumberText(box.text()))) return;
        message("警告,请输入一个数", "  !  !  !", Icon::None);
        const LeaveRepair& r = box.repair();
        if (r.kind == LeaveRepair::SetText) {
            box.setText(r.textOrField);
        } else if (Control* target = find(r.textOrField)) {
            focus_ = target;
        }
    });
}

void Page::paste(Control& control, std::string text) {
    if (isInputControl(control) && text != control.state().text && calculated()) setStale(true);
    control.state().text = std::move(text);
    if (changeHook_) changeHook_();
}

} // namespace daimo
