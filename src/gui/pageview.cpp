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
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace daimo::gui {

namespace {

constexpr int defaultFieldWidth = 70;
constexpr int longLabelChars = 24; // longer captions wrap
constexpr int noteWidth = 560;     // a note is laid out on one line up to this width
constexpr int noteMinimumWidth = 160;
constexpr int reportMinimumWidth = 240;
constexpr int reportLeastLines = 2; // the report's first lines show whatever the room
constexpr int reportMargin = 2;
constexpr int reportBesideWidth = 480; // the least width that puts the report beside the inputs
constexpr int reportRoomyWidth = 780;  // a report's long lines, beside inputs with larger drawings
// A line edit keeps any text the model may hold (Qt cuts at 32767 characters by default).
constexpr int fieldMaxLength = std::numeric_limits<int>::max();
constexpr int spacing = 3;
constexpr int rowSpacing = 2;           // between the rows of a column
constexpr Rgb staleText{150, 150, 150}; // results whose inputs have changed since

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

// The node that goes to the report pane: the report box, or a stack holding it.
bool isReportNode(const Node& n) {
    if (n.type == Node::Item) return isReport(n.control);
    if (n.type != Node::Stack) return false;
    return std::any_of(n.children.begin(), n.children.end(),
                       [](const Node& c) { return c.type == Node::Item && isReport(c.control); });
}

// The splitter between inputs and report, which sizes its panes again after each resize of its
// own (after its default share-out by stretch).
class PaneSplitter : public QSplitter {
public:
    PaneSplitter(Qt::Orientation o, QWidget* parent, std::function<void()> resized)
        : QSplitter(o, parent), resized_(std::move(resized)) {}

protected:
    void resizeEvent(QResizeEvent* event) override {
        QSplitter::resizeEvent(event);
        resized_();
    }

private:
    std::function<void()> resized_;
};

// Lays out root's layouts again at once, deepest first, so that sizes taken right after a
// change of a child's size are the new ones (Qt would do it at the next event).
void activateLayouts(QWidget* root) {
    std::vector<std::pair<int, QWidget*>> holders;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->layout()) continue;
        int depth = 0;
        for (QWidget* p = w; p && p != root; p = p->parentWidget()) ++depth;
        holders.emplace_back(depth, w);
    }
    std::stable_sort(holders.begin(), holders.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [depth, w] : holders) w->layout()->activate();
    if (root->layout()) root->layout()->activate();
}

constexpr double drawingScales[] = {2.0, 1.75, 1.5, 1.25}; // tried largest first

// A long note: laid out on one line up to noteWidth, wrapping to the width its row gives it.
class NoteLabel : public QLabel {
public:
    explicit NoteLabel(QWidget* parent) : QLabel(parent) {
        setWordWrap(true);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
    QSize sizeHint() const override {
        const QMargins m = contentsMargins();
        const int line = fontMetrics().horizontalAdvance(text()) + 2 + m.left() + m.right();
        const int w = minimumWidth() > 0 ? minimumWidth()
                                         : std::clamp(line, minimumSizeHint().width(), noteWidth);
        return {w, heightForWidth(w)};
    }
    QSize minimumSizeHint() const override {
        const int w = std::max(minimumWidth(), noteMinimumWidth);
        return {w, heightForWidth(w)};
    }
};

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

// A label holding only a superscript sign (², ³).
bool isSign(const Node& n) {
    if (n.type != Node::Item || n.control->kind() != Kind::Label) return false;
    const QString caption = qs(n.control->caption()).trimmed();
    return caption.size() == 1 && caption[0].unicode() >= 0xE010 && caption[0].unicode() <= 0xE01F;
}

// A frame whose title takes the box's Text colour (the frame's caption colour), where the style
// would take WindowText, which the captions inside inherit.
class FrameBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        const QColor title = option.palette.color(QPalette::Text);
        option.palette.setColor(QPalette::WindowText, title);
        option.textColor = title;
        painter.drawComplexControl(QStyle::CC_GroupBox, option);
    }
};

