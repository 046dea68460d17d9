#include "gui/pageview.h"

#include "gui/application.h"
#include "gui/drawing.h"
#include "gui/report_edit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace daimo::gui {

namespace {

constexpr int defaultFieldWidth = 70;
constexpr int longLabelChars = 24; // longer captions wrap
constexpr int longLabelWidth = 360;
constexpr int reportMinimumWidth = 240;
constexpr int reportMinimumHeight = 160;
constexpr int spacing = 4;

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

QColor qcolor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

bool isReport(const Control* c) {
    return c && c->kind() == Kind::Text && static_cast<const TextBox*>(c)->multiLine();
}

// A report box grows with the page; everything else keeps its size.
bool expands(const Node& n) {
    if (n.type == Node::Item) return isReport(n.control);
    for (const Node& c : n.children)
        if (expands(c)) return true;
    return false;
}

// An editable drop-down list whose text is what was typed: Qt's default inline completion would
// turn a typed "h" into "hRB335", and the pages compare list texts exactly. Making it so also
// skips the completer and the popup that QComboBox::setEditable builds at once (a fifth of the
// first showing of a page with lists); the popup comes with its first use, set up as
// setEditable would.
class ListCombo : public QComboBox {
public:
    explicit ListCombo(QWidget* parent) : QComboBox(parent) {
        auto* edit = new QLineEdit(this);
        edit->setPalette(palette());
        edit->setCompleter(new QCompleter(edit)); // a line edit with a completer gets none made
        setLineEdit(edit);
        setCompleter(nullptr); // the placeholder goes with the line edit
    }

    void showPopup() override {
        if (!popupReady_) {
            view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            popupReady_ = true;
        }
        QComboBox::showPopup();
    }

private:
    bool popupReady_ = false;
};

bool hasStretch(const Node& n) {
    for (const Node& c : n.children)
        if (c.type == Node::Stretch) return true;
    return false;
}

// Text of a report box as the model keeps it: lines end with CR LF.
std::string modelText(const QPlainTextEdit& edit) {
    QString t = edit.toPlainText();
    t.replace(QChar::ParagraphSeparator, QChar('\n'));
    t.replace("\r\n", "\n");
    t.replace("\n", "\r\n");
    return t.toStdString();
}

// Fore colours stay greyed when disabled; back colours hold in every state.
void setFore(QPalette& p, QPalette::ColorRole role, Rgb c) {
    p.setColor(QPalette::Active, role, qcolor(c));
    p.setColor(QPalette::Inactive, role, qcolor(c));
}

void setBack(QPalette& p, QPalette::ColorRole role, Rgb c) {
    p.setColor(QPalette::All, role, qcolor(c));
}

} // namespace

