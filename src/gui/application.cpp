#include "gui/application.h"

#include "gui/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include <future>
#include <mutex>

static void initDaimoResources() {
    // Outside any namespace: the macro declares the resource initialiser.
    Q_INIT_RESOURCE(daimo_resources);
}

namespace daimo::gui {

namespace {
struct Pictures {
    std::once_flag started;
    std::shared_future<QImage> icon, background;
};

Pictures& pictures() {
    static Pictures p;
    return p;
}

std::shared_future<QImage> decode(const char* file) {
    return std::async(std::launch::async, [file] { return QImage(QString(file)); }).share();
}
} // namespace

void initResources() {
    initDaimoResources();
}

void startLoadingPictures() {
    Pictures& p = pictures();
    std::call_once(p.started, [&p] {
        p.icon = decode(":/icon.png");
        p.background = decode(":/background.png");
    });
}

QImage iconPicture() {
    startLoadingPictures();
    return pictures().icon.get();
}

QImage backgroundPicture() {
    startLoadingPictures();
    return pictures().background.get();
}

void loadFonts() {
    // A missing font file only loses the signs; the program still runs.
    QFontDatabase::addApplicationFont(symbolFontResource);
    QApplication::setFont(normalFont());
}

bool loadTranslations() {
    // The program speaks Chinese whatever the desktop's language.
    static const bool loaded = [] {
        auto* translator = new QTranslator(qApp);
        if (translator->load(QLocale(QLocale::Chinese, QLocale::China), "qtbase", "_",
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            return QCoreApplication::installTranslator(translator);
        delete translator;
        return false;
    }();
    return loaded;
}

QFont reportFont() {
    QFont font;
    font.setFamilies({"Noto Sans Mono CJK SC", symbolFamily});
    font.setPointSize(normalPointSize);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

} // namespace daimo::gui
