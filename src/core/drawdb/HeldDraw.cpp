#include "drawdb/HeldDraw.h"

#include "drawdb/DrawModel.h"

#include <algorithm>

namespace nm {

void HeldDraw::release()
{
    m_draw = 0;
    m_record = DrawRecord();
    m_following = DrawRecord();
    m_hasFollowing = false;
}

void HeldDraw::hold(const DrawModel &model, int k)
{
    if (k < 1 || k > model.count()) {
        release();
        return;
    }
    m_draw = k;
    remember(model);
}

void HeldDraw::remember(const DrawModel &model)
{
    m_record = model.draw(m_draw);
    m_hasFollowing = m_draw < model.count();
    m_following = m_hasFollowing ? model.draw(m_draw + 1) : DrawRecord();
}

void HeldDraw::removed(const DrawModel &model, int k)
{
    if (m_draw == 0 || k > m_draw + 1)
        return;
    if (k < m_draw)
        --m_draw;
    else if (k == m_draw)
        m_draw = std::min(m_draw, model.count()); // the draw that followed, or the new last
    hold(model, m_draw);
}

void HeldDraw::changed(const DrawModel &model, int k)
{
    if (m_draw > 0 && (k == m_draw || k == m_draw + 1))
        remember(model);
}

void HeldDraw::appended(const DrawModel &model, int k)
{
    if (m_draw > 0 && k == m_draw + 1)
        remember(model);
}

int HeldDraw::find(const DrawModel &model, const DrawRecord &record, int near)
{
    // The same record, else (its numbers changed in memory and the change
    // dropped by the reading) the same date; the nearest one either way.
    const int n = model.count();
    near = std::clamp(near, 1, std::max(n, 1));
    const auto nearest = [&](auto matches) {
        for (int d = 0; d < n; ++d) {
            for (int k : {near - d, near + d}) {
                if (k >= 1 && k <= n && matches(model.draw(k)))
                    return k;
            }
        }
        return 0;
    };
    if (const int same = nearest([&](const DrawRecord &r) { return r == record; }); same > 0)
        return same;
    if (record.DrawDate.trimmed().isEmpty())
        return 0;
    return nearest([&](const DrawRecord &r) { return r.DrawDate == record.DrawDate; });
}

bool HeldDraw::reloaded(const DrawModel &model)
{
    if (m_draw == 0)
        return true;
    const int former = m_draw;
    if (const int same = find(model, m_record, former); same > 0) {
        hold(model, same);
        return true;
    }
    int neighbour = m_hasFollowing ? find(model, m_following, former + 1) : 0;
    if (neighbour == 0)
        neighbour = std::min(former, model.count());
    hold(model, neighbour);
    return false;
}

} // namespace nm