// A caption as shown: a symbol's index after a Greek letter ("γ1=") in a subscript digit (γ₁=).
// Plain text still, so the style's kept text layouts serve it; the model keeps its caption.
QString shownCaption(const QString& caption) {
    static const QRegularExpression index(
        QStringLiteral("[\\x{3b1}-\\x{3c9}\\x{391}-\\x{3a9}]\\d(?==)"));
    QString shown = caption;
    for (auto it = index.globalMatch(caption); it.hasNext();) {
        const qsizetype at = it.next().capturedEnd() - 1;
        shown[at] = QChar(0x2080 + shown[at].digitValue());
    }
    return shown;
}

bool hasStretch(const Node& n) {
    for (const Node& c : n.children)
        if (c.type == Node::Stretch) return true;
    return false;
}

// Characters of a report box the model takes on every key; a longer text when typing pauses.
constexpr int longReport = 1 << 16;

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

double luminance(const QColor& c) {
    auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF() * 255) + 0.7152 * channel(c.greenF() * 255) +
           0.0722 * channel(c.blueF() * 255);
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The text of a disabled field: paler than its fore colour, yet readable on its back colour
// (4.5:1), where the style's grey on a light green or a grey field could not be read.
QColor disabledText(Rgb fore, Rgb back) {
    const QColor f = qcolor(fore), b = qcolor(back);
    for (int part = 5; part < 10; ++part) {
        const double t = part / 10.0;
        const QColor mixed = QColor::fromRgbF(float(f.redF() * t + b.redF() * (1 - t)),
                                              float(f.greenF() * t + b.greenF() * (1 - t)),
                                              float(f.blueF() * t + b.blueF() * (1 - t)));
        if (contrast(mixed, b) >= 4.5) return mixed;
    }
    return contrast(f, b) >= 4.5 || luminance(b) < 0.18 ? f : QColor(Qt::black);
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

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(3, 3, 3, 3);
    outer->setSpacing(spacing);
    inputs_ = this;
    if (expands(page.layout())) {
        // Made before the controls, so the focus chain follows the declaration.
        split_ = new PaneSplitter(Qt::Vertical, this, [this] { sizePanes(); });
        split_->setObjectName("reportSplitter");
        split_->setChildrenCollapsible(false);
        split_->setHandleWidth(3);
        // The inputs scroll in their own pane when the report's lines need the room.
        inputsScroll_ = new QScrollArea(split_);
        inputsScroll_->setObjectName("inputsArea");
        inputsScroll_->setWidgetResizable(true);
        inputsScroll_->setFrameShape(QFrame::NoFrame);
        inputsScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        inputsScroll_->setFocusPolicy(Qt::NoFocus);
        inputs_ = new QWidget;
        inputs_->setObjectName("inputs");
        inputsScroll_->setWidget(inputs_);
        auto* pane = new QWidget(split_);
        pane->setObjectName("reportPane");
        pane_ = new QVBoxLayout(pane);
        pane_->setContentsMargins(0, 0, 0, 0);
        split_->addWidget(inputsScroll_);
        split_->addWidget(pane);
        split_->setStretchFactor(0, 0);
        split_->setStretchFactor(1, 1);
        outer->addWidget(split_);
        // A height the user drags the inputs to is kept; all of them, once dragged past
        // their end.
        connect(split_, &QSplitter::splitterMoved, this, [this] {
            if (split_->orientation() != Qt::Vertical) return;
            const int in = split_->sizes().value(0);
            chosen_ =
                in >= inputs_->minimumSizeHint().height() ? std::numeric_limits<int>::max() : in;
        });
    }
    QBoxLayout* in = outer;
    if (split_) {
        in = new QVBoxLayout(inputs_);
        in->setContentsMargins(0, 0, 0, 0);
        in->setSpacing(spacing);
    }

    // The inputs keep their own width; a wider page gives the room to the report.
    auto* across = new QHBoxLayout;
    across->setContentsMargins(0, 0, 0, 0);
    Built root = build(page.layout(), inputs_);
    if (root.layout) across->addLayout(root.layout);
    if (root.widget) across->addWidget(root.widget);
    across->addStretch();
    in->addLayout(across);

    // A control the layout leaves out still gets its widget, at the foot of the page.
    QHBoxLayout* rest = nullptr;
    for (const auto& c : page.controls()) {
        if (byControl_.count(c.get())) continue;
        if (!rest) {
            rest = new QHBoxLayout;
            in->addLayout(rest);
        }
        QWidget* w = createWidget(*c, inputs_);
        rest->addWidget(w);
        if (c->kind() == Kind::Frame) w->setLayout(new QVBoxLayout);
    }
    if (rest) rest->addStretch();
    in->addStretch();

    for (Binding& b : bindings_) push(b);
    if (inputsScroll_) inputsScroll_->setMinimumWidth(inputs_->minimumSizeHint().width());

    page_.setStaleHook([this] { showStale(); });
    staleShown_ = page_.stale();

    focusTracking_ =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (Control* c = controlOf(now)) page_.setFocus(*c);
            // Enter moves the focus as Tab does: the whole field comes into sight (a line
            // edit would bring only its cursor).
            if (inputsScroll_ && now && inputs_->isAncestorOf(now)) {
                const QRect r(now->mapTo(inputs_, QPoint(0, 0)), now->size());
                inputsScroll_->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 4,
                                             r.height() / 2 + 4);
            }
        });
}