std::optional<char32_t> keyCode(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return keyEnter;
    case Qt::Key_Backspace:
        return keyBackspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return std::nullopt;
    default:
        break;
    }
    const auto mods =
        event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Ctrl+letter is its control character (Ctrl+V 22), whatever text the platform sends.
    if (mods == Qt::ControlModifier && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        return static_cast<char32_t>(event.key() - Qt::Key_A + 1);
    if (mods & (Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
    const QList<uint> text = event.text().toUcs4();
    if (text.isEmpty() || text.front() == 0) return std::nullopt;
    return static_cast<char32_t>(text.front());
}

PageView::PageView(Page& page, QWidget* parent) : QWidget(parent), page_(page) {
    setObjectName(qs(page.name()) + "View");
    bindings_.reserve(page.controls().size());

    Built root = build(page.layout(), this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->setSpacing(spacing);
    if (root.layout) outer->addLayout(root.layout);
    if (root.widget) outer->addWidget(root.widget);

    // A control the layout leaves out still gets its widget, at the foot of the page.
    QHBoxLayout* rest = nullptr;
    for (const auto& c : page.controls()) {
        if (byControl_.count(c.get())) continue;
        if (!rest) {
            rest = new QHBoxLayout;
            outer->addLayout(rest);
        }
        QWidget* w = createWidget(*c, this);
        rest->addWidget(w);
        if (c->kind() == Kind::Frame) w->setLayout(new QVBoxLayout);
    }
    if (rest) rest->addStretch();
    if (!expands(page.layout())) outer->addStretch();

    for (Binding& b : bindings_) push(b);

    focusTracking_ =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (Control* c = controlOf(now)) page_.setFocus(*c);
        });
}

PageView::~PageView() {
    // The widgets go after this object; no signal of theirs may reach the page any more.
    disconnect(focusTracking_);
    for (Binding& b : bindings_) {
        b.widget->removeEventFilter(this);
        disconnect(b.widget, nullptr, this, nullptr);
    }
}

QWidget* PageView::widgetOf(const Control* control) const {
    auto it = byControl_.find(control);
    return it == byControl_.end() ? nullptr : bindings_[it->second].widget;
}

QWidget* PageView::widgetOf(std::string_view name) const {
    return widgetOf(page_.find(name));
}

Control* PageView::controlOf(const QWidget* widget) const {
    for (const QWidget* w = widget; w && w != this; w = w->parentWidget()) {
        auto it = byWidget_.find(w);
        if (it != byWidget_.end()) return bindings_[*it].control;
    }
    return nullptr;
}

PageView::Binding* PageView::bindingOf(const Control* control) {
    auto it = byControl_.find(control);
    return it == byControl_.end() ? nullptr : &bindings_[it->second];
}

PageView::Built PageView::build(const Node& node, QWidget* parent) {
    switch (node.type) {
    case Node::Item: {
        QWidget* w = createWidget(*node.control, parent);
        if (node.control->kind() == Kind::Frame) w->setLayout(new QVBoxLayout);
        return {w, nullptr};
    }
    case Node::Literal: {
        auto* label = new QLabel(qs(node.literal), parent);
        label->setTextFormat(Qt::PlainText);
        return {label, nullptr};
    }
    case Node::Stretch:
        return {};
    case Node::Stack: {
        // Everything in one cell, on top of each other; visibility decides what shows.
        auto* grid = new QGridLayout;
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(0);
        for (const Node& child : node.children) {
            Built b = build(child, parent);
            if (b.widget) grid->addWidget(b.widget, 0, 0);
            if (b.layout) grid->addLayout(b.layout, 0, 0);
        }
        return {nullptr, grid};
    }
    case Node::Row: {
        auto* box = new QHBoxLayout;
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(spacing);
        for (const Node& child : node.children) addTo(box, child, parent);
        if (!expands(node) && !hasStretch(node)) box->addStretch();
        return {nullptr, box};
    }
    case Node::Column: {
        QWidget* group = nullptr;
        if (node.control) {
            group = createWidget(*node.control, parent);
            parent = group;
        }
        auto* box = new QVBoxLayout;
        box->setSpacing(spacing);
        if (group) {
            box->setContentsMargins(6, 4, 6, 6);
            group->setLayout(box);
        } else {
            box->setContentsMargins(0, 0, 0, 0);
        }
        for (const Node& child : node.children) addTo(box, child, parent);
        if (!expands(node) && !hasStretch(node)) box->addStretch();
        if (group) return {group, nullptr};
        return {nullptr, box};
    }
    }
    return {};
}

void PageView::addTo(QLayout* layout, const Node& child, QWidget* parent) {
    auto* box = static_cast<QBoxLayout*>(layout);
    if (child.type == Node::Stretch) {
        box->addStretch();
        return;
    }
    Built b = build(child, parent);
    if (b.widget) box->addWidget(b.widget);
    if (b.layout) box->addLayout(b.layout);
}

QWidget* PageView::createWidget(Control& control, QWidget* parent) {
    QWidget* w = nullptr;
    switch (control.kind()) {
    case Kind::Text: {
        auto& box = static_cast<TextBox&>(control);
        if (box.multiLine()) {
            auto* edit = new ReportEdit(parent); // copies with standard signs
            edit->setLineWrapMode(box.wraps() ? QPlainTextEdit::WidgetWidth
                                              : QPlainTextEdit::NoWrap);
            edit->setHorizontalScrollBarPolicy(box.wraps() ? Qt::ScrollBarAlwaysOff
                                                           : Qt::ScrollBarAlwaysOn);
            edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            edit->setTabChangesFocus(true);
            edit->setMinimumSize(box.width() > 0 ? box.width() : reportMinimumWidth,
                                 box.height() > 0 ? box.height() : reportMinimumHeight);
            edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            w = edit;
        } else {
            auto* edit = new QLineEdit(parent);
            edit->setFixedWidth(box.width() > 0 ? box.width() : defaultFieldWidth);
            w = edit;
        }
        break;
    }
    case Kind::Label: {
        auto* label = new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        if (control.width() > 0) label->setMinimumWidth(control.width());
        if (control.height() > 0) label->setMinimumHeight(control.height());
        // A long note wraps instead of widening the page past the window.
        if (qs(control.caption()).size() > longLabelChars) {
            label->setWordWrap(true);
            if (control.width() <= 0) label->setMaximumWidth(longLabelWidth);
        }
        w = label;
        break;
    }
    case Kind::Option: {
        auto* option = new QRadioButton(parent);
        option->setAutoExclusive(false); // the model groups them by container
        w = option;
        break;
    }
    case Kind::Check:
        w = new QCheckBox(parent);
        break;
    case Kind::List: {
        auto* combo = new ListCombo(parent);
        combo->setInsertPolicy(QComboBox::NoInsert);
        if (control.width() > 0) combo->setFixedWidth(control.width());
        w = combo;
        break;
    }
    case Kind::Button: {
        auto* button = new QPushButton(parent);
        button->setAutoDefault(false);
        if (control.width() > 0 || control.height() > 0)
            button->setMinimumSize(control.width(), control.height());
        w = button;
        break;
    }
    case Kind::Frame:
        w = new QGroupBox(parent);
        break;
    case Kind::Picture: {
        auto& picture = static_cast<Picture&>(control);
        if (picture.blank()) {
            // A plain panel in its back colour, filling its place in a stack.
            w = new QWidget(parent);
            w->setAutoFillBackground(true);
            w->setMinimumSize(picture.width(), picture.height());
        } else {
            w = new Drawing(qs(picture.resource()), picture.width(), picture.height(), parent);
        }
        break;
    }
    }
    w->setObjectName(qs(control.name()));
    bind(control, w);
    return w;
}

void PageView::bind(Control& control, QWidget* widget) {
    byControl_[&control] = bindings_.size();
    byWidget_[widget] = bindings_.size();
    bindings_.push_back({&control, widget, control.state(), false});

    switch (control.kind()) {
    case Kind::Text: {
        auto& box = static_cast<TextBox&>(control);
        if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            connect(line, &QLineEdit::textChanged, this,
                    [this, &box](const QString& t) { pasted(box, t.toStdString()); });
            line->installEventFilter(this);
        } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
            connect(edit, &QPlainTextEdit::textChanged, this,
                    [this, &box, edit] { pasted(box, modelText(*edit)); });
            edit->installEventFilter(this);
        }
        break;
    }
    case Kind::List: {
        auto& list = static_cast<ListBox&>(control);
        auto* combo = static_cast<QComboBox*>(widget);
        connect(combo, &QComboBox::editTextChanged, this,
                [this, &list](const QString& t) { pasted(list, t.toStdString()); });
        connect(combo, &QComboBox::activated, this, [this, &list, combo](int index) {
            const std::string item = combo->itemText(index).toStdString();
            dispatch([this, &list, item] { page_.choose(list, item); });
        });
        break;
    }
    case Kind::Option:
    case Kind::Check:
    case Kind::Button:
        connect(static_cast<QAbstractButton*>(widget), &QAbstractButton::clicked, this,
                [this, &control] { dispatch([this, &control] { page_.click(control); }); });
        break;
    default:
        break;
    }
}

