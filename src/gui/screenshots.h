#pragma once
// Pictures of every page for looking at the layout: each page is shown in the main window,
// its calculate button Command1 clicked with the defaults, and the window saved as DIR/<Form>.png
// (the whole page, scrolled part included, as DIR/<Form>_page.png).
#include <QString>

namespace daimo::gui {

class MainWindow;

// Number of pictures that could not be written.
int saveScreenshots(MainWindow& window, const QString& dir);

} // namespace daimo::gui
