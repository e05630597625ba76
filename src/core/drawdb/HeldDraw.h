#pragma once

namespace nm {

class DrawModel;

// One draw followed through every change of the database: a draw removed
// before it moves its number down, its own removal makes its neighbour (the
// draw that followed it, or else the new last one) the held draw, and after
// a reading of the file it is the draw holding the same stored record, or
// that record as another writer changed it, wherever it now stands
// (DrawModel::formerDraw). A draw is its stored record; a record is that
// draw changed only as RecordAlignment says: alike (of the k main numbers
// the draw holds, the record holds k-1 or more, or k-2 with the same bonus
// and weekday; fewer than 4 numbers: all of them) under the same date, or
// found by place between two draws already found; or all its numbers and
// bonus under another date. Any other record, even one of the same date or
// weekday sharing half its numbers, is another draw.
class HeldDraw {
public:
    // The draw held: 1-based, 0 for none.
    int draw() const { return m_draw; }
    // Holds draw k (none when there is no draw k).
    void hold(const DrawModel &model, int k);
    void release() { m_draw = 0; }

    // The database changed: draw k removed.
    void removed(const DrawModel &model, int k);
    // The file was read again. Where the draw is gone, its neighbour is held
    // (the first draw after it that is still there, else the last before
    // it); when the draws read are another database's, the draw of the same
    // number or the last. Unknown: the draw could not be told apart among
    // the other writer's changes, and its neighbour is held as for one gone.
    enum class Reading { Same, Changed, Gone, Unknown };
    Reading reloaded(const DrawModel &model);

private:
    int m_draw = 0;
};

} // namespace nm
