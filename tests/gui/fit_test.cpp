// Every real page in the real main window at its first-start size 777×636: the calculate
// buttons and the result fields lie inside the part of the page shown without scrolling, no two
// visible controls lie on each other, showing and hiding alternatives moves nothing else, and
// what the fields and frames show can be read.
#include "support.h"

#include <QAbstractScrollArea>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>

#include <cmath>
#include <set>

using namespace daimo;
using daimo::gui::MainWindow;
using daimo::gui::PageWindow;

namespace {

const QSize firstStart(777, 636);

// WCAG relative luminance and contrast ratio.
double luminance(const QColor& c) {
    auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The controls of each stack of the layout, by stack: alternatives in one place.
void collectStacks(const Node& n, std::vector<std::set<const Control*>>& out) {
    if (n.type == Node::Stack) {
        std::set<const Control*> members;
        std::vector<const Node*> todo{&n};
        while (!todo.empty()) {
            const Node* m = todo.back();
            todo.pop_back();
            if (m->control) members.insert(m->control);
            for (const Node& c : m->children) todo.push_back(&c);
        }
        out.push_back(std::move(members));
    }
    for (const Node& c : n.children) collectStacks(c, out);
}

bool stackedTogether(const std::vector<std::set<const Control*>>& stacks, const Control* a,
                     const Control* b) {
    for (const auto& s : stacks)
        if (s.count(a) && s.count(b)) return true;
    return false;
}

bool mustShow(const Control& c) {
    if (c.kind() == Kind::Button) return c.name().rfind("Command", 0) == 0;
    return c.kind() == Kind::Text && static_cast<const TextBox&>(c).isResult();
}

// Where each visible control's widget is, in the main window.
QHash<const Control*, QRect> placesOf(PageWindow& page, QWidget& window) {
    QHash<const Control*, QRect> out;
    for (const auto& c : page.page().controls()) {
        QWidget* w = page.view().widgetOf(c.get());
        if (!w || !w->isVisibleTo(&window)) continue;
        out.insert(c.get(), QRect(w->mapTo(&window, QPoint(0, 0)), w->size()));
    }
    return out;
}

} // namespace

class FitTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ModalWatch> watch;

    void forms() {
        QTest::addColumn<QString>("form");
        for (const PageInfo& info : pageTable()) QTest::newRow(info.form) << QString(info.form);
    }

    PageWindow* open(const QString& form) {
        window->showPage(form);
        QTest::qWait(20);
        return window->pageWindow(form);
    }

    void clickCalculate(PageWindow& page) {
        const Control* command = page.page().find("Command1");
        if (!command || command->kind() != Kind::Button || !command->enabled()) return;
        watch->expect(100); // whatever the defaults bring is answered with OK
        QTest::mouseClick(page.view().widgetOf(command), Qt::LeftButton);
        QTest::qWait(20);
        watch->expectNoMore();
    }