void PageView::pasted(Control& control, std::string text) {
    page_.paste(control, std::move(text));
    if (Binding* b = bindingOf(&control)) b->shown.text = control.text();
}

void PageView::sync() {
    for (Binding& b : bindings_) push(b);
}

void PageView::push(Binding& b) {
    const ControlState& s = b.control->state();
    QWidget* w = b.widget;
    const bool all = !b.pushed;
    const QSignalBlocker blocker(w);
    const Kind kind = b.control->kind();

    const bool textChanged = all || s.text != b.shown.text;
    switch (kind) {
    case Kind::Text:
        if (auto* line = qobject_cast<QLineEdit*>(w)) {
            if (textChanged) line->setText(qs(s.text));
            if (all || s.locked != b.shown.locked) line->setReadOnly(s.locked);
        } else if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
            if (textChanged) edit->setPlainText(qs(s.text));
            if (all || s.locked != b.shown.locked) edit->setReadOnly(s.locked);
        }
        break;
    case Kind::Label:
        if (textChanged) static_cast<QLabel*>(w)->setText(qs(s.text));
        break;
    case Kind::Option:
    case Kind::Check:
    case Kind::Button: {
        auto* button = static_cast<QAbstractButton*>(w);
        if (textChanged) button->setText(qs(s.text));
        // Compared with the widget itself: a click has already toggled it.
        if (kind != Kind::Button && button->isChecked() != s.value) button->setChecked(s.value);
        break;
    }
    case Kind::List: {
        auto* combo = static_cast<QComboBox*>(w);
        const bool itemsChanged = all || s.items != b.shown.items;
        if (itemsChanged) {
            combo->clear();
            for (const std::string& item : s.items) combo->addItem(qs(item));
        }
        if (itemsChanged || textChanged) {
            // The list stands on the item the text names, so the arrow keys go on from there.
            const int index = combo->findText(qs(s.text), Qt::MatchExactly);
            if (index >= 0) combo->setCurrentIndex(index);
            combo->setEditText(qs(s.text));
        }
        break;
    }
    case Kind::Frame:
        if (textChanged) static_cast<QGroupBox*>(w)->setTitle(qs(s.text));
        break;
    case Kind::Picture:
        break;
    }

    if ((all && !s.visible) || (!all && s.visible != b.shown.visible)) w->setVisible(s.visible);
    if (all || s.enabled != b.shown.enabled) w->setEnabled(s.enabled);

    if (all || s.fore != b.shown.fore || s.back != b.shown.back) {
        QPalette p = QApplication::palette(w);
        const bool ownBack = s.back != colors::face;
        switch (kind) {
        case Kind::Text:
        case Kind::List:
            setFore(p, QPalette::Text, s.fore);
            setBack(p, QPalette::Base, s.back);
            break;
        case Kind::Label:
        case Kind::Option:
        case Kind::Check:
            setFore(p, QPalette::WindowText, s.fore);
            if (ownBack) setBack(p, QPalette::Window, s.back);
            w->setAutoFillBackground(ownBack);
            break;
        case Kind::Button:
            setFore(p, QPalette::ButtonText, s.fore);
            if (ownBack) setBack(p, QPalette::Button, s.back);
            break;
        case Kind::Frame:
            // The group box title takes the Text role; WindowText would reach the captions inside.
            setFore(p, QPalette::Text, s.fore);
            if (ownBack) setBack(p, QPalette::Window, s.back);
            w->setAutoFillBackground(ownBack);
            break;
        case Kind::Picture:
            setBack(p, QPalette::Window, s.back);
            if (auto* drawing = dynamic_cast<Drawing*>(w))
                drawing->setBackground(ownBack ? qcolor(s.back) : QColor());
            break;
        }
        w->setPalette(p);
    }

    if (all || s.fontSize != b.shown.fontSize) {
        QFont font = isReport(b.control) ? reportFont() : QApplication::font(w);
        if (s.fontSize > 0) font.setPointSize(s.fontSize);
        if (isReport(b.control) || s.fontSize > 0 || !all) w->setFont(font);
    }

    b.shown = s;
    b.pushed = true;
}