PageView::~PageView() {
    // The widgets go after this object; no signal of theirs may reach the page any more.
    disconnect(focusTracking_);
    page_.setStaleHook(nullptr);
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
        auto* label = new QLabel(shownCaption(qs(node.literal)), parent);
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
        grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return {nullptr, grid};
    }
    case Node::Row: {
        auto* box = new QHBoxLayout;
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(spacing);
        for (std::size_t i = 0; i < node.children.size(); ++i) {
            // A unit's sign in a label of its own stays against the unit before it.
            if (i + 1 < node.children.size() && isSign(node.children[i + 1])) {
                auto* unit = new QHBoxLayout;
                unit->setContentsMargins(0, 0, 0, 0);
                unit->setSpacing(0);
                addTo(unit, node.children[i], parent);
                addTo(unit, node.children[++i], parent);
                box->addLayout(unit);
                continue;
            }
            addTo(box, node.children[i], parent);
        }
        if ((split_ || !expands(node)) && !hasStretch(node)) box->addStretch();
        return {nullptr, box};
    }
    case Node::Column: {
        QWidget* group = nullptr;
        if (node.control) {
            group = createWidget(*node.control, parent);
            parent = group;
        }
        auto* box = new QVBoxLayout;
        box->setSpacing(rowSpacing);
        if (group) {
            box->setContentsMargins(6, 2, 6, 4);
            group->setLayout(box);
        } else {
            box->setContentsMargins(0, 0, 0, 0);
        }
        for (const Node& child : node.children) addTo(box, child, parent);
        if ((split_ || !expands(node)) && !hasStretch(node)) box->addStretch();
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
    if (split_ && !reportPlaced_ && isReportNode(child)) {
        // To the report pane, made here so that the focus chain keeps the declared order.
        reportPlaced_ = true;
        Built b = build(child, split_->widget(1));
        if (b.widget) pane_->addWidget(b.widget);
        if (b.layout) static_cast<QBoxLayout*>(pane_)->addLayout(b.layout);
        return;
    }
    Built b = build(child, parent);
    if (b.widget) box->addWidget(b.widget);
    if (b.layout) box->addLayout(b.layout);
}

void PageView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitToRoom();
    placeReport();
}

void PageView::placeReport() {
    if (!split_) return;
    const int need = inputs_->sizeHint().width() + split_->handleWidth() + reportBesideWidth +
                     contentsMargins().left() + contentsMargins().right();
    const Qt::Orientation want = width() >= need ? Qt::Horizontal : Qt::Vertical;
    if (split_->orientation() != want) {
        split_->setOrientation(want);
        sizePanes();
    }
}

