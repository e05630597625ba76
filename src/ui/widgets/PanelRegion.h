#pragma once

#include <QWidget>

namespace nm {

// A rectangle of a window that holds widgets of one panel and nothing else:
// a plain container without text, focus or painting of its own, placed so
// that no other widget of the window lies under or over it. Its widgets are
// placed at their window positions in twips, so each sits where it would
// sit on the window itself.
class PanelRegion final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PanelRegion)
public:
    // A region of window at a rectangle given in twips.
    PanelRegion(const QString &name, QWidget *window, double left, double top, double width, double height);
    // A region of window at a rectangle given in pixels.
    PanelRegion(const QString &name, QWidget *window, const QRect &geometry);

    // Places a widget of the region at a window position given in twips.
    void place(QWidget *widget, double left, double top, double width, double height) const;
};

// Places widget, a child of region, at a position of region's parent given
// in twips: where it would sit on the parent itself.
void placeTwipsInRegion(const QWidget *region, QWidget *widget, double left, double top, double width, double height);

} // namespace nm
