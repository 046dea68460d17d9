#pragma once
// The main window MDIForm1: menu bar, black background with its picture, and the nineteen pages.
#include "app/menu.h"
#include "project/project_file.h"

#include <QActionGroup>
#include <QMainWindow>
#include <QMdiArea>
#include <QPixmap>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace daimo::gui {

class PageWindow;

// The project file named on daimo's command line (`daimo FILE.daimo`, as the menu entry and a
// file manager start it): the first argument that is neither an option nor an option's value;
// empty when there is none.
QString projectArgument(const QStringList& arguments);

// "岱墨 4.0": the program and its version, at the head of the window's title.
QString programTitle();
// The 关于 box: version, the codes of each edition, the licence.
QString aboutText();

// The client area: black, with the 800 x 600 picture at its top-left corner.
class Backdrop : public QMdiArea {
public:
    explicit Backdrop(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    bool pictureTaken_ = false; // the picture is decoded meanwhile; taken at the first paint
};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    using PageMaker = std::function<std::unique_ptr<Page>(std::string_view form)>;

    // pages makes a fresh page with its defaults; daimo::createPage unless a test says otherwise.
    explicit MainWindow(PageMaker pages = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Shows the page maximised and hides every other one, creating those that do not exist.
    void showPage(const QString& form);

    // The living page window or model of a form; null when it does not exist (yet or any more).
    PageWindow* pageWindow(const QString& form) const;
    Page* page(const QString& form) const;
    QMdiArea* area() const { return area_; }

    // The code edition every page computes by; remembered between runs.
    Edition edition() const { return edition_; }
    void setEdition(Edition edition);

    // The project (文件 menu): its file, empty until it is first saved or opened; its book
    // header; whether the inputs, header or edition differ from the last save or open (the
    // window title's mark).
    const QString& projectPath() const { return projectPath_; }
    const project::BookHeader& bookHeader() const { return header_; }
    void setBookHeader(const project::BookHeader& header);
    bool projectModified() const { return modified_; }
    // Compares the pages with the project as last saved or opened and sets the mark.
    void updateModified();
    // 新建 and 打开 (a file that is refused says why and changes nothing; then, with unsaved
    // changes, the question; false when refused or cancelled); 保存 to the project's file
    // (另存为 when it has none) and to a given file.
    bool newProject();
    bool openProject(const QString& path);
    bool saveProject();
    bool saveProjectAs(const QString& path);
    // Recently opened or saved projects, latest first (at most 8, remembered between runs).
    QStringList recentProjects() const;
    // Asks about unsaved changes (保存 / 不保存 / 取消); true when the user may go on.
    bool maySetProjectAside();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildMenu();
    void buildFileMenu();
    void buildEditionMenu();
    void buildHelpMenu();
    void fillRecentMenu();
    void rememberRecent(const QString& path);
    PageWindow* ensurePage(const PageInfo& info);
    PageWindow* addPage(std::unique_ptr<Page> model, const PageInfo& info);
    void dropPages();
    // The shown page's results as its inputs give them (see the book actions).
    bool calculatedForBook();
    // The shown page, where a book action applies; null when none is shown.
    Page* shownPage() const;
    project::Project currentProject() const;
    void projectChanged(); // a page's input changed: the check once events settle
    void setProject(const QString& path);
    void updateTitle();
    void setModified(bool modified);
    void commitFieldInEdit();
    bool saveTo(const QString& path);

    PageMaker makePage_;
    Backdrop* area_ = nullptr;
    std::map<std::string, QPointer<PageWindow>, std::less<>> pages_;
    bool sized_ = false;
    Edition edition_ = Edition::Code2002;
    QActionGroup* editionChoice_ = nullptr;

    QString shownForm_;
    QString projectPath_;
    project::BookHeader header_;
    project::Project saved_;                  // as last saved or opened, for the modified mark
    std::optional<project::FileStamp> stamp_; // the file as last opened or saved here
    std::map<std::string, project::PageInputs, std::less<>> defaults_; // a fresh page's inputs
    bool checkPending_ = false;
    bool modified_ = false; // the mark; a maximised page clears the window's own flag
    QMenu* recentMenu_ = nullptr;
    QList<QAction*> pageActions_; // the book actions, usable while a page is shown
};

} // namespace daimo::gui