int PageView::reportExtent(int lines) const {
    const QWidget* pane = split_ ? split_->widget(1) : nullptr;
    const auto* edit = pane ? pane->findChild<QPlainTextEdit*>() : nullptr;
    if (!edit) return 0;
    const int bar = edit->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                        ? 0
                        : edit->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return edit->fontMetrics().lineSpacing() * lines + 2 * reportMargin + 2 * edit->frameWidth() +
           bar + 1;
}

QSize PageView::inputsNeed() const {
    // Up to date: a change of the drawings' scale lays the inputs out at once.
    if (inputs_ != this) return inputs_->minimumSizeHint();
    const QMargins m = contentsMargins();
    return minimumSizeHint().shrunkBy(m);
}

void PageView::setDrawingScale(double scale) {
    if (scale == scale_) return;
    scale_ = scale;
    for (const Sized& d : drawings_)
        d.drawing->setFixedSize(qRound(d.size.width() * scale), qRound(d.size.height() * scale));
    activateLayouts(inputs_);
    if (inputsScroll_) inputsScroll_->setMinimumWidth(inputs_->minimumSizeHint().width());
}

void PageView::fitToRoom() {
    // The room is what the page window's scroll area shows, whatever this widget's own size.
    const QWidget* port = parentWidget();
    const QSize room = (port ? port->size() : size()).shrunkBy(contentsMargins());
    if (fitting_ || room == room_ || drawings_.empty()) return;
    room_ = room;
    const QScopedValueRollback<bool> busy(fitting_, true);
    auto fits = [&] {
        const QSize need = inputsNeed();
        if (!split_) return need.width() <= room.width() && need.height() <= room.height();
        // Larger drawings never take the room a report's lines need: beside the inputs its
        // longest lines, below them twice its least lines.
        const int handle = split_->handleWidth();
        const bool beside =
            inputs_->sizeHint().width() + handle + reportRoomyWidth <= room.width() &&
            need.height() <= room.height();
        const bool below = need.width() <= room.width() &&
                           need.height() + handle + reportExtent(2 * reportLines) <= room.height();
        return beside || below;
    };
    // Larger drawings only make the page larger: no room at their own size, none for more.
    setDrawingScale(1);
    if (!fits()) return;
    double chosen = 1;
    for (double s : drawingScales) {
        setDrawingScale(s);
        if (fits()) {
            chosen = s;
            break;
        }
    }
    setDrawingScale(chosen);
}

