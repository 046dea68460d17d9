#pragma once
// One calculator page inside the main window: a sub-window holding the rendered page in a
// scroll area, owning the page model, and showing the model's messages as modal boxes.
//
// The model is made with the window; its widgets are built when the window is first shown (or
// its view is first asked for), so the pages the first menu choice creates hidden cost little
// until they are visited. A hidden page's state lives in its model either way.
#include "app/page.h"

#include <QMdiSubWindow>

#include <memory>

class QMdiArea;
class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace daimo::gui {

class PageView;

class PageWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    // Placed hidden in area when one is given.
    explicit PageWindow(std::unique_ptr<Page> page, QMdiArea* area = nullptr);
    ~PageWindow() override;

    Page& page() const { return *page_; }
    // Sets the page's code edition; a page without a current edition then says so above it.
    void setEdition(Edition edition);
    // The rendered page, built on first use.
    PageView& view();
    bool viewBuilt() const { return view_ != nullptr; }
    QScrollArea* scrollArea() const { return scroll_; }
    // Closed with its own close box: the page and its contents are gone.
    bool discarded() const { return discarded_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class BoxPort : public MessagePort {
    public:
        explicit BoxPort(PageWindow& window) : window_(window) {}
        void show(const Message& message) override;

    private:
        PageWindow& window_;
    };

    std::unique_ptr<Page> page_;
    BoxPort port_{*this};
    void showEditionNotice();
    void showStaleNotice(bool stale);
    void placeStaleNotice();
    QLabel* addNotice(const char* name, const QString& text, const char* style);

    QScrollArea* scroll_ = nullptr;
    QWidget* notice_ = nullptr;
    QWidget* staleNotice_ = nullptr;
    QVBoxLayout* notices_ = nullptr; // above the scroll area, made with the first notice
    PageView* view_ = nullptr;
    bool discarded_ = false;
};

} // namespace daimo::gui
