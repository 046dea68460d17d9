#pragma once
// The main window MDIForm1: menu bar, black background with its picture, and the nineteen pages.
#include "app/menu.h"

#include <QActionGroup>
#include <QMainWindow>
#include <QMdiArea>
#include <QPixmap>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace daimo::gui {

class PageWindow;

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

    // Shows the page maximised and hides every other one, creating those that do not exist.
    void showPage(const QString& form);

    // The living page window or model of a form; null when it does not exist (yet or any more).
    PageWindow* pageWindow(const QString& form) const;
    Page* page(const QString& form) const;
    QMdiArea* area() const { return area_; }

    // The code edition every page computes by; remembered between runs.
    Edition edition() const { return edition_; }
    void setEdition(Edition edition);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildMenu();
    void buildEditionMenu();
    PageWindow* ensurePage(const PageInfo& info);

    PageMaker makePage_;
    Backdrop* area_ = nullptr;
    std::map<std::string, QPointer<PageWindow>, std::less<>> pages_;
    bool sized_ = false;
    Edition edition_ = Edition::Code2002;
    QActionGroup* editionChoice_ = nullptr;
};

} // namespace daimo::gui
