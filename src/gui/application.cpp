#include "gui/application.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

static void initDaimoResources() {
    // Outside any namespace: the macro declares the resource initialiser.
    Q_INIT_RESOURCE(daimo_resources);
}

namespace daimo::gui {

namespace {
const char* const symbolFamily = "Daimo Symbols";
constexpr int normalPointSize = 9;
} // namespace

void initResources() {
    initDaimoResources();
}

void loadFonts() {
    // A missing font file only loses the signs; the program still runs.
    QFontDatabase::addApplicationFont(":/fonts/DaimoSymbols.ttf");
    QFont font;
    font.setFamilies({"Noto Sans CJK SC", symbolFamily});
    font.setPointSize(normalPointSize);
    QApplication::setFont(font);
}

QFont reportFont() {
    QFont font;
    font.setFamilies({"Noto Sans Mono CJK SC", symbolFamily});
    font.setPointSize(normalPointSize);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

} // namespace daimo::gui
