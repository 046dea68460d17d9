#pragma once
// Pictures of every page for looking at the layout: each page is shown in the main window at
// the given size, its calculate button Command1 clicked with the defaults, and the window saved
// as DIR/<Form>.png (the whole page, scrolled part included, as DIR/<Form>_page.png). A line per
// page on stdout gives the page's least size beside the area it is shown in.
#include <QSize>
#include <QString>

namespace daimo::gui {

class MainWindow;

// Number of pictures that could not be written. An invalid size keeps the window's own.
int saveScreenshots(MainWindow& window, const QString& dir, QSize size = QSize());

} // namespace daimo::gui