    // The buttons and results inside the unscrolled area; no two controls on each other.
    void checkFit(PageWindow& page, const QString& when) {
        const QString form = QString::fromStdString(page.page().name());
        QScrollArea* scroll = page.scrollArea();
        QCOMPARE(scroll->verticalScrollBar()->value(), 0);
        QCOMPARE(scroll->horizontalScrollBar()->value(), 0);
        // The whole page fits: nothing is cut at the window's edge.
        QVERIFY2(scroll->horizontalScrollBar()->maximum() == 0 &&
                     scroll->verticalScrollBar()->maximum() == 0,
                 qPrintable(QString("%1 %2: the page scrolls (%3 x %4 beyond the area)")
                                .arg(form, when)
                                .arg(scroll->horizontalScrollBar()->maximum())
                                .arg(scroll->verticalScrollBar()->maximum())));
        QWidget* viewport = scroll->viewport();
        const QRect shown(viewport->mapTo(window.get(), QPoint(0, 0)), viewport->size());
        const QHash<const Control*, QRect> places = placesOf(page, *window);
        for (auto it = places.begin(); it != places.end(); ++it)
            if (mustShow(*it.key()))
                QVERIFY2(shown.contains(it.value()),
                         qPrintable(QString("%1 %2: %3 at %4,%5 %6x%7 outside the shown area")
                                        .arg(form, when, QString::fromStdString(it.key()->name()))
                                        .arg(it.value().x())
                                        .arg(it.value().y())
                                        .arg(it.value().width())
                                        .arg(it.value().height())));

        // The report shows at least its first lines.
        for (auto it = places.begin(); it != places.end(); ++it) {
            const Control* c = it.key();
            if (c->kind() != Kind::Text || !static_cast<const TextBox*>(c)->multiLine()) continue;
            auto* edit = qobject_cast<QAbstractScrollArea*>(page.view().widgetOf(c));
            QVERIFY(edit);
            const QRect text(edit->viewport()->mapTo(window.get(), QPoint(0, 0)),
                             edit->viewport()->size());
            const int lines = edit->fontMetrics().lineSpacing() * 2;
            QVERIFY2(shown.intersected(text).height() >= lines,
                     qPrintable(QString("%1 %2: the report %3 shows less than two lines")
                                    .arg(form, when, QString::fromStdString(c->name()))));
        }

        std::vector<std::set<const Control*>> stacks;
        collectStacks(page.page().layout(), stacks);
        for (auto a = places.begin(); a != places.end(); ++a)
            for (auto b = std::next(a); b != places.end(); ++b) {
                QWidget* wa = page.view().widgetOf(a.key());
                QWidget* wb = page.view().widgetOf(b.key());
                if (wa->isAncestorOf(wb) || wb->isAncestorOf(wa)) continue;
                if (stackedTogether(stacks, a.key(), b.key())) continue;
                QVERIFY2(!a.value().intersects(b.value()),
                         qPrintable(QString("%1 %2: %3 and %4 overlap")
                                        .arg(form, when, QString::fromStdString(a.key()->name()),
                                             QString::fromStdString(b.key()->name()))));
            }
    }

    // Runs change on the page and fails when a control visible before and after it moved.
    void checkStill(const QString& form, const std::function<void(Page&)>& change) {
        PageWindow* page = open(form);
        QVERIFY(page);
        const auto before = placesOf(*page, *window);
        page->view().dispatch([&] { change(page->page()); });
        QTest::qWait(20);
        const auto after = placesOf(*page, *window);
        for (auto it = before.begin(); it != before.end(); ++it)
            if (after.contains(it.key()))
                QVERIFY2(
                    after.value(it.key()) == it.value(),
                    qPrintable(form + ": " + QString::fromStdString(it.key()->name()) + " moved"));
    }

private slots:
    void initTestCase() {
        initGuiTests();
        watch = std::make_unique<ModalWatch>();
        window = std::make_unique<MainWindow>();
        window->resize(firstStart);
        QVERIFY(showActive(*window));
    }

    void cleanupTestCase() {
        window.reset();
        QVERIFY2(watch->unexpected().isEmpty(), qPrintable(watch->unexpected().join("; ")));
    }

    void fitsAtFirstStartSize_data() { forms(); }
    void fitsAtFirstStartSize() {
        QFETCH(QString, form);
        PageWindow* page = open(form);
        QVERIFY(page);
        checkFit(*page, "as opened");
        clickCalculate(*page);
        checkFit(*page, "after a calculation");
    }

    // With the current codes chosen, a page that computes by 2002 says so above itself; it
    // still fits.
    void fitsWithTheEditionNotice_data() { forms(); }
    void fitsWithTheEditionNotice() {
        QFETCH(QString, form);
        window->setEdition(Edition::Current);
        PageWindow* page = open(form);
        QVERIFY(page);
        checkFit(*page, "under the edition notice");
        window->setEdition(Edition::Code2002);
    }

    // The alternatives a page shows and hides; the rest stays where it is.
    void alternativesMoveNothingElse() {
        auto click = [](const char* name) { return [name](Page& p) { p.click(*p.find(name)); }; };
        checkStill("Form1", click("Option3"));
        checkStill("Form1", click("Option4"));
        checkStill("Form5",
                   [](Page& p) { p.choose(static_cast<ListBox&>(*p.find("Combo1")), "T型柱"); });
        checkStill("Form5",
                   [](Page& p) { p.choose(static_cast<ListBox&>(*p.find("Combo1")), "十型柱"); });
        checkStill("Form14", click("Command1"));
        checkStill("Form18", click("Option2"));
        checkStill("Form18", click("Check2"));
        checkStill("Form18", click("Option1"));
    }

