// The main window: caption, background, menu bar, and the page switch with its hidden, closed
// and recreated pages.
#include "support.h"

#include "gui/firstpaint.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSettings>

#include <string>
#include <vector>

using namespace daimo;
using daimo::gui::MainWindow;
using daimo::gui::PageWindow;

namespace {

// Stands in for every page: one field with a default text, so a reset shows.
class FieldPage : public Page {
public:
    static inline int alive = 0;
    static inline std::vector<std::string> made; // forms in the order they were created

    explicit FieldPage(std::string_view form) : Page(std::string(form), pageInfo(form)->caption) {
        ++alive;
        made.push_back(std::string(form));
        setLayout(column({row({"容重γ=", gamma, "kN/m\uE011"})}));
    }
    ~FieldPage() override { --alive; }

    TextBox& gamma = text("Text1", "18", keys::decimal);
};

// A page much taller than the window.
class TallPage : public Page {
public:
    TallPage() : Page("Form2", "两层地下室侧墙计算") {
        setLayout(column({row({"上", top}), tall, row({"下", bottom})}));
    }
    TextBox& top = text("Text1", "1");
    Picture& tall = panel("Picture1", 300, 2000);
    TextBox& bottom = text("Text2", "2");
};

std::unique_ptr<Page> makeTestPage(std::string_view form) {
    if (form == "Form2") return std::make_unique<TallPage>();
    return std::make_unique<FieldPage>(form);
}

QAction* findAction(QWidget& window, const char* name) {
    return window.findChild<QAction*>(name);
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ModalWatch> watch;

    // Every one of the nineteen pages exists; only form is visible, and it is maximised.
    void verifyOnlyShown(const QString& form) {
        QCOMPARE(window->area()->subWindowList().size(), 19);
        for (const PageInfo& info : pageTable()) {
            PageWindow* w = window->pageWindow(info.form);
            QVERIFY2(w, info.form);
            QCOMPARE(w->objectName(), QString(info.form));
            QCOMPARE(w->windowTitle(), QString::fromUtf8(info.caption));
            if (form == info.form) {
                QVERIFY2(w->isVisible(), info.form);
                QVERIFY2(w->isMaximized(), info.form);
                QCOMPARE(window->area()->activeSubWindow(), w);
            } else {
                QVERIFY2(w->isHidden(), info.form);
            }
        }
    }

private slots:
    void initTestCase() { initGuiTests(); }

    void init() {
        QSettings().remove("mainWindow"); // the first start's size
        FieldPage::made.clear();
        watch = std::make_unique<ModalWatch>();
        window = std::make_unique<MainWindow>(makeTestPage);
        QVERIFY(showActive(*window));
    }

    void cleanup() {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(watch->unexpected().isEmpty(), qPrintable(watch->unexpected().join("; ")));
        watch.reset();
        QCOMPARE(FieldPage::alive, 0);
    }

    // The start-up timing hook: the flag's forms, and a paint seen even when the watched window
    // is covered by an opaque child and so gets no paint event of its own.
    void firstPaintHook() {
        using daimo::gui::exitAfterFirstPaintArg;
        QVERIFY(!exitAfterFirstPaintArg({"daimo"}));
        QCOMPARE(*exitAfterFirstPaintArg({"daimo", "--exit-after-first-paint"}), QString());
        QCOMPARE(*exitAfterFirstPaintArg({"daimo", "--exit-after-first-paint=Form1,Form4"}),
                 QString("Form1,Form4"));
        QWidget window;
        window.resize(200, 100);
        auto* cover = new QWidget(&window);
        cover->setAutoFillBackground(true);
        cover->setGeometry(window.rect());
        int calls = 0;
        new daimo::gui::AfterFirstPaint(&window, [&] { ++calls; });
        window.show();
        QTRY_COMPARE(calls, 1);
        window.update();
        QTest::qWait(20);
        QCOMPARE(calls, 1); // once only
    }

    // Qt's own dialogs and menus speak Chinese too.
    void qtTextsInChinese() {
        QVERIFY(daimo::gui::loadTranslations());
        QMessageBox box(QMessageBox::Critical, "t", "x", QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Ok)->text(), QString("确定"));
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QString("取消"));
        QLineEdit edit;
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList items;
        for (const QAction* a : menu->actions()) items << a->text();
        QVERIFY2(items.join(' ').contains("粘贴"), qPrintable(items.join(' ')));
        QFileDialog dialog(nullptr, "t");
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        QCOMPARE(dialog.labelText(QFileDialog::Reject), QString("取消"));
    }

    // `daimo FILE.daimo`: the file among the options, whatever their order.
    void projectFileOnTheCommandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        QTest::newRow("none") << QStringList{"daimo"} << QString();
        QTest::newRow("file") << QStringList{"daimo", "墙.daimo"} << QString("墙.daimo");
        QTest::newRow("after options")
            << QStringList{"daimo", "--exit-after-first-paint=Form1", "/tmp/a b.daimo"}
            << QString("/tmp/a b.daimo");
        QTest::newRow("values are no file")
            << QStringList{"daimo", "--screenshots", "shots", "--size", "800x600"} << QString();
        QTest::newRow("after a value")
            << QStringList{"daimo", "--size", "800x600", "x.daimo"} << QString("x.daimo");
        QTest::newRow("after --") << QStringList{"daimo", "--", "-x.daimo"} << QString("-x.daimo");
    }
    void projectFileOnTheCommandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        QCOMPARE(daimo::gui::projectArgument(arguments), file);
    }

    void startsWithoutPages() {
        QCOMPARE(window->objectName(), QString("MDIForm1"));
        // No project file yet: the program's title, with the place of the modified mark.
        QCOMPARE(window->windowTitle(), QString("岱墨.第四版2006.9.(daimo@example.com)[*]"));
        QVERIFY(!window->isWindowModified());
        QTRY_COMPARE(window->frameGeometry().size(), QSize(777, 636)); // outer size
        QVERIFY(window->area()->subWindowList().isEmpty());
        QVERIFY(FieldPage::made.empty());
        if (QFile::exists(":/icon.png")) QVERIFY(!window->windowIcon().isNull());
    }

    void backgroundIsBlackWithPictureAtTopLeft() {
        window->resize(1100, 800); // wider and taller than the picture
        QTest::qWait(20);
        const QImage shot = window->area()->viewport()->grab().toImage();
        QCOMPARE(shot.pixelColor(shot.width() - 5, shot.height() - 5), QColor(Qt::black));
        QCOMPARE(shot.pixelColor(850, 10), QColor(Qt::black));
        QCOMPARE(shot.pixelColor(10, 650), QColor(Qt::black));
        const QImage picture(":/background.png");
        if (picture.isNull()) QSKIP("background picture not there yet");
        QCOMPARE(picture.size(), QSize(800, 600));
        for (QPoint p : {QPoint(0, 0), QPoint(400, 300), QPoint(799, 599), QPoint(123, 456)})
            QCOMPARE(shot.pixelColor(p), picture.pixelColor(p));
    }

    void menuBarInBarOrder() {
        struct Entry {
            const char* name;
            const char* caption;
        };
        struct Head {
            const char* name;
            const char* caption;
            std::vector<Entry> entries; // empty: a command on the bar
        };
        const std::vector<Head> expected = {
            {"file",
             "文件(&F)",
             {{"fileNew", "新建(&N)"},
              {"fileOpen", "打开(&O)…"},
              {"fileSave", "保存(&S)"},
              {"fileSaveAs", "另存为(&A)…"},
              {"fileRecent", "最近的项目(&R)"},
              {"", ""},
              {"fileExport", "导出计算书(&E)…"},
              {"filePrint", "打印(&P)…"},
              {"filePreview", "打印预览(&V)…"},
              {"fileCopy", "复制计算书(&C)"},
              {"fileHeader", "计算书页眉(&H)…"},
              {"", ""},
              {"fileExit", "退出(&X)"}}},
            {"f1",
             "地下室",
             {{"f11", "单层地下室侧墙计算"},
              {"f12", "两层地下室侧墙计算"},
              {"f13", "三层地下室侧墙计算"},
              {"f14", "地下室抗浮计算"}}},
            {"z", "柱", {{"f3", "柱配筋率"}, {"f4", "柱单偏压"}, {"f9", "异型柱形心"}}},
            {"j", "基础", {{"f7", "独立基础"}}},
            {"f2", "水箱", {}},
            {"f6", "风荷载", {}},
            {"lou", "楼板", {{"f21", "局部荷载验算"}}},
            {"g", "工具", {{"f8", "工具一"}, {"f10", "工具二"}, {"f19", "工具三"}}},
            {"r", "人防", {{"f17", "侧墙"}, {"f15", "隔墙"}, {"f16", "顶板"}}},
            {"liang", "梁", {{"f18", "单筋梁"}, {"f20", "双筋梁"}}},
            {"edition",
             "规范版本(&V)",
             {{"edition2002", "2002版规范（GB 50010-2002、GB 50009-2001等）(&2)"},
              {"editionCurrent", "现行规范（GB 50010-2010、GB 50009-2012等）(&X)"},
              {"", ""}, // the separator
              {"editionCompare", "两版对比(&C)…"}}},
            {"help", "帮助(&H)", {{"helpAbout", "关于岱墨(&A)…"}}},
        };
        const QList<QAction*> bar = window->menuBar()->actions();
        QCOMPARE(bar.size(), static_cast<qsizetype>(expected.size()));
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const Head& head = expected[i];
            QAction* action = bar[static_cast<qsizetype>(i)];
            QCOMPARE(action->objectName(), QString(head.name));
            QCOMPARE(action->text(), QString::fromUtf8(head.caption));
            QMenu* menu = action->menu();
            if (head.entries.empty()) {
                QVERIFY2(!menu, head.name);
                continue;
            }
            QVERIFY2(menu, head.name);
            QCOMPARE(menu->objectName(), QString(head.name));
            const QList<QAction*> items = menu->actions();
            QCOMPARE(items.size(), static_cast<qsizetype>(head.entries.size()));
            for (std::size_t k = 0; k < head.entries.size(); ++k) {
                QCOMPARE(items[static_cast<qsizetype>(k)]->objectName(),
                         QString(head.entries[k].name));
                QCOMPARE(items[static_cast<qsizetype>(k)]->text(),
                         QString::fromUtf8(head.entries[k].caption));
            }
        }
    }

    // Every access key of the main window's own menus differs (so Alt+key and the key in an open
    // menu reach one entry each); the book and file commands have their shortcuts.
    void accessKeysAndShortcuts() {
        auto keyOf = [](const QString& text) {
            const qsizetype at = text.indexOf('&');
            return at >= 0 && at + 1 < text.size() ? text[at + 1].toUpper() : QChar();
        };
        QSet<QChar> bar;
        // The page menus keep their own captions; the main window's menus have access keys.
        for (QAction* head : window->menuBar()->actions()) {
            if (head->objectName() != "file" && head->objectName() != "edition" &&
                head->objectName() != "help")
                continue;
            const QChar key = keyOf(head->text());
            QVERIFY2(!key.isNull() && !bar.contains(key), qPrintable(head->text()));
            bar.insert(key);
            if (!head->menu()) continue;
            QSet<QChar> inMenu;
            for (QAction* item : head->menu()->actions()) {
                if (item->isSeparator()) continue;
                const QChar k = keyOf(item->text());
                QVERIFY2(!k.isNull() && !inMenu.contains(k), qPrintable(item->text()));
                inMenu.insert(k);
            }
        }
        const struct {
            const char* action;
            QKeySequence keys;
        } shortcuts[] = {
            {"fileNew", QKeySequence("Ctrl+N")},
            {"fileOpen", QKeySequence("Ctrl+O")},
            {"fileSave", QKeySequence("Ctrl+S")},
            {"fileSaveAs", QKeySequence("Ctrl+Shift+S")},
            {"fileExport", QKeySequence("Ctrl+E")},
            {"filePrint", QKeySequence("Ctrl+P")},
            {"fileCopy", QKeySequence("Ctrl+Shift+C")},
            {"fileExit", QKeySequence("Ctrl+Q")},
        };
        QSet<QString> seen;
        for (const auto& s : shortcuts) {
            QAction* a = findAction(*window, s.action);
            QVERIFY2(a, s.action);
            QCOMPARE(a->shortcut(), s.keys);
            QVERIFY2(!seen.contains(s.keys.toString()), s.action);
            seen.insert(s.keys.toString());
        }
    }

    // 关于: the version, the codes of each edition, the licence.
    void aboutBox() {
        const QString text = daimo::gui::aboutText();
        for (const char* part :
             {"岱墨 4.0", "GB 50010-2002", "GB 50009-2001", "GB 50007-2002", "GB 50010-2010",
              "GB 50009-2012", "GB 50038-2005", "GB 55001-2021", "GB 55008-2021", "许可"})
            QVERIFY2(text.contains(QString::fromUtf8(part)), part);
        watch->expect(1);
        findAction(*window, "helpAbout")->trigger();
        QCOMPARE(watch->seen().size(), 1);
        QCOMPARE(watch->seen()[0].title, QString("关于岱墨"));
        QVERIFY(watch->seen()[0].text.contains("GB 50010-2010"));
    }

    void menuEntryShowsItsPage_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("form");
        for (const MenuBarEntry& head : daimo::menuBar()) {
            if (head.form) QTest::newRow(head.name) << QString(head.name) << QString(head.form);
            for (const MenuEntry& e : head.entries)
                QTest::newRow(e.name) << QString(e.name) << QString(e.form);
        }
    }

    void menuEntryShowsItsPage() {
        QFETCH(QString, entry);
        QFETCH(QString, form);
        QAction* action = findAction(*window, qPrintable(entry));
        QVERIFY(action);
        action->trigger();
        verifyOnlyShown(form);
        // The first choice creates the chosen page, then the others in ascending form order.
        std::vector<std::string> order{form.toStdString()};
        for (const PageInfo& info : pageTable())
            if (form != info.form && std::string(info.form) != "Form2") order.push_back(info.form);
        if (form == "Form2") order.erase(order.begin());
        QCOMPARE(FieldPage::made, order);
    }

    void switchingAmongPages() {
        // Every entry after another, then one of them again and the one already shown.
        for (const char* form : {"Form14", "Form4", "Form1", "Form20", "Form4", "Form4"}) {
            window->showPage(form);
            verifyOnlyShown(form);
        }
        QCOMPARE(FieldPage::made.size(), std::size_t(18)); // nothing created twice
    }

    void hiddenPageKeepsTypedText() {
        window->showPage("Form1");
        auto* field = window->pageWindow("Form1")->findChild<QLineEdit*>("Text1");
        QVERIFY(field);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, "20.5");
        QCOMPARE(window->page("Form1")->find("Text1")->text(), std::string("20.5"));
        window->showPage("Form6");
        window->showPage("Form1");
        QCOMPARE(field, window->pageWindow("Form1")->findChild<QLineEdit*>("Text1"));
        QCOMPARE(field->text(), QString("20.5"));
        QCOMPARE(window->page("Form1")->find("Text1")->text(), std::string("20.5"));
    }

    void closedPageIsRecreatedWithDefaults_data() {
        QTest::addColumn<QString>("next"); // the showPage after the close
        QTest::newRow("own entry") << "Form5";
        QTest::newRow("other entry") << "Form9";
    }

    void closedPageIsRecreatedWithDefaults() {
        QFETCH(QString, next);
        window->showPage("Form5");
        PageWindow* old = window->pageWindow("Form5");
        Page* oldModel = window->page("Form5");
        oldModel->paste(*oldModel->find("Text1"), "99");
        QPointer<PageWindow> closed = old;
        QVERIFY(old->close()); // its own close box
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(closed.isNull());
        QCOMPARE(FieldPage::alive, 17); // the model went with it (Form2 is no FieldPage)
        QVERIFY(!window->pageWindow("Form5"));
        QVERIFY(!window->page("Form5"));
        QCOMPARE(window->area()->subWindowList().size(), 18);

        window->showPage(next);
        verifyOnlyShown(next);
        QCOMPARE(FieldPage::alive, 18);
        // Hidden after "other entry": its widgets come with its view.
        auto* field =
            qobject_cast<QLineEdit*>(window->pageWindow("Form5")->view().widgetOf("Text1"));
        QVERIFY(field);
        QCOMPARE(field->text(), QString("18"));
        QCOMPARE(window->page("Form5")->find("Text1")->text(), std::string("18"));
    }

    void tallPageScrolls() {
        window->showPage("Form2");
        QTest::qWait(20);
        QScrollArea* scroll = window->pageWindow("Form2")->scrollArea();
        QVERIFY(scroll->widgetResizable());
        QVERIFY(scroll->verticalScrollBar()->maximum() > 1000);
        QVERIFY(scroll->widget()->height() > 2000);
        QVERIFY(scroll->viewport()->height() < 636);
    }

    // The edition reaches every page, made before or after the choice, a page without a
    // current edition shows the notice above it (and a hidden one stays hidden), and the choice
    // outlives the window.
    void editionChoiceReachesPagesAndIsRemembered() {
        QSettings().remove("edition");
        window.reset();
        window = std::make_unique<MainWindow>(makeTestPage);
        QVERIFY(showActive(*window));
        QCOMPARE(window->edition(), Edition::Code2002);
        window->showPage("Form1");
        findAction(*window, "editionCurrent")->trigger();
        QCOMPARE(window->page("Form1")->edition(), Edition::Current);
        QCOMPARE(window->page("Form18")->edition(), Edition::Current);
        auto* notice = window->pageWindow("Form1")->findChild<QLabel*>("editionNotice");
        QVERIFY(notice && notice->isVisible());
        QCOMPARE(notice->text(), QString::fromUtf8(noCurrentEditionNotice));
        QTest::qWait(20);
        verifyOnlyShown("Form1");

        window.reset();
        window = std::make_unique<MainWindow>(makeTestPage);
        QVERIFY(showActive(*window));
        QCOMPARE(window->edition(), Edition::Current);
        QVERIFY(findAction(*window, "editionCurrent")->isChecked());
        // Pages made under the current edition come with the notice and stay hidden.
        window->showPage("Form9");
        QTest::qWait(20);
        verifyOnlyShown("Form9");
        findAction(*window, "edition2002")->trigger();
        window->showPage("Form1");
        QCOMPARE(window->page("Form1")->edition(), Edition::Code2002);
        const QLabel* gone = window->pageWindow("Form1")->findChild<QLabel*>("editionNotice");
        QVERIFY(!gone || !gone->isVisible());
        QCOMPARE(QSettings().value("edition").toString(), QString("2002"));
    }

    // An input that only the current edition reads appears and goes with the choice on a page
    // already shown.
    void editionOnlyInputFollowsTheChoice() {
        QSettings().remove("edition");
        window.reset();
        window = std::make_unique<MainWindow>([](std::string_view form) {
            return form == "Form7" ? createPage(form) : makeTestPage(form);
        });
        QVERIFY(showActive(*window));
        window->showPage("Form7");
        auto* ratio = window->pageWindow("Form7")->findChild<QLineEdit*>("Text14");
        QVERIFY(ratio);
        QVERIFY(!ratio->isVisible());
        findAction(*window, "editionCurrent")->trigger();
        QVERIFY(ratio->isVisible());
        findAction(*window, "edition2002")->trigger();
        QVERIFY(!ratio->isVisible());
    }
};

QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
