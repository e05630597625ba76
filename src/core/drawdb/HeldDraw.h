#pragma once

#include "drawdb/DrawRecord.h"

namespace nm {

class DrawModel;

// One draw followed through every change of the database, by its number and
// by what it holds: a draw removed before it moves its number down, its own
// removal makes its neighbour (the draw that followed it, or else the new
// last one) the held draw, and after the file is read again it is found by
// its record (date and numbers; the date alone when no draw holds the
// record) wherever it now stands.
class HeldDraw {
public:
    // The draw held: 1-based, 0 for none.
    int draw() const { return m_draw; }
    // Holds draw k (none when there is no draw k).
    void hold(const DrawModel &model, int k);
    void release();

    // The database changed: draw k removed, changed or appended.
    void removed(const DrawModel &model, int k);
    void changed(const DrawModel &model, int k);
    void appended(const DrawModel &model, int k);
    // The file was read again: the same draw where it still is (the nearest
    // to its former number), else the draw that followed it, else the draw
    // of the same number or the last. True when the same draw was found, or
    // when none was held.
    bool reloaded(const DrawModel &model);

private:
    // The record kept of draw k and of the draw after it.
    void remember(const DrawModel &model);
    // The draw holding record (or else its date), nearest to draw near; 0
    // when none does.
    static int find(const DrawModel &model, const DrawRecord &record, int near);

    int m_draw = 0;
    DrawRecord m_record;
    DrawRecord m_following; // empty when the held draw is the last
    bool m_hasFollowing = false;
};

} // namespace nm