    // A disabled result field reads at 4.5:1 or better (or as well as the page's own colours
    // read when it is enabled).
    void resultFieldsReadable_data() { forms(); }
    void resultFieldsReadable() {
        QFETCH(QString, form);
        PageWindow* page = open(form);
        QVERIFY(page);
        for (const auto& c : page->page().controls()) {
            if (c->kind() != Kind::Text || !static_cast<const TextBox&>(*c).isResult()) continue;
            const QPalette p = page->view().widgetOf(c.get())->palette();
            const double enabled = contrast(p.color(QPalette::Active, QPalette::Text),
                                            p.color(QPalette::Active, QPalette::Base));
            const double disabled = contrast(p.color(QPalette::Disabled, QPalette::Text),
                                             p.color(QPalette::Disabled, QPalette::Base));
            QVERIFY2(disabled >= std::min(4.5, enabled),
                     qPrintable(QString("%1 %2 disabled: %3:1")
                                    .arg(form, QString::fromStdString(c->name()))
                                    .arg(disabled, 0, 'f', 2)));
        }
    }

    // A pasted text longer than a line edit's default limit (32,767) reaches the page whole, so
    // the program computes with the text daimo-cli would be given.
    void longPasteKeptWhole() {
        PageWindow* page = open("Form6");
        QVERIFY(page);
        auto* line = qobject_cast<QLineEdit*>(page->view().widgetOf("Text1"));
        QVERIFY(line);
        const QString text = "0.75" + QString(40000, QChar('0'));
        QApplication::clipboard()->setText(text);
        line->selectAll();
        line->paste();
        QCOMPARE(line->text().size(), text.size());
        QCOMPARE(page->page().find("Text1")->text(), text.toStdString());
    }

    // A symbol's index is drawn as a subscript; the page keeps its caption as it is.
    void indicesDrawnAsSubscripts() {
        PageWindow* page = open("Form17");
        QVERIFY(page);
        auto* label = qobject_cast<QLabel*>(page->view().widgetOf("Label6"));
        QVERIFY(label);
        QCOMPARE(page->page().find("Label6")->caption(), std::string("浮容重γ1="));
        QCOMPARE(label->text(), QString("浮容重γ\u2081="));
        // Digits that are no index stay as they are.
        auto* grade = qobject_cast<QLabel*>(page->view().widgetOf("Label7"));
        QVERIFY(grade);
        QCOMPARE(grade->text(), QString("计算水位"));
        PageWindow* walls = open("Form3");
        QVERIFY(walls);
        const QStringList captions = [&] {
            QStringList out;
            for (const QLabel* l : walls->view().findChildren<QLabel*>()) out << l->text();
            return out;
        }();
        QVERIFY(captions.contains("配筋率ρ\u2083="));
        QVERIFY(captions.contains("L3="));
    }

    // A frame caption in a colour of the page's own is drawn in that colour.
    void frameCaptionsInTheirColour() {
        int coloured = 0;
        for (const PageInfo& info : pageTable()) {
            PageWindow* page = open(info.form);
            QVERIFY(page);
            for (const auto& c : page->page().controls()) {
                if (c->kind() != Kind::Frame || c->foreColor() == colors::black ||
                    c->caption().empty())
                    continue;
                auto* box = qobject_cast<QGroupBox*>(page->view().widgetOf(c.get()));
                if (!box || !box->isVisibleTo(window.get())) continue;
                const QImage image = box->grab().toImage();
                const QColor want(c->foreColor().r, c->foreColor().g, c->foreColor().b);
                bool found = false;
                for (int y = 0;
                     y < std::min(image.height(), box->fontMetrics().height() + 4) && !found; ++y)
                    for (int x = 0; x < image.width() && !found; ++x)
                        found = contrast(image.pixelColor(x, y), want) < 1.2 &&
                                std::abs(image.pixelColor(x, y).hue() - want.hue()) < 20;
                QVERIFY2(found, qPrintable(QString(info.form) + ": " +
                                           QString::fromStdString(c->name()) + " title"));
                ++coloured;
            }
        }
        QVERIFY(coloured >= 2); // Form13 magenta, Form16 blue
    }
};

QTEST_MAIN(FitTest)
#include "fit_test.moc"
