/*
 * Keeps the graphs' appearance: menu marks read from the settings at construction, the selected
 * style, and the colour scheme. The scheme itself is not stored here; it is read and written
 * through graphColours and SetGraphColours.
 */
#include "frequency/GraphAppearance.h"

namespace nm {

GraphAppearance::GraphAppearance(Settings settings, QObject *parent)
    : QObject(parent), m_settings(settings), m_marks(loadGraphMenuState(m_settings))
{
    setObjectName(QStringLiteral("GraphAppearance"));
}

void GraphAppearance::loadMarks()
{
    // The old highlight mark is taken before it is overwritten, so highlightChanged fires only
    // when it flips. marksChanged fires on every load.
    const bool highlight = m_marks.MnuHgightChecked;
    m_marks = loadGraphMenuState(m_settings);
    Q_EMIT marksChanged();
    if (highlight != m_marks.MnuHgightChecked)
        Q_EMIT highlightChanged(m_marks.MnuHgightChecked);
}

bool GraphAppearance::setMarks(const GraphMenuState &marks)
{
    const bool highlight = m_marks.MnuHgightChecked;
    const bool stored = saveGraphMenuState(marks, m_settings);
    // The new marks are kept even when storing them failed.
    m_marks = marks;
    Q_EMIT marksChanged();
    if (highlight != m_marks.MnuHgightChecked)
        Q_EMIT highlightChanged(m_marks.MnuHgightChecked);
    return stored;
}

void GraphAppearance::requestStyle(GraphStyle style)
{
    // Only emits: m_style changes when the style list answers through setStyle.
    Q_EMIT styleRequested(style);
}

void GraphAppearance::setStyle(std::optional<GraphStyle> style)
{
    m_style = style;
}

bool GraphAppearance::twoBands() const
{
    return m_style == GraphStyle::ColdAndHot || m_marks.MnuHCChecked;
}

const GraphColours &GraphAppearance::scheme() const
{
    return graphColours();
}

void GraphAppearance::setScheme(const GraphColours &scheme)
{
    SetGraphColours(scheme);
}

GraphColours GraphAppearance::schemeOf(GraphStyle style)
{
    return style == GraphStyle::StandardBlue ? kBlueScheme : kThreeColourScheme;
}

} // namespace nm
