// The centroid page's leave-field checks with real focus changes: a bad text is replaced by
// "200" in most fields, while Text10 keeps it and sends the focus to Text1.
#include "support.h"

#include <QLineEdit>

using namespace daimo;
using daimo::gui::MainWindow;
using daimo::gui::PageWindow;

class Form10Test : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ModalWatch> watch;

    QLineEdit* field(const char* name) {
        PageWindow* page = window->pageWindow("Form10");
        return qobject_cast<QLineEdit*>(page->view().widgetOf(page->page().find(name)));
    }

    void typeInto(const char* name, const char* keys) {
        QLineEdit* f = field(name);
        f->setFocus();
        QTRY_VERIFY(f->hasFocus());
        f->selectAll();
        QTest::keyClicks(f, keys);
    }

private slots:
    void initTestCase() {
        initGuiTests();
        watch = std::make_unique<ModalWatch>();
    }

    void init() {
        window = std::make_unique<MainWindow>();
        QVERIFY(showActive(*window));
        window->showPage("Form10");
    }

    void cleanup() {
        QVERIFY2(watch->unexpected().isEmpty(), qPrintable(watch->unexpected().join("; ")));
        window.reset();
    }

    void badTextBecomes200() {
        typeInto("Text13", "abc");
        watch->expect(1);
        QTest::mouseClick(field("Text14"), Qt::LeftButton);
        QTRY_COMPARE(watch->seen().size(), 1);
        QCOMPARE(watch->seen().last().text, QString("警告,请输入一个数"));
        QCOMPARE(watch->seen().last().title, QString("  !  !  !"));
        QCOMPARE(watch->seen().last().icon, QMessageBox::NoIcon);
        QTRY_COMPARE(field("Text13")->text(), QString("200"));
    }

    void badTextStaysAndFocusGoesToText1() {
        const int before = static_cast<int>(watch->seen().size());
        typeInto("Text10", "abc");
        watch->expect(1);
        QTest::mouseClick(field("Text11"), Qt::LeftButton);
        QTRY_COMPARE(static_cast<int>(watch->seen().size()), before + 1);
        PageWindow* page = window->pageWindow("Form10");
        QTRY_COMPARE(page->page().focus(), page->page().find("Text1"));
        QTRY_VERIFY(field("Text1")->hasFocus());
        QCOMPARE(field("Text10")->text(), QString("abc"));
        QTest::qWait(50); // no second box follows
        QCOMPARE(static_cast<int>(watch->seen().size()), before + 1);
    }
};

QTEST_MAIN(Form10Test)
#include "form10_test.moc"
