// The page renderer in real widgets: each control kind bound both ways, key rules and Enter,
// message boxes, leave-field checks and the fonts that draw the private-use signs.
#include "support.h"

#include "app/errors.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGlyphRun>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextLayout>

using namespace daimo;
using daimo::gui::MainWindow;
using daimo::gui::PageWindow;

namespace {

// One of every control kind, the key rules, and the two leave-field repairs.
class BindingPage : public Page {
public:
    BindingPage() : Page("Form1", "单层地下室侧墙计算") {
        calc.handler = [this] { calculate(); };
        warn.handler = [this] {
            free.setText("算到一半");
            message("注意看", "提示标题", Icon::Critical);
            message("截面不够", "违反规范11.3.1", Icon::None);
            free.setText("算完");
        };
        fail.handler = [this] {
            free.setText("写了一半");
            cannotProceed("无法继续计算", "计算中止");
        };
        second.handler = [this] { drawing.setVisible(false); };
        first.handler = [this] { drawing.setVisible(true); };
        steel.handler = [this] { chosen.setCaption("选了" + steel.text()); };
        setLayout(column({
            row({"小数", decimal, "层", storey, "地面", terrain, "任意", free}),
            row({"整数", intSet, "整数", intFocus, "其后", after}),
            framed(group, {row({first, second, ticked})}),
            row({chosen, steel, calc, warn, fail}),
            row({stack({drawing, cover}), decimalReport}),
            row({report}),
        }));
    }

    void calculate() {
        free.setText("结果mm\uE010");
        free.setBackColor({0, 255, 0});
        decimal.setForeColor({255, 0, 0});
        decimal.setLocked(true);
        chosen.setCaption("新标题");
        chosen.setForeColor({0, 0, 255});
        chosen.setBackColor({255, 255, 0});
        chosen.setFontSize(14);
        ticked.setEnabled(false);
        second.choose();
        drawing.setVisible(false);
        cover.setBackColor({10, 20, 30});
        steel.state().items = {"C25", "C30"};
        steel.setText("C30");
        calc.setCaption("再算");
        group.setCaption("新选项");
        report.setText("第一行\r\n第二行\r\n");
        setFocus(storey);
    }

    TextBox& decimal = text("Text1", "", keys::decimal);
    TextBox& storey = text("Text2", "", keys::storeyDigits(2));
    TextBox& terrain = text("Text3", "", keys::terrainLetter);
    TextBox& free = text("Text4", "");
    TextBox& intSet = text("Text5", "10").integerCheck({LeaveRepair::SetText, "200"});
    TextBox& intFocus = text("Text6", "20").integerCheck({LeaveRepair::FocusField, "Text6"});
    TextBox& after = text("Text7", "");
    Frame& group = frame("Frame1", "选项");
    OptionButton& first = option("Option1", "甲", true);
    OptionButton& second = option("Option2", "乙");
    CheckBox& ticked = check("Check1", "丙");
    Label& chosen = label("Label1", "未选");
    ListBox& steel = list("Combo1", "HRB335", {"HPB235", "HRB335", "HRB400"});
    CommandButton& calc = button("Command1", "计算");
    CommandButton& warn = button("Command2", "提示");
    CommandButton& fail = button("Command3", "失败");
    Picture& drawing = picture("Picture1", "form1_above.svg", 120, 100);
    Picture& cover = panel("Picture2");
    TextBox& decimalReport = text("Text8", "", keys::decimal).multi();
    TextBox& report = memo("Text20");
};

class PlainPage : public Page {
public:
    explicit PlainPage(std::string_view form) : Page(std::string(form), pageInfo(form)->caption) {}
};

std::unique_ptr<Page> makeTestPage(std::string_view form) {
    if (form == "Form1") return std::make_unique<BindingPage>();
    return std::make_unique<PlainPage>(form);
}

// Keys as the driver writes them: \r Enter, \b Backspace, \x16 Ctrl+V.
void typeKeys(QWidget* w, const QString& keys) {
    for (QChar c : keys) {
        if (c == '\r')
            QTest::keyClick(w, Qt::Key_Return);
        else if (c == '\b')
            QTest::keyClick(w, Qt::Key_Backspace);
        else if (c == QChar(22))
            QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
        else if (c.unicode() > 0xFF) // a full-width key of an input method, say
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        else
            QTest::keyClick(w, c.toLatin1());
    }
}

// The font family that draws each character of text, as laid out with font.
QStringList familyPerCharacter(const QFont& font, const QString& text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (int i = 0; i < text.size(); ++i) {
        const QList<QGlyphRun> runs = layout.glyphRuns(i, 1);
        families << (runs.size() == 1 ? runs.front().rawFont().familyName() : QString("?"));
    }
    return families;
}

} // namespace

class BindingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ModalWatch> watch;
    BindingPage* page = nullptr;
    PageWindow* pageWindow = nullptr;

    template <class W> W* widget(const char* name) {
        W* w = pageWindow->findChild<W*>(name);
        if (!w) qWarning("no widget %s", name);
        return w;
    }
    void click(const char* name) { QTest::mouseClick(widget<QWidget>(name), Qt::LeftButton); }

private slots:
    void initTestCase() { initGuiTests(); }

    void init() {
        watch = std::make_unique<ModalWatch>();
        window = std::make_unique<MainWindow>(makeTestPage);
        QVERIFY(showActive(*window));
        window->showPage("Form1");
        pageWindow = window->pageWindow("Form1");
        page = static_cast<BindingPage*>(&pageWindow->page());
        QTest::qWait(10);
    }

    void cleanup() {
        window.reset();
        QVERIFY2(watch->unexpected().isEmpty(), qPrintable(watch->unexpected().join("; ")));
        QCOMPARE(watch->pending(), 0);
        watch.reset();
    }

    void everyControlHasItsWidget() {
        for (const auto& c : page->controls()) {
            QWidget* w = pageWindow->findChild<QWidget*>(QString::fromStdString(c->name()));
            QVERIFY2(w, c->name().c_str());
            QCOMPARE(pageWindow->view().widgetOf(c.get()), w);
        }
        QVERIFY(qobject_cast<QLineEdit*>(widget<QWidget>("Text1")));
        QVERIFY(qobject_cast<QPlainTextEdit*>(widget<QWidget>("Text20")));
        QVERIFY(qobject_cast<QLabel*>(widget<QWidget>("Label1")));
        QVERIFY(qobject_cast<QGroupBox*>(widget<QWidget>("Frame1")));
        QVERIFY(widget<QGroupBox>("Frame1")->isAncestorOf(widget<QWidget>("Option1")));
        QVERIFY(!widget<QRadioButton>("Option1")->autoExclusive());
        QVERIFY(widget<QComboBox>("Combo1")->isEditable());
    }

    void defaultsAreShown() {
        QCOMPARE(widget<QLineEdit>("Text5")->text(), QString("10"));
        QCOMPARE(widget<QRadioButton>("Option1")->text(), QString("甲"));
        QVERIFY(widget<QRadioButton>("Option1")->isChecked());
        QVERIFY(!widget<QRadioButton>("Option2")->isChecked());
        QCOMPARE(widget<QCheckBox>("Check1")->text(), QString("丙"));
        QCOMPARE(widget<QLabel>("Label1")->text(), QString("未选"));
        QCOMPARE(widget<QGroupBox>("Frame1")->title(), QString("选项"));
        QCOMPARE(widget<QPushButton>("Command1")->text(), QString("计算"));
        auto* combo = widget<QComboBox>("Combo1");
        QCOMPARE(combo->currentText(), QString("HRB335"));
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->itemText(2), QString("HRB400"));
        auto* report = widget<QPlainTextEdit>("Text20");
        QCOMPARE(report->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(report->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(report->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(report->font().families().value(0), QString("Noto Sans Mono CJK SC"));
        QCOMPARE(widget<QLineEdit>("Text1")->width(), 70);
    }

    void modelToWidgetsAfterClick() {
        click("Command1");
        auto* free = widget<QLineEdit>("Text4");
        QCOMPARE(free->text(), QString("结果mm\uE010"));
        QCOMPARE(free->palette().color(QPalette::Base), QColor(0, 255, 0));
        auto* decimal = widget<QLineEdit>("Text1");
        QCOMPARE(decimal->palette().color(QPalette::Active, QPalette::Text), QColor(255, 0, 0));
        QVERIFY(decimal->isReadOnly());
        auto* label = widget<QLabel>("Label1");
        QCOMPARE(label->text(), QString("新标题"));
        QCOMPARE(label->palette().color(QPalette::Active, QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(label->palette().color(QPalette::Window), QColor(255, 255, 0));
        QVERIFY(label->autoFillBackground());
        QCOMPARE(label->font().pointSize(), 14);
        QVERIFY(!widget<QCheckBox>("Check1")->isEnabled());
        QVERIFY(widget<QRadioButton>("Option2")->isChecked());
        QVERIFY(!widget<QRadioButton>("Option1")->isChecked());
        QVERIFY(widget<QWidget>("Picture1")->isHidden());
        QCOMPARE(widget<QWidget>("Picture2")->palette().color(QPalette::Window),
                 QColor(10, 20, 30));
        auto* combo = widget<QComboBox>("Combo1");
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(0), QString("C25"));
        QCOMPARE(combo->currentText(), QString("C30"));
        QCOMPARE(widget<QPushButton>("Command1")->text(), QString("再算"));
        QCOMPARE(widget<QGroupBox>("Frame1")->title(), QString("新选项"));
        auto* report = widget<QPlainTextEdit>("Text20");
        QCOMPARE(report->document()->blockCount(), 3);
        QCOMPARE(report->document()->findBlockByNumber(1).text(), QString("第二行"));
        // The handler moved the focus.
        QTRY_VERIFY(widget<QLineEdit>("Text2")->hasFocus());
        QCOMPARE(page->focus(), page->find("Text2"));
    }

    void labelKeepsFaceColourUnlessSet() {
        auto* label = widget<QLabel>("Label1");
        QVERIFY(!label->autoFillBackground());
        QCOMPARE(widget<QLineEdit>("Text4")->palette().color(QPalette::Base), QColor(Qt::white));
    }

    void typingReachesTheModel() {
        auto* free = widget<QLineEdit>("Text4");
        free->setFocus();
        QTest::keyClicks(free, "ab1");
        QCOMPARE(page->free.text(), std::string("ab1"));
        QTest::keyClick(free, Qt::Key_Backspace);
        QCOMPARE(page->free.text(), std::string("ab"));
        // The report box is the calculation's: read-only, nothing typed reaches it.
        auto* report = widget<QPlainTextEdit>("Text20");
        QVERIFY(report->isReadOnly());
        report->setFocus();
        QTest::keyClicks(report, "x");
        QTest::keyClick(report, Qt::Key_Return);
        QCOMPARE(page->report.text(), std::string());
    }

    // A key in a report box costs the same however long its text: the model takes a long
    // text once typing pauses or the page is used, not on every key.
    void keysInAHugeReportCostWhatTheyCostInAShortOne() {
        auto* report = widget<QPlainTextEdit>("Text20");
        report->setFocus();
        QTRY_VERIFY(report->hasFocus());
        auto perKey = [&](const QString& text) {
            report->setPlainText(text);
            report->moveCursor(QTextCursor::End);
            QElapsedTimer clock;
            clock.start();
            for (int i = 0; i < 20; ++i) QTest::keyClick(report, Qt::Key_A);
            return double(clock.nsecsElapsed()) / 20 / 1e6;
        };
        const double shortKey = perKey("x");
        const double hugeKey = perKey((QString(99, 'x') + '\n').repeated(40000)); // 4 M
        qInfo("a key: %.3f ms in a short report, %.3f ms in one of 4 million characters", shortKey,
              hugeKey);
        QVERIFY2(hugeKey < 4 * shortKey + 2, qPrintable(QString::number(hugeKey)));
        // A report is written by the calculation only: the keys changed nothing in the page.
        QVERIFY(report->isReadOnly());
        QVERIFY(page->report.text().find('a') == std::string::npos);
    }

    void optionsAndCheckBoxByClicks() {
        click("Option2");
        QVERIFY(page->second.checked());
        QVERIFY(!page->first.checked());
        QVERIFY(!widget<QRadioButton>("Option1")->isChecked());
        QVERIFY(widget<QWidget>("Picture1")->isHidden()); // its click reaction ran
        click("Option2");                                 // clicking the chosen one keeps it chosen
        QVERIFY(page->second.checked());
        QVERIFY(widget<QRadioButton>("Option2")->isChecked());
        click("Option1");
        QVERIFY(page->first.checked());
        QVERIFY(!widget<QRadioButton>("Option2")->isChecked());
        QVERIFY(!widget<QWidget>("Picture1")->isHidden());

        click("Check1");
        QVERIFY(page->ticked.checked());
        QVERIFY(widget<QCheckBox>("Check1")->isChecked());
        click("Check1");
        QVERIFY(!page->ticked.checked());
        QVERIFY(!widget<QCheckBox>("Check1")->isChecked());
        QCOMPARE(page->focus(), page->find("Check1"));
    }

    void listChoiceAndEdit() {
        auto* combo = widget<QComboBox>("Combo1");
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down); // the next item, as chosen from the list
        QCOMPARE(page->steel.text(), std::string("HRB400"));
        QCOMPARE(widget<QLabel>("Label1")->text(), QString("选了HRB400"));
        QCOMPARE(page->focus(), page->find("Combo1"));
        // Typed text is pasted, without a click reaction.
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), "X9");
        QCOMPARE(page->steel.text(), std::string("X9"));
        QCOMPARE(widget<QLabel>("Label1")->text(), QString("选了HRB400"));
        // What was typed, not an item it begins: the pages compare list texts exactly.
        for (const char* typed : {"h", "HRB3"}) {
            combo->lineEdit()->selectAll();
            QTest::keyClicks(combo->lineEdit(), typed);
            QCOMPARE(page->steel.text(), std::string(typed));
            QCOMPARE(combo->currentText(), QString(typed));
        }
        // The drop-down still offers every item, and scrolls when they are many.
        combo->showPopup();
        QTRY_VERIFY(combo->view()->isVisible());
        QCOMPARE(combo->view()->model()->rowCount(), 3);
        QCOMPARE(combo->view()->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        combo->hidePopup();
        QCOMPARE(page->steel.text(), std::string("HRB3"));
    }

    void focusReachesTheModel() {
        QTest::mouseClick(widget<QLineEdit>("Text7"), Qt::LeftButton);
        QTRY_COMPARE(page->focus(), page->find("Text7"));
        widget<QWidget>("Text3")->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(page->focus(), page->find("Text3"));
        QVERIFY(page->messages().empty());
    }

    void keyRules_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("focus"); // where the focus is afterwards
        const QString paste(QChar(22));
        QTest::newRow("decimal letter") << "Text1"
                                        << ""
                                        << "a"
                                        << ""
                                        << "Text1";
        QTest::newRow("decimal minus") << "Text1"
                                       << ""
                                       << "-"
                                       << ""
                                       << "Text1";
        QTest::newRow("decimal number") << "Text1"
                                        << ""
                                        << "1.5"
                                        << "1.5"
                                        << "Text1";
        QTest::newRow("decimal backspace") << "Text1"
                                           << "12"
                                           << "\b"
                                           << "1"
                                           << "Text1";
        // Ctrl+V pastes into every field, whatever its filter, as Shift+Insert does.
        QTest::newRow("decimal paste") << "Text1"
                                       << "" << paste << "99"
                                       << "Text1";
        QTest::newRow("storey paste") << "Text2"
                                      << "" << paste << "99"
                                      << "Text2";
        // Full-width keys (an input method in full-width mode) type what they stand for.
        QTest::newRow("decimal full-width") << "Text1"
                                            << ""
                                            << "１．５"
                                            << "1.5"
                                            << "Text1";
        QTest::newRow("decimal ideographic stop") << "Text1"
                                                  << ""
                                                  << "1。5"
                                                  << "1.5"
                                                  << "Text1";
        QTest::newRow("decimal full-width minus") << "Text1"
                                                  << ""
                                                  << "－"
                                                  << ""
                                                  << "Text1";
        QTest::newRow("storey full-width") << "Text2"
                                           << ""
                                           << "２"
                                           << "2"
                                           << "Text2";
        QTest::newRow("terrain full-width") << "Text3"
                                            << ""
                                            << "ｂ"
                                            << "B"
                                            << "Text3";
        QTest::newRow("decimal enter") << "Text1"
                                       << "7"
                                       << "\r"
                                       << "7"
                                       << "Text2";
        QTest::newRow("storey 2") << "Text2"
                                  << ""
                                  << "2"
                                  << "2"
                                  << "Text2";
        QTest::newRow("storey 5") << "Text2"
                                  << ""
                                  << "5"
                                  << "1"
                                  << "Text2";
        QTest::newRow("storey 0") << "Text2"
                                  << ""
                                  << "0"
                                  << "1"
                                  << "Text2";
        QTest::newRow("storey letter") << "Text2"
                                       << ""
                                       << "x"
                                       << "1"
                                       << "Text2";
        QTest::newRow("storey backspace") << "Text2"
                                          << "2"
                                          << "\b"
                                          << "21"
                                          << "Text2";
        QTest::newRow("storey enter") << "Text2"
                                      << ""
                                      << "\r"
                                      << ""
                                      << "Text3";
        QTest::newRow("terrain b") << "Text3"
                                   << ""
                                   << "b"
                                   << "B"
                                   << "Text3";
        QTest::newRow("terrain B") << "Text3"
                                   << ""
                                   << "B"
                                   << ""
                                   << "Text3";
        QTest::newRow("terrain e") << "Text3"
                                   << ""
                                   << "e"
                                   << ""
                                   << "Text3";
        QTest::newRow("terrain backspace") << "Text3"
                                           << "C"
                                           << "\b"
                                           << "C"
                                           << "Text3";
        QTest::newRow("terrain enter") << "Text3"
                                       << "C"
                                       << "\r"
                                       << "C"
                                       << "Text3";
        QTest::newRow("free paste") << "Text4"
                                    << "" << paste << "99"
                                    << "Text4";
        QTest::newRow("free text") << "Text4"
                                   << ""
                                   << "a-.b"
                                   << "a-.b"
                                   << "Text4";
        QTest::newRow("free enter") << "Text4"
                                    << "x"
                                    << "\r"
                                    << "x"
                                    << "Text4";
        QTest::newRow("report box decimal") << "Text8"
                                            << ""
                                            << "1a.-"
                                            << ""
                                            << "Text8";
        QTest::newRow("report box enter") << "Text8"
                                          << "5"
                                          << "\r"
                                          << "5"
                                          << "Text20";
    }

    void keyRules() {
        QFETCH(QString, field);
        QFETCH(QString, initial);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        QFETCH(QString, focus);
        QApplication::clipboard()->setText("99");
        QWidget* w = widget<QWidget>(qPrintable(field));
        auto* line = qobject_cast<QLineEdit*>(w);
        auto* edit = qobject_cast<QPlainTextEdit*>(w);
        if (line) line->setText(initial); // as typed: the cursor stands at the end
        if (edit) {
            edit->setPlainText(initial);
            edit->moveCursor(QTextCursor::End);
        }
        w->setFocus();
        QTRY_VERIFY(w->hasFocus());
        typeKeys(w, keys);
        QCOMPARE(line ? line->text() : edit->toPlainText(), expected);
        QCOMPARE(QString::fromStdString(page->find(field.toStdString())->text()), expected);
        QTRY_VERIFY2(widget<QWidget>(qPrintable(focus))->hasFocus(), qPrintable(focus));
        QCOMPARE(page->focus(), page->find(focus.toStdString()));
    }

    // Text an input method commits in full-width mode passes the field's filter as its keys do.
    void inputMethodFullWidth() {
        auto* line = widget<QLineEdit>("Text1");
        line->setText("");
        line->setFocus();
        QTRY_VERIFY(line->hasFocus());
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUtf8("１５１．５ａ－"));
        QApplication::sendEvent(line, &commit);
        QCOMPARE(line->text(), QString("151.5"));
        QCOMPARE(page->find("Text1")->text(), std::string("151.5"));
    }

    void messagesAreModalBoxes() {
        auto* free = widget<QLineEdit>("Text4");
        // Focus on the button first, so that no leave check of a field syncs the page meanwhile.
        widget<QWidget>("Command2")->setFocus();
        QTRY_VERIFY(widget<QWidget>("Command2")->hasFocus());
        QTest::qWait(10);
        watch->expect(2, [free] { return free->text(); });
        click("Command2");
        QCOMPARE(watch->seen().size(), 2);
        const ModalWatch::Seen& critical = watch->seen()[0];
        QCOMPARE(critical.title, QString("提示标题"));
        QCOMPARE(critical.text, QString("注意看"));
        QCOMPARE(critical.icon, QMessageBox::Critical);
        QCOMPARE(critical.buttons, 1);
        QVERIFY(critical.modal);
        QCOMPARE(critical.parent, pageWindow);
        QCOMPARE(critical.probe, QString("算到一半")); // the page was synced before the box
        const ModalWatch::Seen& plain = watch->seen()[1];
        QCOMPARE(plain.title, QString("违反规范11.3.1"));
        QCOMPARE(plain.text, QString("截面不够"));
        QCOMPARE(plain.icon, QMessageBox::NoIcon);
        // The title says what the text leaves out: it is in the body too, and the box is wide
        // enough for the title bar to show it whole.
        QCOMPARE(critical.informative, QString("提示标题"));
        QCOMPARE(plain.informative, QString("违反规范11.3.1"));
        const QFontMetrics metrics(QApplication::font());
        for (const ModalWatch::Seen& s : watch->seen())
            QVERIFY2(s.width >= metrics.horizontalAdvance(s.title) + 100,
                     qPrintable(QString("%1: %2 px").arg(s.title).arg(s.width)));
        QCOMPARE(free->text(), QString("算完"));
    }

    void runThatCannotProceedLeavesThePage() {
        auto* free = widget<QLineEdit>("Text4");
        free->setText("原来");
        watch->expect(1, [free] { return free->text(); });
        click("Command3");
        QCOMPARE(watch->seen().size(), 1);
        QCOMPARE(watch->seen()[0].title, QString("计算中止"));
        QCOMPARE(watch->seen()[0].text, QString("无法继续计算"));
        QCOMPARE(watch->seen()[0].icon, QMessageBox::Critical);
        QCOMPARE(watch->seen()[0].probe, QString("原来"));
        QCOMPARE(free->text(), QString("原来"));
        QCOMPARE(page->free.text(), std::string("原来"));
    }

    void leaveCheckSetsText() {
        auto* field = widget<QLineEdit>("Text5");
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        field->selectAll();
        QTest::keyClicks(field, "abc");
        watch->expect(1);
        QTest::keyClick(field, Qt::Key_Tab);
        QTRY_COMPARE(watch->seen().size(), 1);
        QCOMPARE(watch->seen()[0].text, QString("警告,请输入一个数"));
        QCOMPARE(watch->seen()[0].title, QString("  !  !  !"));
        QCOMPARE(watch->seen()[0].informative, QString()); // marks only: not repeated
        QCOMPARE(watch->seen()[0].icon, QMessageBox::NoIcon);
        QTRY_COMPARE(field->text(), QString("200"));
        QCOMPARE(page->intSet.text(), std::string("200"));
        QTRY_VERIFY(widget<QLineEdit>("Text6")->hasFocus());
    }

    void leaveCheckPutsFocusBack() {
        auto* field = widget<QLineEdit>("Text6");
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        field->selectAll();
        QTest::keyClicks(field, "x");
        watch->expect(1);
        QTest::mouseClick(widget<QLineEdit>("Text7"), Qt::LeftButton);
        QTRY_COMPARE(watch->seen().size(), 1);
        QTRY_VERIFY(field->hasFocus());
        QCOMPARE(page->focus(), page->find("Text6"));
        QCOMPARE(field->text(), QString("x")); // the bad text stays
        QTest::qWait(50);                      // and no second box follows
        QCOMPARE(watch->seen().size(), 1);
    }

    void leaveCheckComesBeforeTheClick() {
        auto* field = widget<QLineEdit>("Text5");
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        field->selectAll();
        QTest::keyClicks(field, "1a");
        // Press and release at once: the check is still pending when the click arrives.
        watch->expect(1);
        click("Command1");
        QCOMPARE(watch->seen().size(), 1);
        QCOMPARE(watch->seen()[0].text, QString("警告,请输入一个数"));
        QCOMPARE(field->text(), QString("200"));
        // The click went to the message box; the calculation did not run.
        QCOMPARE(widget<QLineEdit>("Text4")->text(), QString(""));
        click("Command1");
        QCOMPARE(widget<QLineEdit>("Text4")->text(), QString("结果mm\uE010"));
    }

    void leaveCheckPassesNumbers() {
        auto* field = widget<QLineEdit>("Text5");
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        field->selectAll();
        QTest::keyClicks(field, "123");
        QTest::keyClick(field, Qt::Key_Tab);
        QTest::qWait(50);
        QCOMPARE(field->text(), QString("123"));
        QVERIFY(page->messages().empty());
    }

    void drawingsAndPanels() {
        auto* drawing = widget<QWidget>("Picture1");
        // The size the page gives, grown with the room the window has to spare.
        const double scale = pageWindow->view().drawingScale();
        QCOMPARE(drawing->size(), QSize(qRound(120 * scale), qRound(100 * scale)));
        auto* panel = widget<QWidget>("Picture2");
        QVERIFY(panel->autoFillBackground());
        QCOMPARE(panel->palette().color(QPalette::Window), QColor(240, 240, 240));
        // The panel fills the cell it shares with the drawing.
        QCOMPARE(panel->geometry(), drawing->geometry());
        if (!QFile::exists(":/drawings/form1_above.svg")) QSKIP("drawing not there yet");
        panel->hide();
        const QImage shot = drawing->grab().toImage();
        QSet<QRgb> colours;
        for (int y = 0; y < shot.height(); y += 4)
            for (int x = 0; x < shot.width(); x += 4) colours.insert(shot.pixel(x, y));
        QVERIFY(colours.size() > 3);
    }

    void symbolFontDrawsPrivateUseSigns() {
        const QString cjk("Noto Sans CJK SC"), mono("Noto Sans Mono CJK SC"),
            signs("Daimo Symbols");
        QCOMPARE(familyPerCharacter(widget<QLineEdit>("Text4")->font(), "m\uE010"),
                 QStringList({cjk, signs}));
        QCOMPARE(familyPerCharacter(widget<QLabel>("Label1")->font(), "筋\uE001m\uE011"),
                 QStringList({cjk, signs, cjk, signs}));
        QCOMPARE(familyPerCharacter(widget<QPlainTextEdit>("Text20")->font(), "A\uE017×"),
                 QStringList({mono, signs, mono}));
    }
};

QTEST_MAIN(BindingTest)
#include "binding_test.moc"