void PageView::dispatch(const std::function<void()>& event) {
    if (runPendingLeaves()) return;
    Control* before = page_.focus();
    event();
    sync();
    if (page_.focus() != before) applyFocus();
}

void PageView::applyFocus(Qt::FocusReason reason, bool checkLeave) {
    Control* c = page_.focus();
    QWidget* w = widgetOf(c);
    if (!w || !c->focusable() || !w->isVisibleTo(this) || !w->isEnabled()) return;
    const QScopedValueRollback<bool> ours(programFocus_, !checkLeave);
    w->setFocus(reason);
}

bool PageView::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    Control* c = w ? controlOf(w) : nullptr;
    if (!c || c->kind() != Kind::Text || widgetOf(c) != w)
        return QWidget::eventFilter(watched, event);
    auto& box = static_cast<TextBox&>(*c);
    switch (event->type()) {
    case QEvent::KeyPress:
        return keyPress(box, w, static_cast<QKeyEvent*>(event));
    case QEvent::InputMethod:
        return inputMethod(box, w, event);
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // A message box, a menu or a switch of window takes the focus for a while only.
        if (!programFocus_ && reason != Qt::ActiveWindowFocusReason &&
            reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason)
            leaveLater(box);
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

bool PageView::keyPress(TextBox& box, QWidget* widget, QKeyEvent* event) {
    const std::optional<char32_t> code = keyCode(*event);
    if (!code || box.keys() == keys::none) return false;
    const KeyOutcome out = applyKey(box.keys(), *code);
    switch (out.action) {
    case KeyOutcome::Discard:
        return true;
    case KeyOutcome::Type:
        if (out.key == *code) return false;
        insertTyped(widget, out.key);
        return true;
    case KeyOutcome::Next:
        // Enter acts as Tab: on to the next field of the page's tab order.
        page_.setFocus(box);
        page_.focusNext();
        applyFocus(Qt::TabFocusReason, true);
        return true;
    }
    return false;
}

bool PageView::inputMethod(TextBox& box, QWidget* widget, QEvent* event) {
    if (box.keys() == keys::none) return false;
    // Text composed by an input method passes the same filter, character by character.
    const QString commit = static_cast<QInputMethodEvent*>(event)->commitString();
    for (uint k : commit.toUcs4()) {
        const KeyOutcome out = applyKey(box.keys(), k);
        if (out.action == KeyOutcome::Type) insertTyped(widget, out.key);
    }
    return true;
}

void PageView::insertTyped(QWidget* widget, char32_t key) {
    if (key < 32 || key == 127) return;
    const QString text = QString::fromUcs4(&key, 1);
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        if (!line->isReadOnly()) line->insert(text);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
        if (!edit->isReadOnly()) edit->insertPlainText(text);
    }
}

void PageView::leaveLater(TextBox& box) {
    // Deferred: a message box from the check must not fight the focus change in progress.
    if (std::find(pendingLeaves_.begin(), pendingLeaves_.end(), &box) == pendingLeaves_.end())
        pendingLeaves_.push_back(&box);
    QTimer::singleShot(0, this, [this] { runPendingLeaves(); });
}

bool PageView::runPendingLeaves() {
    if (pendingLeaves_.empty()) return false;
    const std::vector<TextBox*> boxes = std::move(pendingLeaves_);
    pendingLeaves_.clear();
    if (!isVisible()) return false; // the page went away meanwhile
    const std::size_t shown = page_.messages().size();
    for (TextBox* box : boxes) {
        Control* before = page_.focus();
        page_.leave(*box);
        sync();
        if (page_.focus() != before) applyFocus();
    }
    return page_.messages().size() != shown;
}

} // namespace daimo::gui
