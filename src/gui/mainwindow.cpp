#include "gui/mainwindow.h"

#include "gui/application.h"
#include "gui/book.h"
#include "gui/compare_view.h"
#include "gui/pageview.h"
#include "gui/pagewindow.h"
#include "gui/style.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

namespace daimo::gui {

namespace {
const QSize outerSize(777, 636); // 11655 x 9540 twips
#ifndef DAIMO_VERSION
#define DAIMO_VERSION "4.0"
#endif
const char* const programVersion = DAIMO_VERSION;
const char* const geometryKey = "mainWindow/geometry";
const char* const recentKey = "recentProjects";
constexpr int recentCount = 8;
const char* const projectFilter = "岱墨项目 (*.daimo);;所有文件 (*)";

} // namespace

QString projectArgument(const QStringList& arguments) {
    // The options that take a value of their own.
    static const QStringList valued = {"--screenshots", "--size"};
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == "--") return i + 1 < arguments.size() ? arguments[i + 1] : QString();
        if (valued.contains(a)) {
            ++i;
            continue;
        }
        if (a.startsWith('-') && a.size() > 1) continue;
        return a;
    }
    return {};
}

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
    updateTitle();
    const QImage icon = iconPicture();
    if (!icon.isNull()) setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    area_ = new Backdrop(this);
    setCentralWidget(area_);
    buildFileMenu();
    buildMenu();
    buildEditionMenu();
    buildHelpMenu();
    saved_ = currentProject();
    setModified(false);
    // Size, place and maximised state as the window was last closed; the first time 777 x 636.
    const QByteArray geometry = QSettings().value(geometryKey).toByteArray();
    if (geometry.isEmpty() || !restoreGeometry(geometry))
        resize(outerSize);
    else
        sized_ = true;
}

