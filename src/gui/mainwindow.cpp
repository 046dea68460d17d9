#include "gui/mainwindow.h"

#include "gui/application.h"
#include "gui/pagewindow.h"
#include "gui/style.h"

#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QSettings>
#include <QTimer>

namespace daimo::gui {

namespace {
const QSize outerSize(777, 636); // 11655 x 9540 twips
} // namespace

Backdrop::Backdrop(QWidget* parent) : QMdiArea(parent) {
    setObjectName("background");
    setBackground(Qt::black);
    // showPage maximises the page itself. Left to the area, activating a page would first put
    // the maximised one back to normal size (laid out again, and once more when next shown).
    setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    startLoadingPictures();
}

void Backdrop::paintEvent(QPaintEvent* event) {
    if (!pictureTaken_) {
        picture_ = QPixmap::fromImage(backgroundPicture());
        pictureTaken_ = true;
    }
    QPainter painter(viewport());
    painter.fillRect(event->rect(), Qt::black);
    if (!picture_.isNull()) painter.drawPixmap(0, 0, picture_);
}

MainWindow::MainWindow(PageMaker pages, QWidget* parent)
    : QMainWindow(parent), makePage_(std::move(pages)) {
    if (!makePage_) makePage_ = [](std::string_view form) { return createPage(form); };
    usePictureStyle();
    setObjectName("MDIForm1");
    setWindowTitle("岱墨.第四版2006.9.(daimo@example.com)");
    const QImage icon = iconPicture();
    if (!icon.isNull()) setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    area_ = new Backdrop(this);
    setCentralWidget(area_);
    buildMenu();
    buildEditionMenu();
    resize(outerSize);
}

void MainWindow::buildMenu() {
    for (const MenuBarEntry& head : daimo::menuBar()) {
        if (head.form) {
            // A command on the bar itself.
            QAction* action = menuBar()->addAction(QString::fromUtf8(head.caption));
            action->setObjectName(head.name);
            const QString form = head.form;
            connect(action, &QAction::triggered, this, [this, form] { showPage(form); });
            continue;
        }
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(head.caption));
        menu->setObjectName(head.name);
        menu->menuAction()->setObjectName(head.name);
        for (const MenuEntry& entry : head.entries) {
            QAction* action = menu->addAction(QString::fromUtf8(entry.caption));
            action->setObjectName(entry.name);
            const QString form = entry.form;
            connect(action, &QAction::triggered, this, [this, form] { showPage(form); });
        }
    }
}

void MainWindow::buildEditionMenu() {
    QMenu* menu = menuBar()->addMenu("规范版本");
    menu->setObjectName("edition");
    menu->menuAction()->setObjectName("edition");
    editionChoice_ = new QActionGroup(this);
    const struct {
        Edition edition;
        const char* name;
        const char* caption;
    } choices[] = {
        {Edition::Code2002, "edition2002", "2002版规范（GB 50010-2002、GB 50009-2001等）"},
        {Edition::Current, "editionCurrent", "现行规范（GB 50010-2010、GB 50009-2012等）"},
    };
    for (const auto& c : choices) {
        QAction* action = menu->addAction(QString::fromUtf8(c.caption));
        action->setObjectName(c.name);
        action->setCheckable(true);
        action->setData(static_cast<int>(c.edition));
        editionChoice_->addAction(action);
        const Edition e = c.edition;
        connect(action, &QAction::triggered, this, [this, e] { setEdition(e); });
    }
    const QString saved = QSettings().value("edition", "2002").toString();
    setEdition(parseEdition(saved.toStdString()).value_or(Edition::Code2002));
}

void MainWindow::setEdition(Edition edition) {
    edition_ = edition;
    for (QAction* a : editionChoice_->actions())
        a->setChecked(a->data().toInt() == static_cast<int>(edition));
    for (auto& [form, w] : pages_)
        if (w && !w->discarded()) w->setEdition(edition);
    if (QSettings().value("edition").toString() != editionName(edition))
        QSettings().setValue("edition", editionName(edition));
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (sized_) return;
    sized_ = true;
    // The size is the outer one: take off the frame once the window system has put it on.
    QTimer::singleShot(0, this, [this] {
        const QSize frame = frameGeometry().size() - geometry().size();
        if (frame.width() > 0 || frame.height() > 0) resize(outerSize - frame);
    });
}

PageWindow* MainWindow::pageWindow(const QString& form) const {
    auto it = pages_.find(form.toStdString());
    if (it == pages_.end() || !it->second || it->second->discarded()) return nullptr;
    return it->second;
}

Page* MainWindow::page(const QString& form) const {
    PageWindow* w = pageWindow(form);
    return w ? &w->page() : nullptr;
}

PageWindow* MainWindow::ensurePage(const PageInfo& info) {
    if (PageWindow* w = pageWindow(info.form)) return w;
    std::unique_ptr<Page> model = makePage_(info.form);
    if (!model) return nullptr;
    model->setEdition(edition_);
    auto* w = new PageWindow(std::move(model), area_);
    w->setWindowIcon(windowIcon());
    pages_[info.form] = w;
    return w;
}

void MainWindow::showPage(const QString& form) {
    const PageInfo* info = pageInfo(form.toStdString());
    if (!info) return;
    PageWindow* shown = ensurePage(*info);
    if (!shown) return;
    shown->view(); // its widgets before it shows, so it is laid out once
    shown->show();
    shown->setWindowState(Qt::WindowMaximized);
    for (const PageInfo& other : pageTable()) {
        if (other.number == info->number) continue;
        if (PageWindow* w = ensurePage(other)) w->hide();
    }
}

} // namespace daimo::gui
