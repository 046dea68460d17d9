#include "gui/pagewindow.h"

#include "gui/pageview.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMessageBox>
#include <QScrollArea>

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
    setWidget(nullptr);
    delete scroll_;
}

void PageWindow::closeEvent(QCloseEvent* event) {
    QMdiSubWindow::closeEvent(event);
    if (event->isAccepted()) discarded_ = true;
}

void PageWindow::BoxPort::show(const Message& message) {
    window_.view().sync();
    {
        QMessageBox box(message.icon == Icon::Critical ? QMessageBox::Critical
                                                       : QMessageBox::NoIcon,
                        QString::fromStdString(message.title), QString::fromStdString(message.text),
                        QMessageBox::Ok, &window_);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
    // Without a window manager nobody hands the focus back to the main window. Asked only once
    // the box is gone: its window going away would otherwise take the activation with it.
    if (!QApplication::activeWindow()) window_.window()->activateWindow();
}

} // namespace daimo::gui
