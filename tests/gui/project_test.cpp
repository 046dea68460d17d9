// The 文件 menu in the program: its shortcuts, the modified mark in the title, saving and opening
// a project, a refused file that changes nothing, the unsaved-changes question, a failed save,
// and the window's size and place kept between runs.
#include "support.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

using namespace daimo;
using daimo::gui::MainWindow;

namespace {

const QString programTitle = "岱墨 4.0";

// Answers each message box as soon as it shows: a question with the chosen button, any other
// with OK; keeps its title and text. Any other modal dialog is closed and counted.
class Answers : public QObject {
public:
    Answers() {
        timer_.setInterval(1);
        connect(&timer_, &QTimer::timeout, this, &Answers::poll);
        timer_.start();
    }
    void answerQuestionsWith(QMessageBox::StandardButton b) { button_ = b; }
    QStringList titles, texts;
    int others = 0;

private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            ++others;
            modal->close();
            return;
        }
        titles.append(box->windowTitle());
        texts.append(box->text());
        if (QAbstractButton* b = box->button(button_))
            b->click();
        else
            box->done(QMessageBox::Ok);
    }
    QTimer timer_;
    QMessageBox::StandardButton button_ = QMessageBox::Cancel;
};

} // namespace

class ProjectTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<Answers> answers;
    QTemporaryDir dir;

    QLineEdit* field(const char* form, const char* name) {
        window->showPage(form);
        return qobject_cast<QLineEdit*>(window->pageWindow(form)->view().widgetOf(name));
    }
    template <class W> W* widget(const char* form, const char* name) {
        return qobject_cast<W*>(window->pageWindow(form)->view().widgetOf(name));
    }
    // Types text into the field as a user does: in it, all selected, the keys.
    void type(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    bool newWindow() {
        window = std::make_unique<MainWindow>();
        return showActive(*window);
    }

private slots:
    void initTestCase() {
        initGuiTests();
        QVERIFY(dir.isValid());
    }

    void init() {
        for (const char* key : {"mainWindow", "recentProjects", "edition"}) QSettings().remove(key);
        answers = std::make_unique<Answers>();
        QVERIFY(newWindow());
    }

    void cleanup() {
        window.reset();
        QCOMPARE(answers->others, 0);
        answers.reset();
    }

    void shortcutsAndTheBookActions() {
        const struct {
            const char* action;
            const char* keys;
        } shortcuts[] = {{"fileNew", "Ctrl+N"},
                         {"fileOpen", "Ctrl+O"},
                         {"fileSave", "Ctrl+S"},
                         {"filePrint", "Ctrl+P"}};
        for (const auto& s : shortcuts)
            QCOMPARE(window->findChild<QAction*>(s.action)->shortcut(), QKeySequence(s.keys));
        QCOMPARE(window->menuBar()->actions().first()->objectName(), QString("file"));
        // The book is the shown page's: nothing to export before a page is chosen.
        for (const char* name : {"fileExport", "filePrint", "filePreview", "fileCopy"})
            QVERIFY2(!window->findChild<QAction*>(name)->isEnabled(), name);
        QVERIFY(window->findChild<QAction*>("fileHeader")->isEnabled());
        window->showPage("Form1");
        for (const char* name : {"fileExport", "filePrint", "filePreview", "fileCopy"})
            QVERIFY2(window->findChild<QAction*>(name)->isEnabled(), name);
    }

    // The book entries act on the shown page: 复制计算书 puts its report on the clipboard.
    void theBookEntriesTakeTheShownPage() {
        window->showPage("Form1");
        Page* page = window->page("Form1");
        page->click(*page->find("Command1"));
        QApplication::clipboard()->clear();
        window->findChild<QAction*>("fileCopy")->trigger();
        const QString copied = QApplication::clipboard()->text();
        QVERIFY2(copied.contains("地下室侧墙计算跨度"), qPrintable(copied.left(200)));
        QVERIFY(copied.contains("kN/m³"));
        QVERIFY(!copied.contains(QChar(0xE011))); // standard signs outside the program
    }

    void theMarkFollowsTheInputs() {
        QLineEdit* gamma = field("Form1", "Text1");
        QVERIFY(!window->projectModified());
        type(gamma, "20");
        QTRY_VERIFY(window->projectModified());
        QVERIFY(window->windowTitle().contains("[*]"));
        // A page switch (a maximised page goes, another comes) keeps the mark.
        window->showPage("Form6");
        window->showPage("Form1");
        QVERIFY(window->isWindowModified());
        type(gamma, "18"); // as saved again
        QTRY_VERIFY(!window->projectModified());

        widget<QRadioButton>("Form1", "Option2")->click();
        QTRY_VERIFY(window->projectModified());
        widget<QRadioButton>("Form1", "Option1")->click();
        QTRY_VERIFY(!window->projectModified());

        // Visiting pages and calculating change no input.
        window->showPage("Form4");
        window->showPage("Form1");
        window->page("Form1")->click(*window->page("Form1")->find("Command1"));
        QTest::qWait(10);
        QVERIFY(!window->projectModified());

        project::BookHeader header;
        header.member = "外墙";
        window->setBookHeader(header);
        QVERIFY(window->projectModified());
        window->setBookHeader({});
        QVERIFY(!window->projectModified());
        window->findChild<QAction*>("editionCurrent")->trigger();
        QVERIFY(window->projectModified());
    }

    void saveThenOpenBringsEveryInputBack() {
        type(field("Form1", "Text1"), "20.5");
        widget<QRadioButton>("Form1", "Option2")->click();
        type(field("Form1", "Text13"), "60");
        Page* hidden = window->page("Form4"); // made hidden with the first choice
        QVERIFY(hidden);
        hidden->paste(*hidden->find("Text1"), "4.2");
        project::BookHeader header;
        header.project = "某工程";
        window->setBookHeader(header);

        const QString file = path("工程1.daimo");
        QVERIFY(window->saveProjectAs(file));
        // A maximised page adds its caption after the title, as before.
        QVERIFY2(window->windowTitle().startsWith(programTitle + " - 工程1.daimo[*]"),
                 qPrintable(window->windowTitle()));
        QVERIFY(!window->projectModified());
        QCOMPARE(window->recentProjects().value(0), QFileInfo(file).absoluteFilePath());

        QVERIFY(window->newProject());
        QCOMPARE(field("Form1", "Text1")->text(), QString("18"));
        QCOMPARE(window->page("Form4")->find("Text1")->text(),
                 createPage("Form4")->find("Text1")->text());
        QVERIFY(window->windowTitle().startsWith(programTitle + "[*]"));
        QVERIFY(window->bookHeader() == project::BookHeader{});

        QVERIFY(window->openProject(file));
        QCOMPARE(field("Form1", "Text1")->text(), QString("20.5"));
        QVERIFY(widget<QRadioButton>("Form1", "Option2")->isChecked());
        QCOMPARE(field("Form1", "Text13")->text(), QString("60"));
        QVERIFY(field("Form1", "Text13")->isEnabled());
        QCOMPARE(window->page("Form4")->find("Text1")->text(), std::string("4.2"));
        QCOMPARE(window->bookHeader().project, std::string("某工程"));
        QVERIFY(!window->projectModified());
        // A maximised page adds its caption after the title, as before.
        QVERIFY2(window->windowTitle().startsWith(programTitle + " - 工程1.daimo[*]"),
                 qPrintable(window->windowTitle()));
        QVERIFY(answers->texts.isEmpty());
    }

    void aRefusedFileChangesNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("says");
        QTest::newRow("not ours") << QByteArray("{\"name\": \"x\"}") << "不是岱墨的项目文件";
        QTest::newRow("newer") << QByteArray("{\"format\": \"daimo-project\", \"version\": 2}")
                               << "版本为 2";
        QTest::newRow("truncated")
            << QByteArray("{\"format\": \"daimo-project\", \"vers") << "不完整";
        QTest::newRow("unknown control")
            << QByteArray("{\"format\": \"daimo-project\", \"version\": 1, \"pages\": {\"Form1\": "
                          "{\"Text1\": \"30\", \"Text99\": \"1\"}}}")
            << "Text99";
    }

    void aRefusedFileChangesNothing() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, says);
        QLineEdit* gamma = field("Form1", "Text1");
        type(gamma, "21");
        QTRY_VERIFY(window->projectModified());
        const QString bad = path("bad.daimo");
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();

        QVERIFY(!window->openProject(bad));
        QCOMPARE(answers->titles, QStringList{"打开项目"});
        QVERIFY2(answers->texts.value(0).contains(says), qPrintable(answers->texts.value(0)));
        QVERIFY(answers->texts.value(0).contains("bad.daimo"));
        QCOMPARE(field("Form1", "Text1"), gamma); // the same page, not a new one
        QCOMPARE(gamma->text(), QString("21"));
        QVERIFY(window->projectModified());
        QVERIFY(window->projectPath().isEmpty());
        QVERIFY(window->recentProjects().isEmpty());
    }

    void unsavedChangesAreAskedAbout_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("inFile"); // Text1 as the file then has it
        QTest::newRow("保存") << int(QMessageBox::Save) << true << "22";
        QTest::newRow("不保存") << int(QMessageBox::Discard) << true << "19";
        QTest::newRow("取消") << int(QMessageBox::Cancel) << false << "19";
    }

    void unsavedChangesAreAskedAbout() {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(QString, inFile);
        const QString file = path("question.daimo");
        type(field("Form1", "Text1"), "19");
        QVERIFY(window->saveProjectAs(file));
        QVERIFY(window->close()); // nothing to ask
        QVERIFY(answers->texts.isEmpty());

        QVERIFY(newWindow());
        QVERIFY(window->openProject(file));
        type(field("Form1", "Text1"), "22");
        answers->answerQuestionsWith(static_cast<QMessageBox::StandardButton>(answer));
        QTRY_VERIFY(window->projectModified());
        QCOMPARE(window->close(), closes);
        QCOMPARE(answers->titles, QStringList{"岱墨"});
        QVERIFY(answers->texts.value(0).contains("question.daimo"));
        QCOMPARE(window->isVisible(), !closes);
        QCOMPARE(window->projectModified(), !closes || answer == QMessageBox::Discard);
        auto read = project::readProject(file.toStdString());
        QCOMPARE(std::get<project::Project>(read).pages.at("Form1").at("Text1"),
                 project::InputValue(inFile.toStdString()));

        // 新建 and 打开 (here from the recent projects) ask too; cancelled, the pages stay.
        if (closes) return;
        answers->answerQuestionsWith(QMessageBox::Cancel);
        QVERIFY(!window->newProject());
        QAction* recent = window->findChild<QAction*>("fileRecent1");
        QVERIFY(recent);
        QCOMPARE(recent->data().toString(), QFileInfo(file).absoluteFilePath());
        recent->trigger();
        QCOMPARE(field("Form1", "Text1")->text(), QString("22"));
        QCOMPARE(answers->titles, QStringList({"岱墨", "岱墨", "岱墨"}));
        // Answered 不保存, the recent entry opens the file as saved.
        answers->answerQuestionsWith(QMessageBox::Discard);
        recent->trigger();
        QCOMPARE(field("Form1", "Text1")->text(), QString("19"));
        QVERIFY(!window->projectModified());
    }

    // Opening the project that is open, with its changes saved first: what opens is what was
    // just saved.
    void reopeningAfterSavingKeepsTheSavedInputs() {
        const QString file = path("again.daimo");
        type(field("Form1", "Text1"), "19");
        QVERIFY(window->saveProjectAs(file));
        type(field("Form1", "Text1"), "24");
        answers->answerQuestionsWith(QMessageBox::Save);
        QVERIFY(window->openProject(file));
        QCOMPARE(answers->titles, QStringList{"岱墨"});
        QCOMPARE(field("Form1", "Text1")->text(), QString("24"));
        QVERIFY(!window->projectModified());
        auto read = project::readProject(file.toStdString());
        QCOMPARE(std::get<project::Project>(read).pages.at("Form1").at("Text1"),
                 project::InputValue(std::string("24")));
    }

    void aFailedSaveSaysWhyAndKeepsTheMark() {
        type(field("Form1", "Text1"), "23");
        QTRY_VERIFY(window->projectModified());
        QVERIFY(!window->saveProjectAs(path("无此文件夹/x.daimo")));
        QCOMPARE(answers->titles, QStringList{"保存项目"});
        QVERIFY2(answers->texts.value(0).contains(QString::fromLocal8Bit(std::strerror(ENOENT))),
                 qPrintable(answers->texts.value(0)));
        QVERIFY(window->projectModified());
        QVERIFY(window->projectPath().isEmpty());
    }

    // Leaving a field checks it; saving leaves the field being typed in, so what is saved has
    // passed the check (Form10's dimensions are integers, 200 when not).
    void theFieldInEditIsCheckedBeforeSaving() {
        QLineEdit* x1 = field("Form10", "Text4");
        type(x1, "abc");
        const QString file = path("form10.daimo");
        QVERIFY(window->saveProjectAs(file));
        QCOMPARE(answers->texts, QStringList{"警告,请输入一个数"});
        QCOMPARE(x1->text(), QString("200"));
        QVERIFY(window->newProject());
        QVERIFY(window->openProject(file));
        QCOMPARE(field("Form10", "Text4")->text(), QString("200"));
    }

    void sizeAndPlaceAreRemembered() {
        window->resize(900, 700);
        QTest::qWait(20);
        QVERIFY(window->close());
        QVERIFY(newWindow());
        QTRY_COMPARE(window->size(), QSize(900, 700));
        window->showMaximized();
        QTRY_VERIFY(window->isMaximized());
        QVERIFY(window->close());
        QVERIFY(newWindow());
        QTRY_VERIFY(window->isMaximized());
    }
};

QTEST_MAIN(ProjectTest)
#include "project_test.moc"
