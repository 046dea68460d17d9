#include "gui/pagewindow.h"

#include "gui/pageview.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMessageBox>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>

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
    page_->setEdition(edition);
    // A page may show inputs that only one edition reads.
    if (view_) view_->sync();
    showEditionNotice();
}

void PageWindow::showEditionNotice() {
    if (!page_->editionFallsBack()) {
        if (notice_) notice_->hide();
        return;
    }
    if (!notice_) {
        auto* label = new QLabel(QString::fromUtf8(noCurrentEditionNotice));
        label->setObjectName("editionNotice");
        label->setWordWrap(true);
        label->setStyleSheet("QLabel { background: #fff3c4; color: #5a3d00; padding: 1px 4px; }");
        notice_ = label;
        // The notice stands above the page, outside what scrolls. The holder is filled and
        // its children shown while it has no parent: a sub-window shows itself when its
        // widget is shown, so doing it afterwards would bring a hidden page up.
        auto* holder = new QWidget;
        auto* layout = new QVBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        setWidget(nullptr);
        layout->addWidget(label);
        layout->addWidget(scroll_);
        scroll_->show();
        setWidget(holder);
        if (isVisible()) holder->show();
    }
    notice_->show();
}

PageView& PageWindow::view() {
    if (!view_) {
        view_ = new PageView(*page_);
        scroll_->setWidget(view_);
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
