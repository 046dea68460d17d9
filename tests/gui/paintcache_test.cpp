// Group boxes and scroll bars that paint from a cached picture look exactly like the Qt widgets
// they stand for, in every state the pages put them in, and draw anew when that state changes.
#include "support.h"

#include "gui/paintcache.h"

#include <QGroupBox>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <functional>

using daimo::gui::CachedGroupBox;
using daimo::gui::CachedScrollBar;

namespace {

// A cached widget and its plain Qt twin side by side in one shown window, changed alike.
template <class CachedT, class PlainT> struct Twins {
    QWidget window;
    CachedT* cached;
    PlainT* plain;

    template <class... A> explicit Twins(A... args) {
        cached = new CachedT(args...);
        plain = new PlainT(args...);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(cached);
        layout->addWidget(plain);
        window.show();
    }

    void change(const std::function<void(QWidget*)>& f) {
        f(cached);
        f(plain);
    }

    // Both painted as the window paints them, through their paint events: the cached one twice,
    // once drawn in place and once from its picture. No channel of any pixel may differ by more
    // than tolerance.
    bool same(QString& why, int tolerance = 0) {
        QTest::qWait(1);
        const QImage plainLook = plain->grab().toImage();
        const QImage inPlace = cached->grab().toImage();
        const QImage fromPicture = cached->grab().toImage();
        return alike(inPlace, plainLook, tolerance, "drawn in place", why) &&
               alike(fromPicture, plainLook, tolerance, "from the picture", why);
    }

    static bool alike(const QImage& a, const QImage& b, int tolerance, const char* how,
                      QString& why) {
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
};

void setFore(QWidget* w, QPalette::ColorRole role, QColor c) {
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

} // namespace

class PaintCacheTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { initGuiTests(); }

    void groupBoxesLookLikeGroupBoxes() {
        // The frame's half-transparent edge, blended once more from the picture, may round one
        // level apart; the title is drawn in place and must match exactly.
        constexpr int frameRounding = 1;
        Twins<CachedGroupBox, QGroupBox> t(QString("选项"));
        t.change([](QWidget* w) { w->setMinimumSize(300, 180); });
        QString why;
        QVERIFY2(t.same(why, frameRounding), qPrintable(why));
        t.change([](QWidget* w) { static_cast<QGroupBox*>(w)->setTitle("人防荷载"); });
        QVERIFY2(t.same(why, frameRounding), qPrintable("title: " + why));
        t.change([](QWidget* w) { setFore(w, QPalette::Text, QColor(255, 0, 0)); });
        QVERIFY2(t.same(why, frameRounding), qPrintable("title colour: " + why));
        t.change([](QWidget* w) { w->setEnabled(false); });
        QVERIFY2(t.same(why, frameRounding), qPrintable("disabled: " + why));
        t.change([](QWidget* w) { w->setMinimumSize(420, 260); });
        QVERIFY2(t.same(why, frameRounding), qPrintable("size: " + why));
    }

    void scrollBarsLookLikeScrollBars_data() {
        QTest::addColumn<int>("orientation");
        QTest::newRow("vertical") << int(Qt::Vertical);
        QTest::newRow("horizontal") << int(Qt::Horizontal);
    }

    void scrollBarsLookLikeScrollBars() {
        QFETCH(int, orientation);
        Twins<CachedScrollBar, QScrollBar> t{static_cast<Qt::Orientation>(orientation)};
        t.change([orientation](QWidget* w) {
            auto* bar = static_cast<QScrollBar*>(w);
            bar->setRange(0, 100);
            bar->setPageStep(20);
            if (orientation == Qt::Vertical)
                bar->setFixedSize(16, 200);
            else
                bar->setFixedSize(200, 16);
        });
        QString why;
        QVERIFY2(t.same(why), qPrintable(why));
        t.change([](QWidget* w) { static_cast<QScrollBar*>(w)->setValue(60); });
        QVERIFY2(t.same(why), qPrintable("moved: " + why));
        t.change([](QWidget* w) { static_cast<QScrollBar*>(w)->setRange(0, 1000); });
        QVERIFY2(t.same(why), qPrintable("range: " + why));
        t.change([](QWidget* w) { w->setEnabled(false); });
        QVERIFY2(t.same(why), qPrintable("disabled: " + why));
    }
};

QTEST_MAIN(PaintCacheTest)
#include "paintcache_test.moc"
