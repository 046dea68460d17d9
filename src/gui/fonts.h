#pragma once
// The fonts of the program, shared with the build-time drawing renderer (Qt GUI only).
#include <QFont>
#include <QString>
#include <QStringList>

namespace daimo::gui {

inline constexpr char symbolFamily[] = "Daimo Symbols";
inline constexpr char symbolFontResource[] = ":/fonts/DaimoSymbols.ttf";
inline constexpr int normalPointSize = 9;

// {CJK font, symbol font} at 9 pt: the application font.
inline QFont normalFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Noto Sans CJK SC"), QString(symbolFamily)});
    font.setPointSize(normalPointSize);
    return font;
}

} // namespace daimo::gui
