// Smoke test over the real pages: every page renders in the main window, every declared control
// has its widget of the right kind, its drawings are there, and a calculation with the defaults
// runs without bringing the program down.
#include "support.h"

#include "gui/drawing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgRenderer>

using namespace daimo;
using daimo::gui::MainWindow;
using daimo::gui::PageWindow;

namespace {

bool widgetFits(const Control& c, QWidget* w) {
    switch (c.kind()) {
    case Kind::Text:
        if (static_cast<const TextBox&>(c).multiLine()) return qobject_cast<QPlainTextEdit*>(w);
        return qobject_cast<QLineEdit*>(w);
    case Kind::Label:
        return qobject_cast<QLabel*>(w);
    case Kind::Option:
        return qobject_cast<QRadioButton*>(w);
    case Kind::Check:
        return qobject_cast<QCheckBox*>(w);
    case Kind::List:
        return qobject_cast<QComboBox*>(w);
    case Kind::Button:
        return qobject_cast<QPushButton*>(w);
    case Kind::Frame:
        return qobject_cast<QGroupBox*>(w);
    case Kind::Picture:
        return w != nullptr;
    }
    return false;
}

// The pictures of page that show a drawing (not the blank panels).
std::vector<const Picture*> drawingsOf(const Page& page) {
    std::vector<const Picture*> out;
    for (const auto& c : page.controls()) {
        if (c->kind() != Kind::Picture) continue;
        const auto* picture = static_cast<const Picture*>(c.get());
        if (!picture->blank()) out.push_back(picture);
    }
    return out;
}

} // namespace

class PagesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ModalWatch> watch;

    void forms() {
        QTest::addColumn<QString>("form");
        for (const PageInfo& info : pageTable()) QTest::newRow(info.form) << QString(info.form);
    }

private slots:
    void initTestCase() {
        initGuiTests();
        watch = std::make_unique<ModalWatch>();
        window = std::make_unique<MainWindow>();
        QVERIFY(showActive(*window));
    }

    void cleanupTestCase() {
        window.reset();
        QVERIFY2(watch->unexpected().isEmpty(), qPrintable(watch->unexpected().join("; ")));
    }

    void everyControlHasItsWidget_data() { forms(); }
    void everyControlHasItsWidget() {
        QFETCH(QString, form);
        window->showPage(form);
        PageWindow* page = window->pageWindow(form);
        QVERIFY(page);
        QVERIFY(page->isMaximized());
        QCOMPARE(page->windowTitle(), QString::fromUtf8(pageInfo(form.toStdString())->caption));
        for (const auto& c : page->page().controls()) {
            const QString name = QString::fromStdString(c->name());
            const QList<QWidget*> found = page->findChildren<QWidget*>(name);
            QVERIFY2(found.size() == 1, qPrintable(form + ": " + name));
            QVERIFY2(widgetFits(*c, found.front()), qPrintable(form + ": " + name));
            QCOMPARE(page->view().widgetOf(c.get()), found.front());
            QCOMPARE(found.front()->isHidden(), !c->visible());
            QCOMPARE(found.front()->isEnabled(), c->enabled());
        }
    }

    void drawingsAreShipped_data() { forms(); }
    void drawingsAreShipped() {
        QFETCH(QString, form);
        const std::unique_ptr<Page> page = createPage(form.toStdString());
        for (const Picture* drawing : drawingsOf(*page)) {
            const Picture& picture = *drawing;
            const QString file = ":/drawings/" + QString::fromStdString(picture.resource());
            QVERIFY2(QFile::exists(file), qPrintable(form + ": " + file));
        }
    }

    // The pictures rendered at build time are the SVGs as this program renders them.
    void drawingsRenderedAtBuildAreTheSvgs_data() { forms(); }
    void drawingsRenderedAtBuildAreTheSvgs() {
        QFETCH(QString, form);
        const std::unique_ptr<Page> page = createPage(form.toStdString());
        for (const Picture* drawing : drawingsOf(*page)) {
            const Picture& picture = *drawing;
            const QString file = QString::fromStdString(picture.resource());
            const QSize size(picture.width(), picture.height());
            const QImage shipped = daimo::gui::renderedDrawing(file, size);
            QVERIFY2(!shipped.isNull(), qPrintable(form + ": " + file));
            QImage now(size, QImage::Format_ARGB32_Premultiplied);
            now.fill(Qt::transparent);
            QSvgRenderer renderer(":/drawings/" + file);
            QPainter painter(&now);
            renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
            painter.end();
            QVERIFY2(shipped == now, qPrintable(form + ": " + file));
        }
    }

    void calculationWithDefaults_data() { forms(); }
    void calculationWithDefaults() {
        QFETCH(QString, form);
        window->showPage(form);
        PageWindow* page = window->pageWindow(form);
        const Control* command = page->page().find("Command1");
        if (!command || command->kind() != Kind::Button) QSKIP("no calculate button");
        // Whatever the page says about its defaults is answered with OK.
        watch->expect(100);
        QTest::mouseClick(page->view().widgetOf(command), Qt::LeftButton);
        QTest::qWait(20);
        watch->expectNoMore();
        QVERIFY(window->pageWindow(form)->isVisible());
        for (const auto& c : page->page().controls()) {
            const QString text = QString::fromStdString(c->text());
            QVERIFY2(!text.contains("nan", Qt::CaseInsensitive) && !text.contains("inf"),
                     qPrintable(form + ": " + QString::fromStdString(c->name()) + " " + text));
        }
    }
};

QTEST_MAIN(PagesTest)
#include "pages_test.moc"
