/*
 * Keeps one held draw number pointing at the same draw as the model changes. hold() limits it to
 * an existing draw, removed() shifts it down, and reloaded() follows it through
 * DrawModel::formerDraw, falling back to a surviving neighbour.
 */
#include "drawdb/HeldDraw.h"

#include "drawdb/DrawModel.h"

#include <algorithm>

namespace nm {

void HeldDraw::hold(const DrawModel &model, int k)
{
    // Out of range, including any k on an empty model, holds none.
    m_draw = k >= 1 && k <= model.count() ? k : 0;
}

void HeldDraw::removed(const DrawModel &model, int k)
{
    if (m_draw == 0 || k > m_draw)
        return;
    if (k < m_draw)
        --m_draw;
    else
        m_draw = std::min(m_draw, model.count()); // the draw that followed, or the new last
}

HeldDraw::Reading HeldDraw::reloaded(const DrawModel &model)
{
    if (m_draw == 0)
        return Reading::Same;
    const DrawModel::Whereabouts now = model.formerDraw(m_draw);
    if (now.draw > 0) {
        m_draw = now.draw;
        return now.changed ? Reading::Changed : Reading::Same;
    }
    if (now.draw < 0) {
        hold(model, std::min(m_draw, model.count()));
        return Reading::Gone;
    }
    // Gone: the first draw after it still there, else the last before it.
    const Reading lost = now.unknown ? Reading::Unknown : Reading::Gone;
    const int former = model.formerCount();
    // Walks the draws as numbered before the reading. For example, with former draw 5 gone and
    // former 6 now at 5, the held draw becomes 5.
    for (int k = m_draw + 1; k <= former; ++k) {
        if (const int at = model.formerDraw(k).draw; at > 0) {
            m_draw = at;
            return lost;
        }
    }
    for (int k = m_draw - 1; k >= 1; --k) {
        if (const int at = model.formerDraw(k).draw; at > 0) {
            m_draw = at;
            return lost;
        }
    }
    // No former neighbour survived: the first draw, or none when the model is empty.
    m_draw = model.count() > 0 ? 1 : 0;
    return lost;
}

} // namespace nm
