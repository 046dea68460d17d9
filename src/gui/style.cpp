#include "gui/style.h"

#include <QApplication>
#include <QStyleFactory>
#include <QWidget>

namespace daimo::gui {

QIcon IconKeepingStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                     const QWidget* widget) const {
    // An option may ask for a particular state or size; those are not kept.
    if (option) return QProxyStyle::standardIcon(icon, option, widget);
    const bool rightToLeft = widget ? widget->isRightToLeft() : QApplication::isRightToLeft();
    const int key = int(icon) * 2 + (rightToLeft ? 1 : 0);
    auto it = icons_.constFind(key);
    if (it != icons_.constEnd()) return *it;
    const QIcon made = QProxyStyle::standardIcon(icon, nullptr, widget);
    icons_.insert(key, made);
    return made;
}

void keepStandardIcons() {
    QStyle* current = QApplication::style();
    if (dynamic_cast<IconKeepingStyle*>(current)) return;
    // A fresh instance of the same style underneath: the application owns the current one.
    if (QStyle* base = QStyleFactory::create(current->name()))
        QApplication::setStyle(new IconKeepingStyle(base));
}

} // namespace daimo::gui
