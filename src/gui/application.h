#pragma once
// Start-up of the Qt side: resources, the symbol font and the application font.
#include <QFont>
#include <QImage>

namespace daimo::gui {

// Registers the compiled-in resources (the library is static, so once by hand).
void initResources();

// Starts decoding the main window's pictures (icon, background) on worker threads, so they are
// ready by the time the window is made and painted; the functions below wait for them.
// Needs the resources registered; calling it again does nothing.
void startLoadingPictures();
QImage iconPicture();
QImage backgroundPicture();

// Loads the symbol font and makes {CJK font, symbol font} the application font at 9 pt, so the
// private-use signs (mm², the ribbed-bar sign ...) show in every label and field.
void loadFonts();

// Installs Qt's own Simplified Chinese texts (dialog buttons, file and print dialogs, the line
// edits' context menu) from the system's Qt translations; false when they are not installed.
bool loadTranslations();

// Font of the report boxes: a fixed-pitch CJK face with the symbol font behind it.
QFont reportFont();

} // namespace daimo::gui
