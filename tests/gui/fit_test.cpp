// Every real page in the real main window at its first-start size 777×636: the page itself does
// not scroll, the report shows at least its twelve lines, the calculate buttons and the result
// fields are whole in sight (the inputs scrolled to them where the report's lines take the
// room), no two visible controls lie on each other, showing and hiding alternatives moves
// nothing else, and what the fields and frames show can be read. At larger sizes the drawings
// grow, and a splitter position the user chose outlives maximise and restore.
#include "support.h"

#include <QAbstractScrollArea>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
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

// The pane of the page a widget lies in: the inputs' own scroll area, or none (the page).
QWidget* paneOf(PageWindow& page, QWidget* w) {
    QScrollArea* inputs = page.view().inputsArea();
    return inputs && inputs->isAncestorOf(w) ? inputs : nullptr;
}

// Where each visible control's widget is, in the main window (in the inputs' pane as it shows
// unscrolled).
QHash<const Control*, QRect> placesOf(PageWindow& page, QWidget& window) {
    QHash<const Control*, QRect> out;
    QScrollArea* inputs = page.view().inputsArea();
    for (const auto& c : page.page().controls()) {
        QWidget* w = page.view().widgetOf(c.get());
        if (!w || !w->isVisibleTo(&window)) continue;
        const QPoint at = paneOf(page, w) ? w->mapTo(inputs->widget(), QPoint(0, 0)) +
                                                inputs->viewport()->mapTo(&window, QPoint(0, 0))
                                          : w->mapTo(&window, QPoint(0, 0));
        out.insert(c.get(), QRect(at, w->size()));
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
        auto rectOf = [&](QWidget* w) {
            return QRect(w->mapTo(window.get(), QPoint(0, 0)), w->size());
        };
        const QRect shown = rectOf(viewport);
        const QHash<const Control*, QRect> places = placesOf(page, *window);
        QScrollArea* inputs = page.view().inputsArea();
        for (auto it = places.begin(); it != places.end(); ++it) {
            if (!mustShow(*it.key())) continue;
            QWidget* w = page.view().widgetOf(it.key());
            QRect place = it.value();
            QRect sight = shown;
            if (paneOf(page, w)) {
                // Scrolled to, as Tab or a click brings it.
                const QRect r(w->mapTo(inputs->widget(), QPoint(0, 0)), w->size());
                inputs->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 1,
                                      r.height() / 2 + 1);
                place = rectOf(w);
                sight = shown.intersected(rectOf(inputs->viewport()));
            }
            QVERIFY2(sight.contains(place),
                     qPrintable(QString("%1 %2: %3 at %4,%5 %6x%7 outside the shown area")
                                    .arg(form, when, QString::fromStdString(it.key()->name()))
                                    .arg(place.x())
                                    .arg(place.y())
                                    .arg(place.width())
                                    .arg(place.height())));
        }
        if (inputs) inputs->verticalScrollBar()->setValue(0);

        // The report shows at least its twelve lines.
        for (auto it = places.begin(); it != places.end(); ++it) {
            const Control* c = it.key();
            if (c->kind() != Kind::Text || !static_cast<const TextBox*>(c)->multiLine()) continue;
            auto* edit = qobject_cast<QAbstractScrollArea*>(page.view().widgetOf(c));
            QVERIFY(edit);
            const int lines = shown.intersected(rectOf(edit->viewport())).height() /
                              edit->fontMetrics().lineSpacing();
            QVERIFY2(lines >= daimo::gui::reportLines,
                     qPrintable(QString("%1 %2: the report %3 shows %4 lines")
                                    .arg(form, when, QString::fromStdString(c->name()))
                                    .arg(lines)));
        }

        std::vector<std::set<const Control*>> stacks;
        collectStacks(page.page().layout(), stacks);
        for (auto a = places.begin(); a != places.end(); ++a)
            for (auto b = std::next(a); b != places.end(); ++b) {
                QWidget* wa = page.view().widgetOf(a.key());
                QWidget* wb = page.view().widgetOf(b.key());
                if (wa->isAncestorOf(wb) || wb->isAncestorOf(wa)) continue;
                if (stackedTogether(stacks, a.key(), b.key())) continue;
                if (paneOf(page, wa) != paneOf(page, wb)) continue; // the splitter parts them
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

    // With room to spare the drawings grow and the report goes beside the inputs; back at the
    // first-start size they are as the page gives them.
    void drawingsGrowWithTheRoom() {
        for (const char* form : {"Form1", "Form9", "Form16"}) {
            PageWindow* page = open(form);
            QVERIFY(page);
            window->resize(1920, 1080);
            QTest::qWait(30);
            QVERIFY2(page->view().drawingScale() >= 1.5,
                     qPrintable(QString("%1: %2").arg(form).arg(page->view().drawingScale())));
            for (const auto& c : page->page().controls()) {
                if (c->kind() != Kind::Picture || static_cast<const Picture&>(*c).blank()) continue;
                QWidget* w = page->view().widgetOf(c.get());
                const auto& picture = static_cast<const Picture&>(*c);
                if (picture.width() > 0)
                    QCOMPARE(w->width(), qRound(picture.width() * page->view().drawingScale()));
            }
            if (QSplitter* split = page->view().splitter())
                QCOMPARE(split->orientation(), Qt::Horizontal);
            QCOMPARE(page->scrollArea()->verticalScrollBar()->maximum(), 0);
            QCOMPARE(page->scrollArea()->horizontalScrollBar()->maximum(), 0);
            window->resize(firstStart);
            QTest::qWait(30);
            QCOMPARE(page->view().drawingScale(), 1.0);
            checkFit(*page, "back at the first-start size");
        }
        // A page hidden through all that fills the window as it is now.
        PageWindow* hidden = open("Form20");
        QVERIFY(hidden);
        QCOMPARE(hidden->size(), window->area()->viewport()->size());
    }

    // The splitter's position: the report's lines by default, a height the user drags the inputs
    // to kept through maximise and restore, and never room for the inputs they do not fill.
    void splitterKeptAcrossMaximiseAndRestore() {
        PageWindow* page = open("Form18");
        QVERIFY(page);
        QSplitter* split = page->view().splitter();
        QVERIFY(split);
        QScrollArea* inputs = page->view().inputsArea();
        const int need = inputs->widget()->minimumSizeHint().height();
        auto drag = [&](int dy) {
            QWidget* handle = split->handle(1);
            const QPoint at = handle->rect().center();
            QTest::mousePress(handle, Qt::LeftButton, {}, at);
            QMouseEvent move(QEvent::MouseMove, QPointF(at + QPoint(0, dy)),
                             handle->mapToGlobal(QPointF(at + QPoint(0, dy))), Qt::LeftButton,
                             Qt::LeftButton, {});
            QApplication::sendEvent(handle, &move);
            QTest::mouseRelease(handle, Qt::LeftButton, {}, at + QPoint(0, dy));
            QTest::qWait(20);
        };
        auto noEmptyRoom = [&] {
            QVERIFY(split->sizes().value(0) <= need);
            QCOMPARE(split->sizes().value(0) + split->sizes().value(1) + split->handleWidth(),
                     split->height());
        };
        checkFit(*page, "as opened");
        const int first = split->sizes().value(0);
        drag(-80); // more room for the report
        const int chosen = split->sizes().value(0);
        QVERIFY2(chosen < first - 40, qPrintable(QString("%1 -> %2").arg(first).arg(chosen)));
        window->showMaximized();
        window->resize(1920, 1080);
        QTest::qWait(30);
        window->showNormal();
        window->resize(firstStart);
        QTest::qWait(30);
        QCOMPARE(split->orientation(), Qt::Vertical);
        QCOMPARE(split->sizes().value(0), chosen);
        noEmptyRoom();

        drag(400); // down past the inputs' end: all of them, the report keeps its first lines
        window->resize(1920, 1080);
        QTest::qWait(30);
        window->resize(firstStart);
        QTest::qWait(30);
        noEmptyRoom();
        auto* report = qobject_cast<QAbstractScrollArea*>(page->view().widgetOf("Text7"));
        if (!report) report = page->view().findChild<QPlainTextEdit*>();
        QVERIFY(report);
        QVERIFY(report->viewport()->height() >= 2 * report->fontMetrics().lineSpacing());
        QCOMPARE(split->sizes().value(0),
                 std::min(need, split->height() - split->handleWidth() - split->sizes().value(1)));
        // A tall window gives the inputs all they need and the report the rest.
        window->resize(800, 1200);
        QTest::qWait(30);
        QCOMPARE(split->orientation(), Qt::Vertical);
        QCOMPARE(split->sizes().value(0), need);
        QCOMPARE(inputs->verticalScrollBar()->maximum(), 0);
        window->resize(firstStart);
        QTest::qWait(30);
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