void MainWindow::buildFileMenu() {
    QMenu* menu = menuBar()->addMenu("文件(&F)");
    menu->setObjectName("file");
    menu->menuAction()->setObjectName("file");
    auto add = [&](const char* name, const char* caption, auto slot,
                   QKeySequence keys = QKeySequence()) {
        QAction* action = menu->addAction(QString::fromUtf8(caption));
        action->setObjectName(name);
        if (!keys.isEmpty()) action->setShortcut(keys);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    add(
        "fileNew", "新建(&N)", [this] { newProject(); }, QKeySequence::New);
    add(
        "fileOpen", "打开(&O)…",
        [this] {
            const QString dir =
                projectPath_.isEmpty() ? QDir::homePath() : QFileInfo(projectPath_).absolutePath();
            const QString path = QFileDialog::getOpenFileName(this, "打开项目", dir, projectFilter);
            if (!path.isEmpty()) openProject(path);
        },
        QKeySequence::Open);
    add(
        "fileSave", "保存(&S)", [this] { saveProject(); }, QKeySequence::Save);
    add(
        "fileSaveAs", "另存为(&A)…",
        [this] {
            const QString suggested =
                projectPath_.isEmpty() ? QDir::home().filePath("工程1.daimo") : projectPath_;
            QString path = QFileDialog::getSaveFileName(this, "保存项目", suggested, projectFilter);
            if (path.isEmpty()) return;
            if (QFileInfo(path).suffix().isEmpty()) path += ".daimo";
            saveProjectAs(path);
        },
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    recentMenu_ = menu->addMenu("最近的项目(&R)");
    recentMenu_->setObjectName("fileRecent");
    recentMenu_->menuAction()->setObjectName("fileRecent");
    fillRecentMenu();
    menu->addSeparator();
    // A book is written from results that follow from the inputs: computed again first when
    // an input changed or nothing was computed; not written when that cannot proceed.
    auto book = [&](const char* name, const char* caption, auto call,
                    QKeySequence keys = QKeySequence()) {
        QAction* action = add(
            name, caption,
            [this, call] {
                Page* page = shownPage();
                if (!page) return;
                // The book has what was typed into the report just now.
                if (PageWindow* w = pageWindow(shownForm_); w && w->viewBuilt())
                    w->view().commitTyping();
                if (calculatedForBook()) call(*page);
            },
            keys);
        action->setEnabled(false);
        pageActions_.append(action);
    };
    book(
        "fileExport", "导出计算书(&E)…",
        [this](Page& page) { exportBookDialog(this, page, project::datedHeader(header_)); },
        QKeySequence(Qt::CTRL | Qt::Key_E));
    book(
        "filePrint", "打印(&P)…",
        [this](Page& page) { printBook(this, page, project::datedHeader(header_)); },
        QKeySequence::Print);
    book("filePreview", "打印预览(&V)…",
         [this](Page& page) { previewBook(this, page, project::datedHeader(header_)); });
    // Ctrl+C stays the fields' own copy.
    book(
        "fileCopy", "复制计算书(&C)",
        [this](Page& page) { copyBook(page, project::datedHeader(header_)); },
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    add("fileHeader", "计算书页眉(&H)…", [this] {
        project::BookHeader header = header_;
        if (editBookHeader(this, header)) setBookHeader(header);
    });
    menu->addSeparator();
    add(
        "fileExit", "退出(&X)", [this] { close(); }, QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void MainWindow::fillRecentMenu() {
    recentMenu_->clear();
    const QStringList recent = recentProjects();
    for (int i = 0; i < recent.size(); ++i) {
        const QString path = recent[i];
        QAction* action =
            recentMenu_->addAction(QString("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
        action->setObjectName(QString("fileRecent%1").arg(i + 1));
        action->setData(path);
        action->setStatusTip(path);
        action->setToolTip(path);
        connect(action, &QAction::triggered, this, [this, path] { openProject(path); });
    }
    recentMenu_->setEnabled(!recent.isEmpty());
}

QStringList MainWindow::recentProjects() const {
    return QSettings().value(recentKey).toStringList();
}

void MainWindow::rememberRecent(const QString& path) {
    const QString full = QFileInfo(path).absoluteFilePath();
    QStringList recent = recentProjects();
    recent.removeAll(full);
    recent.prepend(full);
    while (recent.size() > recentCount) recent.removeLast();
    QSettings().setValue(recentKey, recent);
    fillRecentMenu();
}

// The program's own title.
QString programTitle() {
    return QStringLiteral("岱墨.第四版2006.9.(daimo@example.com)");
}

QString aboutText() {
    // Rich text: the about box lays it out in paragraphs.
    return QString("<h3>岱墨 %1</h3>"
                   "<p>钢筋混凝土结构设计计算工具箱：地下室侧墙、人防墙板、楼板局部荷载、梁、柱、"
                   "风荷载、独立基础、抗浮与水箱，每页按所注规范计算并生成计算书。</p>"
                   "<p><b>2002版规范</b>：GB 50010-2002《混凝土结构设计规范》、"
                   "GB 50009-2001《建筑结构荷载规范》、GB 50007-2002《建筑地基基础设计规范》、"
                   "GB 50038-94 与 GB 50038-2005《人民防空地下室设计规范》（按各页所注）。</p>"
                   "<p><b>现行规范</b>：GB 50010-2010（2015年版）、GB 50009-2012、GB 50038-2005，"
                   "及其被 GB 55001-2021《工程结构通用规范》、GB 55008-2021"
                   "《混凝土结构通用规范》取代之处；转换梁按 JGJ 3-2010。尚无现行规范计算的页"
                   "按2002版计算，并在页上和计算书中注明。</p>"
                   "<p><b>许可</b>：岱墨按其软件包所附的许可条款提供；计算结果须由设计人员复核。"
                   "所用组件：Qt 6（LGPL-3.0）、Noto Sans CJK 字体（SIL OFL 1.1）、"
                   "nlohmann-json（MIT）、libcsv（LGPL-2.1）、libxlsxwriter（BSD-2-Clause）。</p>")
        .arg(programVersion);
}

void MainWindow::updateTitle() {
    // The program's own title stays; a project's name comes first.
    const QString program = programTitle();
    setWindowTitle(projectPath_.isEmpty()
                       ? program + "[*]"
                       : QFileInfo(projectPath_).fileName() + "[*] - " + program);
}

void MainWindow::setProject(const QString& path) {
    projectPath_ = path;
    saved_ = currentProject();
    setModified(false);
    updateTitle();
}

void MainWindow::setBookHeader(const project::BookHeader& header) {
    header_ = header;
    updateModified();
}

project::Project MainWindow::currentProject() const {
    std::map<std::string, const Page*, project::NameOrder> pages;
    for (const auto& [form, w] : pages_)
        if (w && !w->discarded()) pages[form] = &w->page();
    project::Project p = project::captureProject(
        pages, header_, edition_,
        [this](std::string_view form) -> std::optional<project::PageInputs> {
            auto it = defaults_.find(form);
            if (it != defaults_.end()) return it->second;
            return std::nullopt;
        });
    p.active = shownForm_.toStdString();
    return p;
}

void MainWindow::updateModified() {
    checkPending_ = false;
    setModified(currentProject() != saved_);
}

void MainWindow::setModified(bool modified) {
    modified_ = modified;
    setWindowModified(modified);
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // A maximised page that goes or comes sets the window's modified flag to its own.
    if (event->type() == QEvent::ModifiedChange && isWindowModified() != modified_)
        setWindowModified(modified_);
}

void MainWindow::projectChanged() {
    // Once the event has settled: typing sends one change per key.
    if (checkPending_) return;
    checkPending_ = true;
    QTimer::singleShot(0, this, [this] {
        if (checkPending_) updateModified();
    });
}

bool MainWindow::maySetProjectAside() {
    commitFieldInEdit();
    updateModified();
    if (!modified_) return true;
    const QString name =
        projectPath_.isEmpty() ? QString("未命名项目") : QFileInfo(projectPath_).fileName();
    QMessageBox box(QMessageBox::Question, "岱墨", QString("“%1”已修改，是否保存？").arg(name),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.button(QMessageBox::Save)->setText("保存");
    box.button(QMessageBox::Discard)->setText("不保存");
    box.button(QMessageBox::Cancel)->setText("取消");
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    QAbstractButton* answer = box.clickedButton();
    if (answer == box.button(QMessageBox::Save)) return saveProject();
    return answer == box.button(QMessageBox::Discard);
}

// The field being typed in is left before its inputs are taken, as a click elsewhere would
// leave it: its leave check runs, so no unchecked text goes into the file.
void MainWindow::commitFieldInEdit() {
    PageWindow* w = pageWindow(shownForm_);
    if (!w || !w->viewBuilt()) return;
    PageView& view = w->view();
    view.commitTyping();
    Control* c = view.controlOf(QApplication::focusWidget());
    if (!c || c->kind() != Kind::Text) return;
    auto& box = static_cast<TextBox&>(*c);
    if (!box.hasIntegerCheck()) return;
    view.dispatch([&view, &box] { view.page().leave(box); });
}

bool MainWindow::newProject() {
    if (!maySetProjectAside()) return false;
    dropPages();
    header_ = {};
    setProject(QString());
    stamp_.reset();
    if (!shownForm_.isEmpty()) showPage(shownForm_);
    return true;
}

bool MainWindow::openProject(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    auto refuse = [&](const std::string& why) {
        QMessageBox box(
            QMessageBox::Critical, "打开项目",
            QString("无法打开项目文件“%1”：\n%2").arg(name, QString::fromStdString(why)),
            QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        if (!QFileInfo::exists(path)) {
            QStringList recent = recentProjects();
            if (recent.removeAll(QFileInfo(path).absoluteFilePath()) > 0) {
                QSettings().setValue(recentKey, recent);
                fillRecentMenu();
            }
        }
        return false;
    };
    project::Project file;
    project::RestoredPages pages;
    std::optional<project::FileStamp> stamp; // taken before the reading: a later change shows
    // Every page is restored apart from the open ones first: a refusal changes nothing.
    auto load = [&]() -> std::optional<std::string> {
        stamp = project::fileStamp(path.toStdString());
        auto read = project::loadProject(path.toStdString(),
                                         [this](std::string_view form) { return makePage_(form); });
        if (const auto* error = std::get_if<std::string>(&read)) return *error;
        auto& loaded = std::get<project::Loaded>(read);
        file = std::move(loaded.project);
        pages = std::move(loaded.pages);
        return std::nullopt;
    };
    if (std::optional<std::string> error = load()) return refuse(*error);
    const bool sameFile = !projectPath_.isEmpty() && QFileInfo(projectPath_).canonicalFilePath() ==
                                                         QFileInfo(path).canonicalFilePath();
    updateModified();
    const bool wasModified = modified_;
    if (!maySetProjectAside()) return false;
    // Saved just now over the file to open: what opens is what was saved.
    if (sameFile && wasModified && !modified_)
        if (std::optional<std::string> error = load()) return refuse(*error);

    dropPages();
    header_ = file.header;
    setEdition(file.edition);
    for (auto& [form, model] : pages) {
        const PageInfo* info = pageInfo(form);
        if (!info) continue;
        if (!defaults_.count(form))
            if (std::unique_ptr<Page> fresh = makePage_(form))
                defaults_[form] = project::captureInputs(*fresh);
        addPage(std::move(model), *info);
    }
    setProject(path);
    stamp_ = stamp;
    rememberRecent(path);
    // The page that was shown when it was saved, else the one already shown or the first.
    if (!file.active.empty())
        shownForm_ = QString::fromStdString(file.active);
    else if (shownForm_.isEmpty() && !file.pages.empty())
        shownForm_ = QString::fromStdString(file.pages.begin()->first);
    if (!shownForm_.isEmpty()) showPage(shownForm_);
    return true;
}

bool MainWindow::saveProject() {
    if (projectPath_.isEmpty()) {
        const QString path = QFileDialog::getSaveFileName(
            this, "保存项目", QDir::home().filePath("工程1.daimo"), projectFilter);
        if (path.isEmpty()) return false;
        return saveProjectAs(QFileInfo(path).suffix().isEmpty() ? path + ".daimo" : path);
    }
    return saveTo(projectPath_);
}

bool MainWindow::saveProjectAs(const QString& path) {
    return saveTo(path);
}

bool MainWindow::saveTo(const QString& path) {
    commitFieldInEdit();
    const project::Project current = currentProject();
    const std::string file = path.toStdString();
    const QString name = QFileInfo(path).fileName();
    // Over the project's own file, a change another program made to it since it was opened or
    // saved here is not written over without asking.
    std::optional<project::FileStamp> expected;
    if (!projectPath_.isEmpty() &&
        QFileInfo(projectPath_).absoluteFilePath() == QFileInfo(path).absoluteFilePath())
        expected = stamp_;
    std::optional<std::string> error;
    project::FileStamp written{};
    for (;;) {
        std::optional<project::FileStamp> changed;
        {
            const project::UpdateLock lock(file);
            const std::optional<project::FileStamp> now = project::fileStamp(file);
            if (!expected || !now || *now == *expected) {
                error = project::writeProject(file, current, &written);
                break;
            }
            changed = now;
        }
        QMessageBox ask(QMessageBox::Warning, "保存项目",
                        QString("项目文件“%1”在打开或上次保存后已被其他程序修改。\n"
                                "覆盖它吗？其他程序所做的修改将会丢失。")
                            .arg(name),
                        QMessageBox::Save | QMessageBox::Cancel, this);
        ask.button(QMessageBox::Save)->setText("覆盖");
        ask.button(QMessageBox::Cancel)->setText("取消");
        ask.setDefaultButton(QMessageBox::Cancel);
        ask.setTextFormat(Qt::PlainText);
        if (ask.exec() != QMessageBox::Save) return false;
        expected = changed; // what the user agreed to write over
    }
    if (error) {
        QMessageBox box(
            QMessageBox::Critical, "保存项目",
            QString("无法保存项目文件“%1”：\n%2").arg(name, QString::fromStdString(*error)),
            QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return false;
    }
    setProject(path);
    stamp_ = written;
    rememberRecent(path);
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!maySetProjectAside()) {
        event->ignore();
        return;
    }
    QSettings().setValue(geometryKey, saveGeometry());
    QMainWindow::closeEvent(event);
}

bool MainWindow::calculatedForBook() {
    PageWindow* w = pageWindow(shownForm_);
    if (!w) return false;
    Page& page = w->page();
    if (page.calculated() && !page.stale()) return true;
    bool done = false;
    w->view().dispatch([&] { done = page.recalculate(); });
    return done;
}

Page* MainWindow::shownPage() const {
    PageWindow* w = pageWindow(shownForm_);
    return w && w->isVisible() ? &w->page() : nullptr;
}

void MainWindow::dropPages() {
    for (auto& [form, w] : pages_) delete w.data();
    pages_.clear();
    for (QAction* a : pageActions_) a->setEnabled(false);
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
    QMenu* menu = menuBar()->addMenu("规范版本(&V)");
    menu->setObjectName("edition");
    menu->menuAction()->setObjectName("edition");
    editionChoice_ = new QActionGroup(this);
    const struct {
        Edition edition;
        const char* name;
        const char* caption;
    } choices[] = {
        {Edition::Code2002, "edition2002", "2002版规范（GB 50010-2002、GB 50009-2001等）(&2)"},
        {Edition::Current, "editionCurrent", "现行规范（GB 50010-2010、GB 50009-2012等）(&X)"},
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
    menu->addSeparator();
    QAction* compare = menu->addAction("两版对比(&C)…");
    compare->setObjectName("editionCompare");
    connect(compare, &QAction::triggered, this, [this] {
        commitFieldInEdit();
        openEditionComparison(this, shownPage(), header_);
    });
    const QString saved = QSettings().value("edition", "2002").toString();
    setEdition(parseEdition(saved.toStdString()).value_or(Edition::Code2002));
}

void MainWindow::buildHelpMenu() {
    QMenu* menu = menuBar()->addMenu("帮助(&H)");
    menu->setObjectName("help");
    menu->menuAction()->setObjectName("help");
    QAction* about = menu->addAction("关于岱墨(&A)…");
    about->setObjectName("helpAbout");
    connect(about, &QAction::triggered, this,
            [this] { QMessageBox::about(this, "关于岱墨", aboutText()); });
}

void MainWindow::setEdition(Edition edition) {
    edition_ = edition;
    for (QAction* a : editionChoice_->actions())
        a->setChecked(a->data().toInt() == static_cast<int>(edition));
    for (auto& [form, w] : pages_)
        if (w && !w->discarded()) w->setEdition(edition);
    if (QSettings().value("edition").toString() != editionName(edition))
        QSettings().setValue("edition", editionName(edition));
    updateModified();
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
    if (!defaults_.count(info.form)) defaults_[info.form] = project::captureInputs(*model);
    return addPage(std::move(model), info);
}

// Closing the window moves the focus, and a page then hands over what was typed: by then this
// is no main window any more, so the pages stop telling it of changes first.
MainWindow::~MainWindow() {
    for (auto& [form, w] : pages_)
        if (w) w->page().setChangeHook({});
}

PageWindow* MainWindow::addPage(std::unique_ptr<Page> model, const PageInfo& info) {
    model->setEdition(edition_);
    model->setChangeHook([this] { projectChanged(); });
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
    shownForm_ = form;
    for (QAction* a : pageActions_) a->setEnabled(true);
    shown->view(); // its widgets before it shows, so it is laid out once
    shown->show();
    shown->setWindowState(Qt::WindowMaximized);
    // A page hidden while the window was resized keeps the size it had then.
    if (shown->size() != area_->viewport()->size()) shown->resize(area_->viewport()->size());
    for (const PageInfo& other : pageTable()) {
        if (other.number == info->number) continue;
        if (PageWindow* w = ensurePage(other)) w->hide();
    }
}

} // namespace daimo::gui