void PageView::sizePanes() {
    if (!split_ || split_->count() < 2) return;
    const int handle = split_->handleWidth();
    const QSize need = inputs_->minimumSizeHint();
    if (split_->orientation() == Qt::Horizontal) {
        const int total = split_->width() - handle;
        int in = inputs_->sizeHint().width();
        if (need.height() > split_->height())
            in += inputsScroll_->verticalScrollBar()->sizeHint().width();
        in = std::max(0, std::min(in, total - reportMinimumWidth));
        split_->setSizes({in, total - in});
        return;
    }
    // The report takes what the inputs do not need, and at least its reportLines lines while
    // the inputs have half the room; a height the user chose stands as far as it leaves the
    // report its first lines.
    const int total = split_->height() - handle;
    int in = chosen_ < 0
                 ? std::min(need.height(), std::max(total - reportExtent(reportLines), total / 2))
                 : std::min({chosen_, need.height(), total - reportExtent(reportLeastLines)});
    in = std::max(in, 0);
    split_->setSizes({in, total - in});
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
            // At least its first two lines show, under the horizontal scroll bar when it has one.
            edit->document()->setDocumentMargin(reportMargin);
            const int bar =
                box.wraps() ? 0 : edit->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
            const int lines = QFontMetrics(reportFont()).lineSpacing() * reportLeastLines;
            edit->setMinimumSize(box.width() > 0 ? box.width() : reportMinimumWidth,
                                 lines + 2 * reportMargin + 2 * edit->frameWidth() + bar + 1);
            edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            w = edit;
        } else {
            auto* edit = new QLineEdit(parent);
            edit->setMaxLength(fieldMaxLength);
            edit->setFixedWidth(box.width() > 0 ? box.width() : defaultFieldWidth);
            w = edit;
        }
        break;
    }
    case Kind::Label: {
        // A long note wraps instead of widening the page past the window.
        const bool note = qs(control.caption()).size() > longLabelChars;
        QLabel* label = note ? new NoteLabel(parent) : new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        if (control.width() > 0) label->setMinimumWidth(control.width());
        if (control.height() > 0) label->setMinimumHeight(control.height());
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
        w = new FrameBox(parent);
        break;
    case Kind::Picture: {
        auto& picture = static_cast<Picture&>(control);
        if (picture.blank()) {
            // A plain panel in its back colour, filling its place in a stack.
            w = new QWidget(parent);
            w->setAutoFillBackground(true);
            w->setMinimumSize(picture.width(), picture.height());
        } else {
            auto* drawing =
                new Drawing(qs(picture.resource()), picture.width(), picture.height(), parent);
            drawings_.push_back({drawing, drawing->size()});
            w = drawing;
        }
        break;
    }
    }
    w->setObjectName(qs(control.name()));
    QSizePolicy policy = w->sizePolicy();
    // A hidden field keeps its place; a field of the other code edition takes none.
    policy.setRetainSizeWhenHidden(!control.currentEditionOnly() && !control.code2002Only());
    w->setSizePolicy(policy);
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
            connect(edit, &QPlainTextEdit::textChanged, this, [this, &box, edit] {
                // Taking the whole text costs its length: a long one waits, so that a key
                // costs the same however long the report.
                if (edit->document()->characterCount() <= longReport)
                    pasted(box, modelText(*edit));
                else
                    typedLater(box);
            });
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
        // What the calculation writes is read-only: selectable and copyable, never typed over.
        if (auto* line = qobject_cast<QLineEdit*>(w)) {
            if (textChanged) line->setText(qs(s.text));
            if (all || s.locked != b.shown.locked) line->setReadOnly(s.locked || written(b));
        } else if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
            if (textChanged) edit->setPlainText(qs(s.text));
            if (all || s.locked != b.shown.locked) edit->setReadOnly(s.locked || written(b));
        }
        break;
    case Kind::Label:
        if (textChanged) static_cast<QLabel*>(w)->setText(shownCaption(qs(s.text)));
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
            setFore(p, QPalette::Text, written(b) && page_.stale() ? staleText : s.fore);
            p.setColor(QPalette::Disabled, QPalette::Text, disabledText(s.fore, s.back));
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

bool PageView::written(const Binding& b) {
    return b.control->kind() == Kind::Text &&
           static_cast<const TextBox*>(b.control)->writtenByCalculation();
}

void PageView::showStale() {
    const bool stale = page_.stale();
    if (stale == staleShown_) return;
    staleShown_ = stale;
    emit staleChanged(stale);
    // The results' text colour goes grey, or back to the page's own.
    for (Binding& b : bindings_) {
        if (!written(b) || !b.pushed) continue;
        QPalette p = b.widget->palette();
        setFore(p, QPalette::Text, stale ? staleText : b.control->state().fore);
        b.widget->setPalette(p);
    }
}

void PageView::typedLater(TextBox& box) {
    if (std::find(pendingTexts_.begin(), pendingTexts_.end(), &box) == pendingTexts_.end())
        pendingTexts_.push_back(&box);
    if (!typingPause_) {
        typingPause_ = new QTimer(this);
        typingPause_->setSingleShot(true);
        typingPause_->setInterval(300);
        connect(typingPause_, &QTimer::timeout, this, [this] { commitTyping(); });
    }
    typingPause_->start(); // again from now on each key
}

void PageView::commitTyping() {
    if (pendingTexts_.empty()) return;
    const std::vector<TextBox*> boxes = std::move(pendingTexts_);
    pendingTexts_.clear();
    if (typingPause_) typingPause_->stop();
    for (TextBox* box : boxes)
        if (auto* edit = qobject_cast<QPlainTextEdit*>(widgetOf(box)))
            pasted(*box, modelText(*edit));
}

void PageView::dispatch(const std::function<void()>& event) {
    commitTyping();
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
        // A menu or another window may read the page next (the book, say).
        commitTyping();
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
    commitTyping();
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
