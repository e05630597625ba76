#pragma once

#include "ui/drawdb/MainWindow.h"

namespace nm {

// Places a widget of the main window's panels at a position and size in twips.
inline void placeTwips(const MainWindow *window, QWidget *widget, double left, double top, double width, double height)
{
    widget->setGeometry(window->twipsRect(left, top, width, height));
}

} // namespace nm
