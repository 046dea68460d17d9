// The picture-keeping style draws line edits, group boxes and scroll bars exactly as the style
// under it does, in every state the pages put them in, whether in place or from a kept picture,
// and draws anew when that state changes. Its standard icons are kept.
#include "support.h"

#include "gui/style.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyleFactory>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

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

// A widget under the picture style and its twin under the plain style, side by side in one
// shown window and changed alike.
template <class W> struct Twins {
    std::unique_ptr<QStyle> plainStyle{QStyleFactory::create(QApplication::style()->name())};
    std::unique_ptr<QStyle> keepingStyle{
        new PictureStyle(QStyleFactory::create(QApplication::style()->name()))};
    QWidget window;
    W* kept;
    W* plain;

    template <class... A> explicit Twins(A... args) {
        kept = new W(args...);
        plain = new W(args...);
        kept->setStyle(keepingStyle.get());
        plain->setStyle(plainStyle.get());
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

// A half-transparent frame edge blended once more from the picture may round one level apart;
// text and opaque parts must match exactly.
constexpr int edgeRounding = 1;

} // namespace

class StyleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { initGuiTests(); }

    void lineEditsLookAsUnderTheirStyle() {
        Twins<QLineEdit> t;
        t.change([](QLineEdit* e) {
            e->setFocusPolicy(Qt::NoFocus); // neither twin shows a cursor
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
