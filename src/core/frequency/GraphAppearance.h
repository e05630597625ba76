#pragma once

#include "frequency/GraphColours.h"
#include "shell/GraphMenuState.h"
#include "shell/Settings.h"

#include <QObject>

#include <optional>

namespace nm {

// The look of the graphs, kept in one place: the check marks of the graph
// menu (stored in the settings), the style chosen in the main window's style
// list, and the colour scheme every bar graph paints with. The menu, the list
// and the graphs show it and follow its signals; nobody else keeps a copy.
class GraphAppearance final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GraphAppearance)
public:
    // The marks are read from and stored in these settings.
    explicit GraphAppearance(Settings settings, QObject *parent = nullptr);

    // The graph menu's check marks, as last read or stored.
    const GraphMenuState &marks() const { return m_marks; }
    // Reads the check marks from the settings.
    void loadMarks();
    // Stores the check marks (MnuHgight, MnuBlue, MnuRWC, MnuHC); false when
    // the store could not be written. They are the marks either way.
    bool setMarks(const GraphMenuState &marks);
    // "Highlight Current Draw".
    bool highlightCurrentDraw() const { return m_marks.MnuHgightChecked; }

    // Whether the main window's style list holds its entries; the graph
    // appearance commands do nothing until it does.
    bool stylesListed() const { return m_stylesListed; }
    void setStylesListed(bool listed) { m_stylesListed = listed; }
    // The style selected in the style list, none while nothing is selected.
    std::optional<GraphStyle> style() const { return m_style; }
    // A graph appearance command asks for a style; the style list selects
    // and applies it (styleRequested).
    void requestStyle(GraphStyle style);
    // The style list's selection changed.
    void setStyle(std::optional<GraphStyle> style);
    // Two colour bands: "Cold and Hot" selected in the list or checked in the menu.
    bool twoBands() const;

    // The colour scheme; all 0 until first set.
    const GraphColours &scheme() const;
    void setScheme(const GraphColours &scheme);
    // The scheme of a style: blue, or the three colours.
    static GraphColours schemeOf(GraphStyle style);

Q_SIGNALS:
    void marksChanged();
    void highlightChanged(bool on);
    void styleRequested(nm::GraphStyle style);

private:
    Settings m_settings;
    GraphMenuState m_marks;
    bool m_stylesListed = false;
    std::optional<GraphStyle> m_style;
};

} // namespace nm
