/*
 * A child widget covering a window rectangle given in twips or pixels; its own children are placed
 * by window coordinates. Each twips rectangle is converted and then shifted back by the region's
 * position.
 */
#include "ui/widgets/PanelRegion.h"

#include "ui/widgets/Twips.h"

namespace nm {

PanelRegion::PanelRegion(const QString &name, QWidget *window, double left, double top, double width, double height)
    : PanelRegion(name, window, twipsRect(window, left, top, width, height))
{
}

PanelRegion::PanelRegion(const QString &name, QWidget *window, const QRect &geometry) : QWidget(window)
{
    setObjectName(name);
    setGeometry(geometry);
}

void PanelRegion::place(QWidget *widget, double left, double top, double width, double height) const
{
    placeTwipsInRegion(this, widget, left, top, width, height);
}

void placeTwipsInRegion(const QWidget *region, QWidget *widget, double left, double top, double width, double height)
{
    // For a region at pixel (100, 40), a twips rectangle that converts to (130, 60) becomes local
    // geometry (30, 20), the same spot on the window.
    widget->setGeometry(twipsRect(region, left, top, width, height).translated(-region->pos()));
}

} // namespace nm
