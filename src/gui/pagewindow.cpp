#include "gui/pagewindow.h"

#include "gui/pageview.h"

#include <QApplication>

#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <algorithm>

#include <algorithm>

namespace daimo::gui {

PageWindow::PageWindow(std::unique_ptr<Page> page, QMdiArea* area) : page_(std::move(page)) {
    setObjectName(QString::fromStdString(page_->name()));
    setAttribute(Qt::WA_DeleteOnClose);

    // A page taller or wider than the window scrolls.
    scroll_ = new QScrollArea;
    scroll_->setObjectName(objectName() + "Scroll");
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    setWidget(scroll_);
    if (area) {
        area->addSubWindow(this);
        hide();
    }
    // The title comes last: a sub-window elides its title on every change of its geometry,
    // widget or parent, and a Chinese title is shaped anew each time (most of what making
    // nineteen hidden pages cost).
    setWindowTitle(QString::fromStdString(page_->caption()));

    page_->setMessagePort(&port_);
    showEditionNotice();
}

void PageWindow::setEdition(Edition edition) {
    // A hidden page recalculates quietly: a refusal clears its results, and no box stands
    // for a page nobody is looking at.
    if (!isVisible()) page_->setMessagePort(nullptr);
    page_->setEdition(edition);
    page_->setMessagePort(&port_);
    // A page may show inputs that only one edition reads.
    if (view_) view_->sync();
    showEditionNotice();
}

// The notices stand above the page, outside what scrolls.
QLabel* PageWindow::addNotice(const char* name, const QString& text, const char* style) {
    if (!notices_) {
        auto* holder = new QWidget;
        notices_ = new QVBoxLayout(holder);
        notices_->setContentsMargins(0, 0, 0, 0);
        notices_->setSpacing(0);
        // The holder is filled and its children shown while it has no parent: a sub-window
        // shows itself when its widget is shown, so doing it afterwards would bring a hidden
        // page up.
        setWidget(nullptr);
        notices_->addWidget(scroll_);
        scroll_->show();
        setWidget(holder);
        if (isVisible()) holder->show();
    }
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setStyleSheet(QString::fromUtf8(style));
    notices_->insertWidget(notices_->count() - 1, label);
    return label;
}

void PageWindow::showEditionNotice() {
    if (!page_->editionFallsBack()) {
        if (notice_) notice_->hide();
        return;
    }
    if (!notice_)
        notice_ = addNotice("editionNotice", QString::fromUtf8(noCurrentEditionNotice),
                            "QLabel { background: #fff3c4; color: #5a3d00; padding: 1px 4px; }");
    notice_->show();
}

// Over the page's top right corner, in no layout: the page does not move when it shows.
void PageWindow::showStaleNotice(bool stale) {
    if (!stale && !staleNotice_) return;
    if (!staleNotice_) {
        auto* label = new QLabel(QStringLiteral("输入已修改，请重新计算"), scroll_);
        label->setObjectName("staleNotice");
        label->setStyleSheet("QLabel { background: #e4e4e4; color: #303030; padding: 2px 6px; "
                             "border: 1px solid #a0a0a0; }");
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        staleNotice_ = label;
        scroll_->installEventFilter(this);
    }
    staleNotice_->setVisible(stale);
    placeStaleNotice();
}

void PageWindow::placeStaleNotice() {
    if (!staleNotice_) return;
    staleNotice_->adjustSize();
    const int bar =
        scroll_->verticalScrollBar()->isVisible() ? scroll_->verticalScrollBar()->width() : 0;
    staleNotice_->move(std::max(0, scroll_->width() - bar - staleNotice_->width() - 4), 2);
    staleNotice_->raise();
}

bool PageWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scroll_ && event->type() == QEvent::Resize) placeStaleNotice();
    return QMdiSubWindow::eventFilter(watched, event);
}

PageView& PageWindow::view() {
    if (!view_) {
        view_ = new PageView(*page_);
        scroll_->setWidget(view_);
        connect(view_, &PageView::staleChanged, this, &PageWindow::showStaleNotice);
        showStaleNotice(page_->stale());
    }
    return *view_;
}

void PageWindow::showEvent(QShowEvent* event) {
    view();
    QMdiSubWindow::showEvent(event);
}

PageWindow::~PageWindow() {
    // The widgets refer to the page: they go first.
    page_->setMessagePort(nullptr);
    QWidget* top = widget(); // the scroll area, or the notice's holder around it
    setWidget(nullptr);
    delete top;
}

void PageWindow::closeEvent(QCloseEvent* event) {
    QMdiSubWindow::closeEvent(event);
    if (event->isAccepted()) discarded_ = true;
}

namespace {

// A title that says something (a clause, what to do), not one of marks only like "  !  !  !".
bool titleSaysSomething(const QString& title, const QString& text) {
    if (title.trimmed().isEmpty() || text.contains(title.trimmed())) return false;
    return std::any_of(title.begin(), title.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// Room for the title in the title bar beside the window's own buttons: a box is only as wide
// as its text, and the title bar cuts the rest.
constexpr int titleBarButtons = 140;
constexpr int widestBox = 640;

} // namespace

void PageWindow::BoxPort::show(const Message& message) {
    window_.view().sync();
    {
        const QString title = QString::fromStdString(message.title);
        const QString text = QString::fromStdString(message.text);
        QMessageBox box(message.icon == Icon::Critical ? QMessageBox::Critical
                                                       : QMessageBox::NoIcon,
                        title, text, QMessageBox::Ok, &window_);
        box.setTextFormat(Qt::PlainText);
        // The title tells the clause or the remedy: it stands under the text as well, where it
        // can be read whole (and copied with the box's text).
        if (titleSaysSomething(title, text)) box.setInformativeText(title.trimmed());
        if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
            const int want = std::min(
                widestBox, box.fontMetrics().horizontalAdvance(title) * 5 / 4 + titleBarButtons);
            grid->addItem(new QSpacerItem(want, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                          grid->rowCount(), 0, 1, grid->columnCount());
        }
        box.exec();
    }
    // Without a window manager nobody hands the focus back to the main window. Asked only once
    // the box is gone: its window going away would otherwise take the activation with it.
    if (!QApplication::activeWindow()) window_.window()->activateWindow();
}

} // namespace daimo::gui
