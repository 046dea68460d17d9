// The picture-keeping style draws line edits, group boxes and scroll bars exactly as the style
// under it does, in every state the pages put them in, whether in place or from a kept picture,
// and draws anew when that state changes. Its standard icons are kept. Texts it keeps laid out
// look exactly as drawn anew: every caption of every page, and the texts of buttons. Whole
// pages painted onto their window's own image, where texts are copied from what was drawn
// over the same colour and frame tints are filled, look as under the plain style.
#include "support.h"

#include "app/menu.h"
#include "gui/style.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleFactory>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

using daimo::gui::PictureStyle;

namespace {

// No channel of any pixel more than tolerance apart; why says where not.
bool alike(const QImage& a, const QImage& b, int tolerance, const char* how, QString& why) {
    if (a.size() != b.size()) {
        why = QString("%1: %2x%3, plain %4x%5")
                  .arg(how)
                  .arg(a.width())
                  .arg(a.height())
                  .arg(b.width())
                  .arg(b.height());
        return false;
    }
    int worst = 0, count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            const int d =
                std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                          std::abs(p.blue() - q.blue()), std::abs(p.alpha() - q.alpha())});
            if (d > tolerance) ++count;
            worst = std::max(worst, d);
        }
    if (!count) return true;
    why = QString("%1: %2 pixels differ, by up to %3").arg(how).arg(count).arg(worst);
    return false;
}

// The application's style as it is, and under the picture style.
struct Styles {
    std::unique_ptr<QStyle> plain{QStyleFactory::create(QApplication::style()->name())};
    std::unique_ptr<QStyle> keeping{
        new PictureStyle(QStyleFactory::create(QApplication::style()->name()))};
};

// A widget under the picture style and its twin under the plain style, side by side in one
// shown window and changed alike.
template <class W> struct Twins {
    Styles styles;
    QWidget window;
    W* kept;
    W* plain;

    template <class... A> explicit Twins(A... args) {
        kept = new W(args...);
        plain = new W(args...);
        kept->setStyle(styles.keeping.get());
        plain->setStyle(styles.plain.get());
        // Neither shows a focus mark or cursor the other has not.
        kept->setFocusPolicy(Qt::NoFocus);
        plain->setFocusPolicy(Qt::NoFocus);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(kept);
        layout->addWidget(plain);
        window.show();
    }

    void change(const std::function<void(W*)>& f) {
        f(kept);
        f(plain);
    }

    // The kept one painted three times: in place, into its picture, from its picture.
    bool same(QString& why, int tolerance = 0) {
        QTest::qWait(1);
        const QImage look = plain->grab().toImage();
        const QImage inPlace = kept->grab().toImage();
        const QImage intoPicture = kept->grab().toImage();
        const QImage fromPicture = kept->grab().toImage();
        return alike(inPlace, look, tolerance, "drawn in place", why) &&
               alike(intoPicture, look, tolerance, "drawn into the picture", why) &&
               alike(fromPicture, look, tolerance, "from the picture", why);
    }
};

void setColour(QWidget* w, QPalette::ColorRole role, QColor c) {
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

// Sets style on w and everything inside it (a widget's style does not reach its children).
void restyle(QWidget* w, QStyle* style) {
    w->setStyle(style);
    for (QWidget* c : w->findChildren<QWidget*>()) c->setStyle(style);
}

// What the window system is shown: the window's own image, as painted.
QImage onScreen(QWidget& window) {
    return window.screen()->grabWindow(window.winId()).toImage();
}

// plain and kept, each with everything inside it under its style, shown and painted.
bool shownUnder(const Styles& styles, QWidget& plain, QWidget& kept) {
    restyle(&plain, styles.plain.get());
    restyle(&kept, styles.keeping.get());
    for (QWidget* w : {&plain, &kept}) {
        w->show();
        if (!QTest::qWaitForWindowExposed(w)) return false;
    }
    QTest::qWait(1);
    return true;
}

// Everything in window painted anew.
void repaintAll(QWidget& window) {
    window.update();
    for (QWidget* c : window.findChildren<QWidget*>()) c->update();
    QTest::qWait(1);
    QCoreApplication::processEvents();
}

// A parent that paints a gradient, so nothing under its children is one colour.
class Shaded : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QLinearGradient g(0, 0, width(), 0);
        g.setColorAt(0, Qt::white);
        g.setColorAt(1, QColor(90, 140, 200));
        p.fillRect(rect(), g);
    }
};

// A half-transparent frame edge may round one level apart (under the proxy even when drawn in
// place); text and opaque parts must match exactly.
constexpr int edgeRounding = 1;

} // namespace

class StyleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { initGuiTests(); }

    void lineEditsLookAsUnderTheirStyle() {
        Twins<QLineEdit> t;
        t.change([](QLineEdit* e) {
            e->setFixedWidth(70);
            e->setText("18");
        });
        QString why;
        QVERIFY2(t.same(why, edgeRounding), qPrintable(why));
        t.change([](QLineEdit* e) { setColour(e, QPalette::Base, QColor(192, 255, 192)); });
        QVERIFY2(t.same(why, edgeRounding), qPrintable("result colour: " + why));
        t.change([](QLineEdit* e) { e->setReadOnly(true); });
        QVERIFY2(t.same(why, edgeRounding), qPrintable("locked: " + why));
        t.change([](QLineEdit* e) { e->setEnabled(false); });
        QVERIFY2(t.same(why, edgeRounding), qPrintable("disabled: " + why));
        t.change([](QLineEdit* e) {
            e->setEnabled(true);
            e->setFixedWidth(120);
        });
        QVERIFY2(t.same(why, edgeRounding), qPrintable("wider: " + why));
    }

    void groupBoxesLookAsUnderTheirStyle() {
        Twins<QGroupBox> t(QString("选项"));
        t.change([](QGroupBox* g) { g->setMinimumSize(300, 180); });
        QString why;
        QVERIFY2(t.same(why, edgeRounding), qPrintable(why));
        t.change([](QGroupBox* g) { g->setTitle("人防荷载"); });
        QVERIFY2(t.same(why, edgeRounding), qPrintable("title: " + why));
        t.change([](QGroupBox* g) { setColour(g, QPalette::Text, QColor(255, 0, 0)); });
        QVERIFY2(t.same(why, edgeRounding), qPrintable("title colour: " + why));
        t.change([](QGroupBox* g) { g->setTitle(""); });
        QVERIFY2(t.same(why, edgeRounding), qPrintable("no title: " + why));
        t.change([](QGroupBox* g) { g->setEnabled(false); });
        QVERIFY2(t.same(why, edgeRounding), qPrintable("disabled: " + why));
        t.change([](QGroupBox* g) { g->setMinimumSize(420, 260); });
        QVERIFY2(t.same(why, edgeRounding), qPrintable("size: " + why));
    }

    void scrollBarsLookAsUnderTheirStyle_data() {
        QTest::addColumn<int>("orientation");
        QTest::newRow("vertical") << int(Qt::Vertical);
        QTest::newRow("horizontal") << int(Qt::Horizontal);
    }

    void scrollBarsLookAsUnderTheirStyle() {
        QFETCH(int, orientation);
        Twins<QScrollBar> t{static_cast<Qt::Orientation>(orientation)};
        t.change([orientation](QScrollBar* bar) {
            bar->setRange(0, 100);
            bar->setPageStep(20);
            if (orientation == Qt::Vertical)
                bar->setFixedSize(16, 200);
            else
                bar->setFixedSize(200, 16);
        });
        QString why;
        QVERIFY2(t.same(why), qPrintable(why));
        t.change([](QScrollBar* bar) { bar->setValue(60); });
        QVERIFY2(t.same(why), qPrintable("moved: " + why));
        t.change([](QScrollBar* bar) { bar->setRange(0, 1000); });
        QVERIFY2(t.same(why), qPrintable("range: " + why));
        t.change([](QScrollBar* bar) { bar->setEnabled(false); });
        QVERIFY2(t.same(why), qPrintable("disabled: " + why));
    }

    void captionsLookAsUnderTheirStyle() {
        // Every caption text of every page, literal or label control.
        QStringList texts;
        std::function<void(const daimo::Node&)> walk = [&](const daimo::Node& n) {
            if (n.type == daimo::Node::Literal) texts << QString::fromStdString(n.literal);
            for (const daimo::Node& c : n.children) walk(c);
        };
        for (const daimo::PageInfo& info : daimo::pageTable()) {
            const auto page = daimo::createPage(info.form);
            walk(page->layout());
            for (const auto& c : page->controls())
                if (c->kind() == daimo::Kind::Label) texts << QString::fromStdString(c->caption());
        }
        texts.removeDuplicates();
        QVERIFY(texts.size() > 50);
        // Placed by hand, not by a layout: a resize then touches nothing but the two labels.
        const Styles styles;
        QWidget window;
        window.resize(900, 120);
        auto* kept = new QLabel(&window);
        auto* plain = new QLabel(&window);
        kept->setStyle(styles.keeping.get());
        plain->setStyle(styles.plain.get());
        for (QLabel* l : {kept, plain}) l->setTextFormat(Qt::PlainText);
        window.show();
        const QFont big = [] {
            QFont f = QApplication::font();
            f.setPointSize(14);
            return f;
        }();
        struct Look {
            const char* name;
            std::function<void(QLabel*)> set;
        };
        const std::vector<Look> looks = {
            {"plain", [](QLabel* l) { l->setPalette(QApplication::palette()); }},
            {"blue", [](QLabel* l) { setColour(l, QPalette::WindowText, QColor(0, 0, 255)); }},
            {"centred", [](QLabel* l) { l->setAlignment(Qt::AlignCenter); }},
            {"right", [](QLabel* l) { l->setAlignment(Qt::AlignRight | Qt::AlignBottom); }},
            {"big font", [big](QLabel* l) { l->setFont(big); }},
            {"too narrow", [](QLabel*) {}},
        };
        for (const Look& look : looks) {
            look.set(kept);
            look.set(plain);
            for (const QString& text : texts) {
                kept->setText(text);
                plain->setText(text);
                QSize size = plain->sizeHint() + QSize(6, 4);
                if (QByteArray(look.name) == "too narrow") size.setWidth(size.width() / 2);
                kept->setGeometry(QRect(QPoint(0, 0), size));
                plain->setGeometry(QRect(QPoint(0, 60), size));
                QString why;
                const QImage b = plain->grab().toImage();
                QVERIFY2(alike(kept->grab().toImage(), b, 0, look.name, why),
                         qPrintable(text + ": " + why));
                QVERIFY2(alike(kept->grab().toImage(), b, 0, "laid out before", why),
                         qPrintable(text + ": " + why));
            }
        }
    }

    void buttonTextsLookAsUnderTheirStyle() {
        QString why;
        {
            Twins<QPushButton> t(QString("计      算"));
            QVERIFY2(t.same(why, edgeRounding), qPrintable("push button: " + why));
            t.change([](QPushButton* b) { b->setMinimumSize(140, 40); });
            QVERIFY2(t.same(why, edgeRounding), qPrintable("larger push button: " + why));
        }
        {
            Twins<QRadioButton> t(QString("高于顶板"));
            t.change([](QRadioButton* b) {
                b->setAutoExclusive(false); // the twins share a parent
                b->setChecked(true);
            });
            QVERIFY2(t.same(why, edgeRounding), qPrintable("option: " + why));
        }
        {
            Twins<QCheckBox> t(QString("人防荷载"));
            QVERIFY2(t.same(why, edgeRounding), qPrintable("check box: " + why));
        }
    }

    void pagesOnScreenLookAsUnderTheirStyle() {
        const Styles styles;
        for (const daimo::PageInfo& info : daimo::pageTable()) {
            const auto plainPage = daimo::createPage(info.form);
            const auto keptPage = daimo::createPage(info.form);
            QWidget plain, kept;
            for (auto [window, page] :
                 {std::pair{&plain, plainPage.get()}, {&kept, keptPage.get()}}) {
                auto* layout = new QVBoxLayout(window);
                layout->setContentsMargins(0, 0, 0, 0);
                layout->addWidget(new daimo::gui::PageView(*page));
                for (QWidget* c : window->findChildren<QWidget*>()) c->setFocusPolicy(Qt::NoFocus);
                window->resize(777, 900);
            }
            QVERIFY(shownUnder(styles, plain, kept));
            const QImage look = onScreen(plain);
            for (const char* round : {"first paint", "second paint", "third paint"}) {
                QString why;
                QVERIFY2(alike(onScreen(kept), look, edgeRounding, round, why),
                         qPrintable(QString(info.form) + ": " + why));
                repaintAll(kept);
            }
        }
    }

    void captionsOverAShadedParentLookAsUnderTheirStyle() {
        const Styles styles;
        Shaded plain, kept;
        for (Shaded* w : {&plain, &kept}) {
            w->resize(300, 80);
            auto* label = new QLabel("混凝土强度等级为C", w);
            label->setGeometry(10, 10, 200, 30);
            auto* box = new QGroupBox("条件", w);
            box->setGeometry(10, 40, 280, 36);
        }
        QVERIFY(shownUnder(styles, plain, kept));
        // The caption exactly; the frame's half-transparent edge, kept as a picture and blended
        // over a gradient, may round two levels apart.
        const QRect caption(10, 10, 200, 30);
        for (int round = 0; round < 3; ++round) {
            QString why;
            const QImage a = onScreen(kept), b = onScreen(plain);
            QVERIFY2(alike(a.copy(caption), b.copy(caption), 0, "caption", why),
                     qPrintable(QString::number(round) + ": " + why));
            QVERIFY2(alike(a, b, 2, "frame", why), qPrintable(QString::number(round) + ": " + why));
            repaintAll(kept); // and the twin alike: a gradient repainted in part may round apart
            repaintAll(plain);
        }
    }

    void standardIconsAreKept() {
        PictureStyle style(QStyleFactory::create(QApplication::style()->name()));
        const QIcon first = style.standardIcon(QStyle::SP_TitleBarCloseButton);
        QVERIFY(!first.isNull());
        QCOMPARE(style.standardIcon(QStyle::SP_TitleBarCloseButton).cacheKey(), first.cacheKey());
        QVERIFY(style.standardIcon(QStyle::SP_TitleBarMinButton).cacheKey() != first.cacheKey());
    }
};

QTEST_MAIN(StyleTest)
#include "style_test.moc"
