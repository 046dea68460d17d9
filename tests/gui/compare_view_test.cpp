// 规范版本 → 两版对比: the dialog of the shown page's comparison, its table, the notice of a page
// without a current edition, and its book. DAIMO_KEEP_SHOTS=DIR keeps pictures of it there.
#include "support.h"

#include "app/driver.h"
#include "gui/compare_view.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>

using daimo::gui::CompareDialog;
using daimo::gui::MainWindow;

class CompareViewTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ModalWatch> watch;

    CompareDialog* openFor(const QString& form, const std::vector<std::string>& actions) {
        window->showPage(form);
        daimo::Page* page = window->page(form);
        if (!page) return nullptr;
        for (const std::string& a : actions)
            if (daimo::runAction(*page, a)) return nullptr;
        QAction* compare = window->findChild<QAction*>("editionCompare");
        if (!compare) return nullptr;
        compare->trigger();
        auto* dialog = window->findChild<CompareDialog*>("editionCompare");
        if (dialog && !QTest::qWaitForWindowExposed(dialog)) return nullptr;
        return dialog;
    }

    static int rowOf(QTableWidget* table, const QString& field) {
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->item(r, 0)->text() == field ||
                table->item(r, 0)->text().contains("（" + field + "）"))
                return r;
        return -1;
    }

    // The window with the dialog over it, as a user sees them.
    void keepShot(CompareDialog* dialog, const QString& name) {
        const QString dir = qEnvironmentVariable("DAIMO_KEEP_SHOTS");
        if (dir.isEmpty()) return;
        dialog->move(window->geometry().center() - dialog->rect().center());
        QPixmap shot = window->grab();
        QPainter painter(&shot);
        painter.drawPixmap(dialog->geometry().topLeft() - window->geometry().topLeft(),
                           dialog->grab());
        painter.end();
        shot.save(QDir(dir).filePath(name));
    }

private slots:
    void initTestCase() { initGuiTests(); }

    void init() {
        QSettings().remove("mainWindow");
        watch = std::make_unique<ModalWatch>();
        window = std::make_unique<MainWindow>();
        QVERIFY(showActive(*window));
    }

    void cleanup() {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(watch->unexpected().isEmpty(), qPrintable(watch->unexpected().join("; ")));
        watch.reset();
    }

    // The page's inputs as they stand are compared, whatever edition the window shows: Form14
    // at W/Fw = 1.05 exactly fails by the 2002 rule (> 1.05) and passes GB 50007-2011 5.4.3.
    void shownPageInputs() {
        window->setEdition(daimo::Edition::Code2002);
        CompareDialog* dialog =
            openFor("Form14", {"Text1=-1.000", "Text2=-1.000", "Text3=-3.500", "Text10=-1.000",
                               "Text4=150", "Text5=900", "Text9=0", "Text15=0", "Text16=0"});
        QVERIFY(dialog);
        auto* table = dialog->findChild<QTableWidget*>("compareTable");
        QVERIFY(table);
        QCOMPARE(table->columnCount(), 5);
        const int verdict = rowOf(table, "Text19");
        QVERIFY(verdict >= 0);
        QCOMPARE(table->item(verdict, 1)->text(), QString("不满足要求"));
        QCOMPARE(table->item(verdict, 2)->text(), QString("满足要求"));
        QCOMPARE(table->item(verdict, 3)->text(), QString("—"));
        QVERIFY(table->item(verdict, 4)->text().contains("GB 50007-2011 5.4.3"));
        const int weights = rowOf(table, "Text18");
        QCOMPARE(table->item(weights, 1)->text(), QString("26.25"));
        QCOMPARE(table->item(weights, 3)->text(), QString("1.000"));
        QVERIFY(table->item(weights, 4)->text().startsWith("相同"));
        // The page in the window is left as it was: not calculated.
        QCOMPARE(QString::fromStdString(window->page("Form14")->find("Text19")->text()), QString());
        dialog->close();
    }

    void fallbackPage() {
        CompareDialog* dialog = openFor("Form15", {});
        QVERIFY(dialog);
        QVERIFY(!dialog->findChild<QTableWidget*>("compareTable"));
        auto* notice = dialog->findChild<QLabel*>("compareNotice");
        QVERIFY(notice);
        QVERIFY(notice->text().contains("尚无现行规范版本"));
    }

    void noPageShown() {
        watch->expect(1);
        window->findChild<QAction*>("editionCompare")->trigger();
        QTRY_COMPARE(watch->seen().size(), 1);
        QVERIFY(!window->findChild<CompareDialog*>("editionCompare"));
    }

    void bookOfTheView() {
        CompareDialog* dialog = openFor("Form1", {});
        QVERIFY(dialog);
        QTemporaryDir dir;
        const QString path = dir.filePath("form1.html");
        QVERIFY(!dialog->exportTo(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        QVERIFY(html.contains("两版对比"));
        QVERIFY(html.contains("558.5652"));
        QVERIFY(html.contains("551.9122"));
        QVERIFY(html.contains("GB 55001-2021 3.1.13"));
        QVERIFY(!dialog->exportTo(dir.filePath("form1.pdf")));
        QVERIFY(QFileInfo(dir.filePath("form1.pdf")).size() > 1000);
    }

    // It fits the window at the first start's size and on a large screen.
    void fitsTheWindow() {
        for (const QSize size : {QSize(777, 636), QSize(1920, 1080)}) {
            window->resize(size);
            QCoreApplication::processEvents();
            CompareDialog* dialog = openFor("Form2", {});
            QVERIFY(dialog);
            QVERIFY(dialog->width() <= window->width());
            QVERIFY(dialog->height() <= window->height());
            auto* table = dialog->findChild<QTableWidget*>("compareTable");
            QVERIFY(table->rowCount() > 5);
            keepShot(dialog,
                     QString("compare-Form2-%1x%2.png").arg(size.width()).arg(size.height()));
            dialog->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
};

QTEST_MAIN(CompareViewTest)
#include "compare_view_test.moc"
