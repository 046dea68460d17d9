#pragma once
// The application style: the platform's own (Fusion here), with its standard icons kept.
//
// Every page window makes the icons of its window menu and title buttons, and the style loads
// and converts those pictures again on every call; nineteen windows at the first menu choice
// asked for them about a hundred times. This proxy answers each icon from the first answer.
#include <QHash>
#include <QIcon>
#include <QProxyStyle>

namespace daimo::gui {

class IconKeepingStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    mutable QHash<int, QIcon> icons_;
};

// Puts the application style under an IconKeepingStyle, once.
void keepStandardIcons();

} // namespace daimo::gui
