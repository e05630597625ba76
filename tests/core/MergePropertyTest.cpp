// The merge checked against stories whose truth is known. From a seed, a
// story makes a base run of draws, each with its identity, then what this
// copy did to them (its draws carry the draw they stand for, as the model
// keeps them) and what another writer did to the file. Every outcome of the
// alignment and of the merge is checked against who each draw really is.
//
// Where the truth cannot be told from the bytes, the story is made so that
// it can, or any outcome that fits it is taken:
// - byte-identical draws (one typed twice) are one draw for the check: a
//   change of either may land on any copy, so the outcomes of their places
//   are compared as a set; the other writer moves them and adds copies, but
//   neither changes nor removes one of them;
// - a draw the other writer adds (a copy too) shares at most 3 of weekday,
//   bonus and numbers with any draw it removed, so no removed draw is "that
//   draw changed";
// - the other writer's change of a draw keeps its date and changes one or two
//   numbers (no number it shares with another draw of the date), keeps its
//   numbers and takes a date no other draw has, or is a correction at the
//   edge of the rule (a new date and one number changed, or two with the
//   bonus and weekday kept) of a draw that stands alone between its two
//   neighbours there, neither of them touched;
// - beyond the edge (two numbers changed with the bonus or the weekday, or
//   three), and for a realistic unrelated draw (6 of 49, the same date or a
//   week later) put in place of a draw removed, the other writer removed the
//   draw and added another: these are made unlike, by the rule, every draw
//   of the base, so that the truth is known; the false-pair rate of the same
//   draws left as they come is measured on its own;
// - in a stretch of changed draws too large to search, a draw may be Unknown
//   (never gone) or found.

#include "DrawFileBuilder.h"
#include "FileBytes.h"

#include "drawdb/DrawFile.h"
#include "drawdb/DrawModel.h"
#include "drawdb/MergeWords.h"
#include "drawdb/RecordMerge.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <map>
#include <numeric>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace nm;
using Kind = RecordAlignment::Kind;

namespace {

const char *const kDays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

// A draw as a story makes it; its record follows from these.
struct Draw {
    std::array<int, 6> main{};
    int bonus = 0;
    QDate date;

    std::array<int, 7> numbers() const { return {main[0], main[1], main[2], main[3], main[4], main[5], bonus}; }
    QByteArray bytes() const
    {
        DrawRecord r;
        for (int i = 0; i < 6; ++i)
            r.ball(i) = QStringLiteral("%1").arg(main[i], 2, 10, QChar(u'0'));
        r.BB = QStringLiteral("%1").arg(bonus, 2, 10, QChar(u'0'));
        r.DrawDay = QString::fromLatin1(kDays[date.dayOfWeek() - 1]);
        r.DrawDate = date.toString(QStringLiteral("dd/MM/yy"));
        return DrawFile::encodeRecord(r);
    }
};

int sharedNumbers(const Draw &a, const Draw &b)
{
    int n = 0;
    for (int x : a.main)
        n += static_cast<int>(std::count(b.main.begin(), b.main.end(), x));
    return n;
}

// What makes two draws alike besides the date: the weekday, the bonus and
// each main number.
int sharedBesidesDate(const Draw &a, const Draw &b)
{
    return (a.date.dayOfWeek() == b.date.dayOfWeek() ? 1 : 0) + (a.bonus == b.bonus ? 1 : 0) + sharedNumbers(a, b);
}

// A record as the messages name it (every record of a story has its own).
std::string show(QByteArrayView record)
{
    return describeDraw(DrawFile::decodeRecord(record.toByteArray(), 0)).toStdString();
}

// A draw in a run, with its identity: a draw of the base is its index there;
// a draw added (by either writer, or a copy) has an id past them.
struct Entry {
    int id;
    Draw draw;
};

struct Story {
    std::vector<Draw> base;
    std::vector<Entry> ours;   // this copy's draws: base ids kept (changed or not), draws added here
    std::vector<Entry> theirs; // the file as the other writer left it
    std::set<int> pastSearch;  // base ids of a stretch the other writer changed too much to search
    // Per draw the other writer removed and an unrelated draw it added in its
    // place (or beside it): the two ids.
    std::vector<std::pair<int, int>> unrelated;

    int baseCount() const { return static_cast<int>(base.size()); }
    // The ids of ours and theirs in order, each draw changed from the base marked '.
    std::string outline() const
    {
        const auto line = [&](const std::vector<Entry> &entries) {
            std::string out;
            for (const Entry &e : entries) {
                const bool changed = e.id < baseCount() && e.draw.bytes() != base[e.id].bytes();
                out += ' ' + std::to_string(e.id) + (changed ? "'" : "");
            }
            return out;
        };
        return "base of " + std::to_string(baseCount()) + "; ours" + line(ours) + "; theirs" + line(theirs);
    }
    RecordRun baseRun() const
    {
        std::vector<Entry> entries;
        for (int i = 0; i < baseCount(); ++i)
            entries.push_back({i, base[i]});
        return runOf(entries, false);
    }
    // As the model holds them: each draw with the draw of the base it stands for.
    RecordRun oursRun() const { return runOf(ours, true); }
    RecordRun theirsRun() const { return runOf(theirs, false); }

private:
    RecordRun runOf(const std::vector<Entry> &entries, bool withOrigin) const
    {
        QByteArray bytes;
        QVector<qint32> positions;
        QVector<qint32> origin;
        for (const Entry &e : entries) {
            positions.append(static_cast<qint32>(bytes.size() + 1));
            bytes.append(e.draw.bytes());
            if (withOrigin)
                origin.append(e.id < baseCount() ? e.id : -1);
        }
        return RecordRun{bytes, positions, origin};
    }
};

enum class Order : quint8 { Kept, ByDate, ByDateReversed, Any };

// How a story goes: its size and how often each thing happens.
struct Shape {
    const char *name;
    int seeds;
    int minDraws, maxDraws;
    double sameDate = 0.1;   // a draw dated as the one before it
    double lookAlike = 0.1;  // a draw that shares 4 or 5 numbers with the one before it
    double typedTwice = 0.0; // the base holds a copy of a draw
    double typedLate = 0.2;  // a draw of the base out of date order
    double hereChange = 0.15, hereRemove = 0.1;
    int hereAdds = 2;
    bool addsAtEnd = false; // draws added here only at the end (as append() adds them)
    double thereRemove = 0.1, thereChange = 0.15, thereHeavy = 0.1;
    int thereAdds = 2, thereMoves = 1, thereCopies = 0;
    Order order = Order::Kept;
    double bothAdd = 0.2; // a draw both writers add alike
    int copiesOfOne = 0;  // the base holds this many copies of one draw
    int block = 0;        // a middle stretch of this many draws all corrected there
    int hereInBlock = 0;  // draws of it removed here, as many changed here
    // A draw removed there with an unrelated draw added in its place (the
    // same date, or the same weekday a week later, 6 of 49 numbers); kept
    // even when alike by the rule only where the rate is measured.
    double unrelated = 0.05;
    bool unrelatedAsTheyCome = false;
};

// The rule a record is that draw changed by (besides its date, or its place):
// of the stored draw's 6 numbers the other holds 5 or more, or 4 with the
// same bonus and weekday. The test's own, as the README states it.
bool alikeByTheRule(const Draw &stored, const Draw &other)
{
    const int s = sharedNumbers(stored, other);
    return s >= 5 || (s == 4 && stored.bonus == other.bonus && stored.date.dayOfWeek() == other.date.dayOfWeek());
}

class Teller {
public:
    Teller(const Shape &shape, unsigned seed) : m_shape(shape), m_rng(seed) {}

    Story tell()
    {
        makeBase();
        m_story.ours.clear();
        for (int i = 0; i < m_story.baseCount(); ++i)
            m_story.ours.push_back({i, m_story.base[i]});
        m_story.theirs = m_story.ours;
        writeThere();
        writeHere();
        return m_story;
    }

private:
    const Shape &m_shape;
    std::mt19937 m_rng;
    Story m_story;
    int m_nextId = 0;
    std::set<std::array<int, 7>> m_numberSets; // every set of numbers and bonus given out
    std::set<QDate> m_dates;                   // every date given out past the base's
    std::set<int> m_copied;                    // ids of draws that have a byte-identical copy
    std::set<int> m_pinned;                    // base ids the other writer leaves as they are
    std::set<int> m_removedThere;
    std::optional<Entry> m_bothAdded; // the draw both writers add

    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(m_rng) < p; }

    // A new set of numbers no draw has; the weekday and date are the caller's.
    bool takeNumbers(Draw &d)
    {
        std::sort(d.main.begin(), d.main.end());
        return m_numberSets.insert(d.numbers()).second;
    }
    Draw randomNumbers(QDate date)
    {
        std::array<int, 49> all{};
        std::iota(all.begin(), all.end(), 1);
        std::shuffle(all.begin(), all.end(), m_rng);
        Draw d;
        std::copy_n(all.begin(), 6, d.main.begin());
        d.bonus = all[6];
        d.date = date;
        std::sort(d.main.begin(), d.main.end());
        return d;
    }
    // Replaces `count` main numbers with numbers the draw did not hold.
    void changeNumbers(Draw &d, int count)
    {
        const Draw was = d;
        std::array<int, 6> order{0, 1, 2, 3, 4, 5};
        std::shuffle(order.begin(), order.end(), m_rng);
        for (int k = 0; k < count; ++k) {
            int x = 0;
            do
                x = pick(1, 49);
            while (std::count(d.main.begin(), d.main.end(), x) || std::count(was.main.begin(), was.main.end(), x)
                   || x == d.bonus);
            d.main[order[static_cast<size_t>(k)]] = x;
        }
        std::sort(d.main.begin(), d.main.end());
    }
    // A date past every draw of the base that no draw has; weekday 0: any.
    QDate freshDate(int weekday)
    {
        for (;;) {
            QDate d = QDate(2040, 1, 1).addDays(pick(0, 20000));
            if (weekday)
                d = d.addDays((weekday - d.dayOfWeek() + 7) % 7);
            if (m_dates.insert(d).second)
                return d;
        }
    }
    int sameDateShare(const Draw &d, int except) const
    {
        int most = 0;
        for (int i = 0; i < m_story.baseCount(); ++i)
            if (i != except && m_story.base[i].date == d.date)
                most = std::max(most, sharedNumbers(d, m_story.base[i]));
        return most;
    }
    int newId() { return m_nextId++; }

    void makeBase()
    {
        const int n = pick(m_shape.minDraws, m_shape.maxDraws);
        QDate date(2001, 1, 3);
        for (int k = 0; k < n; ++k) {
            const bool sameDate = k > 0 && chance(m_shape.sameDate);
            if (k > 0 && !sameDate)
                date = date.addDays(k % 2 ? 3 : 4);
            const bool alike = k > 0 && !sameDate && chance(m_shape.lookAlike);
            Draw d;
            do {
                if (alike) {
                    d = m_story.base.back();
                    d.date = date;
                    changeNumbers(d, pick(1, 2));
                } else {
                    d = randomNumbers(date);
                }
            } while (sameDateShare(d, -1) > 2 || !takeNumbers(d));
            m_story.base.push_back(d);
        }
        // Draws typed late stand out of date order.
        if (n > 2 && chance(m_shape.typedLate)) {
            const int from = pick(0, n - 2);
            const Draw d = m_story.base[from];
            m_story.base.erase(m_story.base.begin() + from);
            m_story.base.insert(m_story.base.begin() + pick(from + 1, n - 1), d);
        }
        // A draw typed twice, or many times.
        const int copies = m_shape.copiesOfOne + (n > 0 && chance(m_shape.typedTwice) ? 1 : 0);
        if (n > 0 && copies > 0) {
            const Draw d = m_story.base[pick(0, n - 1)];
            const int at = pick(0, n);
            for (int c = 0; c < copies; ++c)
                m_story.base.insert(m_story.base.begin() + at, d);
        }
        m_nextId = m_story.baseCount();
        for (int i = 0; i < m_story.baseCount(); ++i)
            for (int j = 0; j < m_story.baseCount(); ++j)
                if (i != j && m_story.base[i].numbers() == m_story.base[j].numbers())
                    m_copied.insert(i);
    }

    // A draw added there, unlike every draw removed there.
    Draw newDrawThere()
    {
        for (;;) {
            Draw d = randomNumbers(freshDate(0));
            bool unlike = true;
            for (int r : m_removedThere)
                unlike = unlike && sharedBesidesDate(d, m_story.base[r]) <= 3;
            if (unlike && takeNumbers(d))
                return d;
        }
    }
    int placeThere(int id) const
    {
        for (size_t p = 0; p < m_story.theirs.size(); ++p)
            if (m_story.theirs[p].id == id)
                return static_cast<int>(p);
        return -1;
    }
    bool untouchedThere(int id) const
    {
        const int p = placeThere(id);
        return id < m_story.baseCount() && p >= 0 && !m_copied.count(id) && !m_pinned.count(id)
               && m_story.theirs[p].draw.numbers() == m_story.base[id].numbers()
               && m_story.theirs[p].draw.date == m_story.base[id].date;
    }
    // A correction at the edge of the rule, under a new date: one number
    // changed with another weekday or another bonus, or two numbers with the
    // bonus and weekday kept; still that draw.
    void correctHeavily(Draw &d) { d = atTheEdge(d, pick(0, 2)); }
    // Past the edge: two numbers changed with another bonus or another
    // weekday, or three with both kept; another draw.
    Draw pastTheEdge(const Draw &d) { return atTheEdge(d, pick(3, 5)); }
    Draw atTheEdge(const Draw &d, int kind)
    {
        const int weekday = d.date.dayOfWeek();
        const bool otherDay = kind == 0 || kind == 4;
        const bool otherBonus = kind == 1 || kind == 3;
        const int numbers = kind <= 1 ? 1 : kind <= 4 ? 2 : 3;
        do {
            Draw c = d;
            c.date = freshDate(otherDay ? weekday % 7 + 1 : weekday);
            changeNumbers(c, numbers);
            if (otherBonus)
                c.bonus = c.bonus % 49 + 1;
            if (std::count(c.main.begin(), c.main.end(), c.bonus) == 0 && takeNumbers(c))
                return c;
        } while (true);
    }
    // An unrelated draw of the same date as d, or of its weekday a week
    // later; unlike every draw of the base unless the shape keeps them as
    // they come. None when no such draw is found.
    std::optional<Draw> unrelatedTo(const Draw &d)
    {
        for (int tries = 0; tries < 100; ++tries) {
            Draw u = randomNumbers(chance(0.5) ? d.date : d.date.addDays(7));
            bool unlike = true;
            for (const Draw &b : m_story.base)
                unlike = unlike && (m_shape.unrelatedAsTheyCome || !alikeByTheRule(b, u));
            if (unlike && takeNumbers(u))
                return u;
        }
        return std::nullopt;
    }

    void writeThere()
    {
        std::vector<Entry> &t = m_story.theirs;
        const int n = m_story.baseCount();
        for (size_t p = t.size(); p-- > 0;) {
            if (!m_copied.count(t[p].id) && chance(m_shape.thereRemove)) {
                m_removedThere.insert(t[p].id);
                t.erase(t.begin() + static_cast<std::ptrdiff_t>(p));
            }
        }
        // Copies only of a draw unlike every draw removed, for the same reason as an add.
        for (int c = 0; c < m_shape.thereCopies && !t.empty(); ++c) {
            const Entry e = t[pick(0, static_cast<int>(t.size()) - 1)];
            bool unlike = e.id < n;
            for (int r : m_removedThere)
                unlike = unlike && sharedBesidesDate(e.draw, m_story.base[r]) <= 3;
            if (!unlike)
                continue;
            const int copy = newId();
            m_copied.insert(e.id);
            m_copied.insert(copy);
            t.insert(t.begin() + pick(0, static_cast<int>(t.size())), Entry{copy, e.draw});
        }
        for (int a = 0; a < m_shape.thereAdds; ++a) {
            const int at = chance(0.5) ? static_cast<int>(t.size()) : pick(0, static_cast<int>(t.size()));
            t.insert(t.begin() + at, Entry{newId(), newDrawThere()});
        }
        if (chance(m_shape.bothAdd)) {
            m_bothAdded = Entry{newId(), newDrawThere()};
            t.insert(t.begin() + pick(0, static_cast<int>(t.size())), *m_bothAdded);
        }
        for (int mv = 0; mv < m_shape.thereMoves && t.size() > 1; ++mv) {
            const int from = pick(0, static_cast<int>(t.size()) - 1);
            const Entry e = t[from];
            t.erase(t.begin() + from);
            t.insert(t.begin() + pick(0, static_cast<int>(t.size())), e);
        }
        Order order = m_shape.order;
        if (order == Order::Any)
            order = static_cast<Order>(pick(0, 2));
        if (order == Order::ByDate)
            std::stable_sort(t.begin(), t.end(),
                             [](const Entry &a, const Entry &b) { return a.draw.date < b.draw.date; });
        if (order == Order::ByDateReversed)
            std::stable_sort(t.begin(), t.end(),
                             [](const Entry &a, const Entry &b) { return a.draw.date > b.draw.date; });

        // A stretch past the search: every draw of it corrected.
        const int blockStart = (n - m_shape.block) / 2;
        for (int x = blockStart; x < blockStart + m_shape.block; ++x) {
            m_story.pastSearch.insert(x);
            if (placeThere(x) < 0)
                continue;
            correctHeavily(t[placeThere(x)].draw);
            m_pinned.insert(x);
        }
        // Heavy corrections of draws alone between their two neighbours.
        for (int x = 1; x + 1 < n; ++x) {
            if (!chance(m_shape.thereHeavy) || !untouchedThere(x - 1) || !untouchedThere(x) || !untouchedThere(x + 1))
                continue;
            const int p = placeThere(x);
            const int before = placeThere(x - 1);
            const int after = placeThere(x + 1);
            if (!((before == p - 1 && after == p + 1) || (before == p + 1 && after == p - 1)))
                continue;
            if (chance(0.5)) {
                correctHeavily(t[p].draw);
            } else {
                m_removedThere.insert(x);
                t[p] = Entry{newId(), pastTheEdge(m_story.base[x])};
            }
            m_pinned.insert({x - 1, x, x + 1});
        }
        // Unrelated draws: one removed, another added in its place or after
        // the draw that followed it.
        for (int x = 0; x < n; ++x) {
            if (!untouchedThere(x) || !chance(m_shape.unrelated))
                continue;
            const std::optional<Draw> u = unrelatedTo(m_story.base[x]);
            if (!u)
                continue;
            const int p = placeThere(x);
            const int id = newId();
            m_removedThere.insert(x);
            m_pinned.insert(x);
            t.erase(t.begin() + p);
            const int at = std::min(static_cast<int>(t.size()), p + (chance(0.75) ? 0 : 1));
            t.insert(t.begin() + at, Entry{id, *u});
            m_story.unrelated.emplace_back(x, id);
        }
        // Light changes: a number or two under the same date, or another date.
        for (int x = 0; x < n; ++x) {
            if (!untouchedThere(x) || !chance(m_shape.thereChange))
                continue;
            Draw &d = t[placeThere(x)].draw;
            if (chance(0.25)) {
                d.date = freshDate(0);
            } else {
                Draw c;
                do {
                    c = d;
                    changeNumbers(c, pick(1, 2));
                } while (sameDateShare(c, x) > 2 || !takeNumbers(c));
                d = c;
            }
        }
    }
    void writeHere()
    {
        std::vector<Entry> &o = m_story.ours;
        const auto changeHere = [&](Entry &e) {
            const int p = placeThere(e.id);
            const bool changedThere = p >= 0 && m_story.theirs[p].draw.bytes() != e.draw.bytes();
            if (changedThere && chance(0.3)) {
                e.draw = m_story.theirs[p].draw; // changed alike
                return;
            }
            Draw c;
            do {
                c = e.draw;
                if (chance(0.3))
                    correctHeavily(c);
                else
                    changeNumbers(c, 1);
            } while (!takeNumbers(c));
            e.draw = c;
        };
        // Some of the stretch past the search removed here, as many changed.
        std::vector<int> block(m_story.pastSearch.begin(), m_story.pastSearch.end());
        std::shuffle(block.begin(), block.end(), m_rng);
        std::set<int> removeHere(
            block.begin(), block.begin() + std::min<size_t>(block.size(), static_cast<size_t>(m_shape.hereInBlock)));
        for (size_t k = static_cast<size_t>(m_shape.hereInBlock);
             k < std::min<size_t>(block.size(), 2 * static_cast<size_t>(m_shape.hereInBlock)); ++k)
            changeHere(o[block[k]]);
        for (size_t j = o.size(); j-- > 0;) {
            const int id = o[j].id;
            if (removeHere.count(id) || (!m_story.pastSearch.count(id) && chance(m_shape.hereRemove)))
                o.erase(o.begin() + static_cast<std::ptrdiff_t>(j));
            else if (!m_story.pastSearch.count(id) && chance(m_shape.hereChange))
                changeHere(o[j]);
        }
        for (int a = 0; a < m_shape.hereAdds; ++a) {
            Draw d;
            do
                d = randomNumbers(freshDate(0));
            while (!takeNumbers(d));
            const int at =
                m_shape.addsAtEnd || chance(0.5) ? static_cast<int>(o.size()) : pick(0, static_cast<int>(o.size()));
            o.insert(o.begin() + at, Entry{newId(), d});
        }
        if (m_bothAdded) {
            const int at = m_shape.addsAtEnd ? static_cast<int>(o.size()) : pick(0, static_cast<int>(o.size()));
            o.insert(o.begin() + at, *m_bothAdded);
        }
    }
};

const char *hereWord(MergeConflict::Here h)
{
    switch (h) {
    case MergeConflict::Here::Changed:
        return "changed";
    case MergeConflict::Here::Removed:
        return "removed";
    default:
        return "added";
    }
}

const char *thereWord(MergeConflict::There t)
{
    switch (t) {
    case MergeConflict::There::Changed:
        return "changed";
    case MergeConflict::There::Removed:
        return "removed";
    case MergeConflict::There::Unknown:
        return "unknown";
    default:
        return "added alike";
    }
}

std::string conflictText(int baseIndex, MergeConflict::Here h, MergeConflict::There t, const std::string &stored,
                         const std::string &ours, const std::string &theirs)
{
    return "draw " + std::to_string(baseIndex) + " " + stored + ": " + hereWord(h) + " here"
           + (ours.empty() ? "" : " to " + ours) + ", " + thereWord(t) + " there"
           + (theirs.empty() ? "" : " to " + theirs);
}

// --- A file emptied or replaced (the test's own rule) ---
// True when the other writer kept none of the draws read (one or more), or
// removed more than half and at least 10 of them, or more than 1,000.
bool replacedByTruth(const Story &s)
{
    const int n = s.baseRun().count();
    std::set<int> kept;
    for (const auto &d : s.theirs)
        if (d.id < n)
            kept.insert(d.id);
    const int removed = n - static_cast<int>(kept.size());
    return (n >= 1 && kept.empty()) || (2 * removed > n && removed >= 10) || removed > 1000;
}
// --- end of the file emptied or replaced ---

// Every outcome of the alignment and of the merge of the story, against its truth.
void checkStory(const Story &s, const RecordMerge &m)
{
    const RecordRun base = s.baseRun();
    const RecordRun ours = s.oursRun();
    const RecordRun theirs = s.theirsRun();
    const int n = base.count();
    ASSERT_TRUE(m.damage.isEmpty()) << m.damage.toStdString();

    std::vector<int> oursAt(static_cast<size_t>(n), -1);
    std::vector<int> theirsAt(static_cast<size_t>(n), -1);
    std::map<int, int> addedThereAt; // id -> place in theirs
    for (int j = 0; j < ours.count(); ++j)
        if (s.ours[j].id < n)
            oursAt[s.ours[j].id] = j;
    for (int p = 0; p < theirs.count(); ++p) {
        const int id = s.theirs[p].id;
        (id < n ? theirsAt[id] : addedThereAt[id]) = p;
    }
    const auto sameThere = [&](int i) {
        const int p = theirsAt[i];
        return p >= 0 && theirs.record(p) == base.record(i);
    };

    // --- A file emptied or replaced (the test's own rule) ---
    // Keeping none of the draws read, or far fewer than anyone removes by
    // hand, is no edit: the merge is refused and nothing else is made.
    if (replacedByTruth(s)) {
        EXPECT_TRUE(m.replaced) << "the other writer kept too few of " << n << " draws: refused";
        EXPECT_EQ(m.merged.count(), 0);
        EXPECT_TRUE(m.conflicts.isEmpty());
        return;
    }
    EXPECT_FALSE(m.replaced) << "kept " << m.keptCount << " of " << m.readCount;
    // --- end of the file emptied or replaced ---

    // The other writer's file: each draw found as it is there.
    const RecordAlignment there = RecordAlignment::of(base, theirs);
    std::set<int> targets;
    for (int i = 0; i < n; ++i) {
        const int p = theirsAt[i];
        const Kind k = there.kind(i);
        const int to = there.to(i);
        SCOPED_TRACE("base draw " + std::to_string(i) + " " + show(base.record(i)));
        if (p < 0) {
            EXPECT_TRUE(k == Kind::Gone || (k == Kind::Unknown && s.pastSearch.count(i)))
                << "removed there: kind " << int(k) << " at " << to;
        } else if (sameThere(i)) {
            EXPECT_EQ(k, Kind::Same);
            EXPECT_TRUE(to >= 0 && theirs.record(to) == base.record(i)) << "found at " << to << " not " << p;
        } else if (s.pastSearch.count(i)) {
            EXPECT_TRUE(k == Kind::Unknown || (k == Kind::Changed && to == p))
                << "past the search: kind " << int(k) << " at " << to;
        } else {
            EXPECT_EQ(k, Kind::Changed) << "changed there to " << show(theirs.record(p));
            EXPECT_EQ(to, p);
        }
        if (to >= 0) {
            EXPECT_TRUE(targets.insert(to).second) << "two draws found at " << to;
            EXPECT_EQ(there.from(to), i);
        }
    }

    // The merged file: per record of theirs, what stands in its place. Copies
    // of one record are one draw: their outcomes are compared as a set.
    const auto outcome = [](const std::optional<QByteArrayView> &r) { return r ? show(*r) : std::string("(removed)"); };
    std::map<QByteArray, std::multiset<std::string>> expected, found;
    std::multiset<std::string> expectedAdds, foundAdds;
    int lastOrigin = -1;
    std::vector<char> standing(static_cast<size_t>(theirs.count()), 0);
    ASSERT_EQ(m.merged.origin.size(), m.merged.count());
    for (int q = 0; q < m.merged.count(); ++q) {
        const int p = m.merged.origin[q];
        if (p < 0) {
            foundAdds.insert(show(m.merged.record(q)));
            continue;
        }
        ASSERT_GT(p, lastOrigin) << "the other writer's draws out of their order";
        ASSERT_LT(p, theirs.count());
        lastOrigin = p;
        standing[p] = 1;
        found[theirs.record(p).toByteArray()].insert(show(m.merged.record(q)));
    }
    for (int p = 0; p < theirs.count(); ++p) {
        const int id = s.theirs[p].id;
        std::optional<QByteArrayView> r = theirs.record(p);
        if (id < n && sameThere(id))
            r = oursAt[id] < 0 ? std::nullopt : std::optional<QByteArrayView>(ours.record(oursAt[id]));
        expected[theirs.record(p).toByteArray()].insert(outcome(r));
        if (!standing[p])
            found[theirs.record(p).toByteArray()].insert(outcome(std::nullopt));
    }
    std::vector<char> addedAlike(static_cast<size_t>(ours.count()), 0);
    for (int j = 0; j < ours.count(); ++j) {
        const int id = s.ours[j].id;
        addedAlike[j] = id >= n && addedThereAt.count(id);
        if (id >= n && !addedAlike[j])
            expectedAdds.insert(show(ours.record(j)));
    }
    EXPECT_EQ(found, expected);
    EXPECT_EQ(foundAdds, expectedAdds);

    // The conflicts: where both touched a draw, or it could not be told apart.
    std::vector<std::string> expectedConflicts, foundConflicts;
    for (int i = 0; i < n; ++i) {
        const int j = oursAt[i];
        const int p = theirsAt[i];
        const bool changedHere = j >= 0 && ours.record(j) != base.record(i);
        if ((j >= 0 && !changedHere) || sameThere(i))
            continue;
        const MergeConflict::Here h = changedHere ? MergeConflict::Here::Changed : MergeConflict::Here::Removed;
        const std::string mine = changedHere ? show(ours.record(j)) : std::string();
        if (there.kind(i) == Kind::Unknown) {
            expectedConflicts.push_back(
                conflictText(i, h, MergeConflict::There::Unknown, show(base.record(i)), mine, {}));
        } else if (p < 0) {
            if (changedHere)
                expectedConflicts.push_back(
                    conflictText(i, h, MergeConflict::There::Removed, show(base.record(i)), mine, {}));
        } else if (!(changedHere && ours.record(j) == theirs.record(p))) {
            expectedConflicts.push_back(
                conflictText(i, h, MergeConflict::There::Changed, show(base.record(i)), mine, show(theirs.record(p))));
        }
    }
    for (int j = 0; j < ours.count(); ++j)
        if (addedAlike[j])
            expectedConflicts.push_back(conflictText(-1, MergeConflict::Here::Added, MergeConflict::There::AddedAlike,
                                                     show(ours.record(j)), {}, {}));
    for (const MergeConflict &c : m.conflicts) {
        const auto named = [](const DrawRecord &r) { return show(DrawFile::encodeRecord(r)); };
        foundConflicts.push_back(
            conflictText(c.baseIndex, c.here, c.there, named(c.stored),
                         c.here == MergeConflict::Here::Changed ? named(c.ours) : std::string(),
                         c.there == MergeConflict::There::Changed ? named(c.theirs) : std::string()));
        // The words say what the other writer did, and to what.
        const QString text = describeConflict(c);
        EXPECT_TRUE(text.contains(describeDraw(c.stored))) << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("was removed by another program")),
                  c.there == MergeConflict::There::Removed)
            << text.toStdString();
        if (c.there == MergeConflict::There::Changed) {
            EXPECT_TRUE(text.contains(QStringLiteral("to ") + describeDraw(c.theirs) + u';')) << text.toStdString();
        }
    }
    std::sort(expectedConflicts.begin(), expectedConflicts.end());
    std::sort(foundConflicts.begin(), foundConflicts.end());
    EXPECT_EQ(foundConflicts, expectedConflicts);

    // The mapping the held draws follow: each draw of ours to its own draw in
    // the merged file, -1 when the other writer removed it or it is unknown.
    ASSERT_EQ(m.follow.firstCount(), ours.count());
    std::set<int> followed;
    int anchorAt = -1; // where the last draw of the base before an add stands in merged
    for (int j = 0; j < ours.count(); ++j) {
        const int id = s.ours[j].id;
        const int q = m.follow.to(j);
        const Kind k = m.follow.kind(j);
        SCOPED_TRACE("draw held " + std::to_string(j) + " " + show(ours.record(j)));
        if (q >= 0) {
            ASSERT_LT(q, m.merged.count());
            EXPECT_TRUE(followed.insert(q).second) << "two draws held follow to " << q;
            EXPECT_EQ(k, m.merged.record(q) == ours.record(j) ? Kind::Same : Kind::Changed);
        }
        if (id >= n) {
            ASSERT_GE(q, 0);
            EXPECT_EQ(m.merged.record(q), ours.record(j));
            EXPECT_EQ(m.merged.origin[q] >= 0, bool(addedAlike[j]));
            if (!addedAlike[j] && anchorAt >= 0) {
                EXPECT_GT(q, anchorAt) << "an add stands before the draw it followed here";
            }
            continue;
        }
        const int p = theirsAt[id];
        if (there.kind(id) == Kind::Unknown) {
            EXPECT_EQ(q, -1);
            EXPECT_EQ(k, Kind::Unknown);
        } else if (p < 0) {
            EXPECT_EQ(q, -1);
            EXPECT_EQ(k, Kind::Gone);
        } else {
            ASSERT_GE(q, 0);
            const int at = m.merged.origin[q];
            ASSERT_GE(at, 0);
            // Its own draw (or a byte-identical copy of it) ...
            EXPECT_EQ(theirs.record(at), theirs.record(p));
            // ... changed here when the other writer left it as read.
            EXPECT_EQ(m.merged.record(q), sameThere(id) ? ours.record(j) : theirs.record(p));
        }
        anchorAt = q;
    }
}

struct Case {
    const Shape *shape;
    unsigned seed;
};

void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.shape->name << " seed " << c.seed;
}

const Shape kShapes[] = {
    {.name = "Edits", .seeds = 80, .minDraws = 0, .maxDraws = 30},
    {.name = "SortedByDate", .seeds = 30, .minDraws = 5, .maxDraws = 40, .order = Order::ByDate},
    {.name = "SortedByDateReversed", .seeds = 40, .minDraws = 5, .maxDraws = 40, .order = Order::ByDateReversed},
    {.name = "CopiesAndMoves", .seeds = 30, .minDraws = 3, .maxDraws = 30, .typedTwice = 0.5, .thereMoves = 4,
     .thereCopies = 2},
    {.name = "SharedDatesAndLookAlikes", .seeds = 30, .minDraws = 5, .maxDraws = 40, .sameDate = 0.4,
     .lookAlike = 0.5, .order = Order::Any},
    {.name = "HeavyCorrections", .seeds = 40, .minDraws = 5, .maxDraws = 40, .hereChange = 0.3, .thereRemove = 0.05,
     .thereChange = 0.1, .thereHeavy = 0.4, .thereAdds = 1, .thereMoves = 0, .order = Order::Any},
    // Draws removed there with an unrelated draw added in their place, and
    // corrections at the edge of the rule, beside draws changed here.
    {.name = "UnrelatedAndAtTheEdge", .seeds = 60, .minDraws = 5, .maxDraws = 40, .hereChange = 0.4,
     .thereRemove = 0.05, .thereChange = 0.1, .thereHeavy = 0.3, .thereAdds = 1, .thereMoves = 0,
     .order = Order::Any, .unrelated = 0.2},
    // Past each limit of the search: one date for 150 draws, 110 copies of
    // one draw, and a stretch of 1,001 draws all corrected amid 3,000.
    {.name = "OneDatePastItsBucket", .seeds = 3, .minDraws = 150, .maxDraws = 150, .sameDate = 1.0, .lookAlike = 0,
     .typedLate = 0, .thereRemove = 0.05, .thereChange = 0.9, .thereHeavy = 0, .thereMoves = 0},
    {.name = "CopiesPastTheirBucket", .seeds = 3, .minDraws = 40, .maxDraws = 40, .hereChange = 0.3,
     .thereAdds = 3, .copiesOfOne = 110},
    {.name = "StretchPastTheSearch", .seeds = 2, .minDraws = 3000, .maxDraws = 3000, .sameDate = 0.02,
     .lookAlike = 0.02, .typedLate = 0, .hereChange = 0.005, .hereRemove = 0.002, .thereRemove = 0.002,
     .thereChange = 0.003, .thereHeavy = 0, .thereAdds = 0, .thereMoves = 0, .block = 1001, .hereInBlock = 3},
};

std::vector<Case> allCases()
{
    std::vector<Case> out;
    for (const Shape &s : kShapes)
        for (int k = 1; k <= s.seeds; ++k)
            out.push_back({&s, static_cast<unsigned>(k)});
    return out;
}

class MergeProperty : public ::testing::TestWithParam<Case> {};

TEST_P(MergeProperty, EveryDrawEndsAsItsTruthSays)
{
    const Story s = Teller(*GetParam().shape, GetParam().seed).tell();
    checkStory(s, RecordMerge::of(s.baseRun(), s.oursRun(), s.theirsRun()));
    if (HasFailure())
        std::cout << "the story: " << s.outline() << '\n';
}

INSTANTIATE_TEST_SUITE_P(Stories, MergeProperty, ::testing::ValuesIn(allCases()), [](const auto &info) {
    return std::string(info.param.shape->name) + "_" + std::to_string(info.param.seed);
});

// The false-pair rate of the rule: realistic unrelated draws (6 of 49, the
// same date or the same weekday a week later), kept even where the rule
// calls them alike, put in place of a draw the other writer removed (or
// beside it); how often the search takes one for the draw removed.
TEST(UnrelatedDraws, AreTakenForTheDrawRemovedAtMostOnceInAThousand)
{
    const Shape shape{.name = "UnrelatedAsTheyCome", .seeds = 3000, .minDraws = 10, .maxDraws = 30,
                      .thereHeavy = 0, .unrelated = 0.4, .unrelatedAsTheyCome = true};
    int pairs = 0;
    int taken = 0;
    for (int seed = 1; seed <= shape.seeds; ++seed) {
        const Story s = Teller(shape, static_cast<unsigned>(seed)).tell();
        const RecordAlignment there = RecordAlignment::of(s.baseRun(), s.theirsRun());
        for (const auto &[removed, added] : s.unrelated) {
            ++pairs;
            taken += there.kind(removed) == Kind::Changed ? 1 : 0;
        }
    }
    std::cout << "unrelated draws taken for the draw removed: " << taken << " of " << pairs << " ("
              << static_cast<double>(taken) / std::max(1, pairs) << ")\n";
    EXPECT_GE(pairs, 10000);
    EXPECT_LE(taken * 1000, pairs);
}

// The same stories through the model and a real file: this copy's changes
// held in it (remove(), replace()), the other writer's file put in place, then
// the write the program makes (saveDraw(), append() or save()). The file is
// the merge checked above, and each draw held follows its mapping.
const Shape kThroughTheModel{.name = "ThroughTheModel",
                             .seeds = 12,
                             .minDraws = 5,
                             .maxDraws = 30,
                             .hereChange = 0.3,
                             .hereAdds = 1,
                             .addsAtEnd = true,
                             .order = Order::Any,
                             .bothAdd = 0};

class MergeThroughTheModel : public ::testing::TestWithParam<unsigned> {};

TEST_P(MergeThroughTheModel, WritesTheMergeAndFollowsIt)
{
    // The write that ends it, by turns: append() of a draw added here,
    // saveDraw() of the first draw changed here, save() of the changes held.
    Shape shape = kThroughTheModel;
    shape.hereAdds = GetParam() % 3 == 0 ? 1 : 0;
    const Story s = Teller(shape, GetParam()).tell();
    const RecordRun base = s.baseRun();
    const RecordRun ours = s.oursRun();
    const RecordRun theirs = s.theirsRun();
    const int n = base.count();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Shared.dat"));
    const auto put = [&](const QByteArray &bytes) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
    };
    ASSERT_TRUE(put(base.bytes));
    DrawModel model;
    ASSERT_TRUE(model.open(path).isEmpty());

    const bool adds = shape.hereAdds > 0;
    int savedDraw = -1; // the base draw saveDraw() writes
    std::vector<int> oursAt(static_cast<size_t>(n), -1);
    for (int j = 0; j < ours.count(); ++j)
        if (s.ours[j].id < n)
            oursAt[s.ours[j].id] = j;
    for (int i = 0; i < n && GetParam() % 3 == 1 && savedDraw < 0; ++i)
        if (oursAt[i] >= 0 && ours.record(oursAt[i]) != base.record(i))
            savedDraw = i;
    const auto recordAt = [&](int j) { return DrawFile::decodeRecord(ours.record(j).toByteArray(), 0); };
    for (int i = n - 1; i >= 0; --i) {
        const int j = oursAt[i];
        if (j < 0) {
            ASSERT_TRUE(model.remove(i + 1).isEmpty());
        } else if (i != savedDraw && ours.record(j) != base.record(i)) {
            ASSERT_TRUE(model.replace(i + 1, recordAt(j)).isEmpty());
        }
    }

    ASSERT_TRUE(put(theirs.bytes));
    QString error;
    if (adds)
        error = model.append(recordAt(ours.count() - 1));
    else if (savedDraw >= 0)
        error = model.saveDraw(oursAt[savedDraw] + 1, recordAt(oursAt[savedDraw]));
    else
        error = model.save();
    // --- A file emptied or replaced: refused, nothing written ---
    if (replacedByTruth(s)) {
        EXPECT_TRUE(error.contains(QStringLiteral("another program emptied it"))) << error.toStdString();
        EXPECT_EQ(test::fileBytes(path), theirs.bytes);
        EXPECT_TRUE(model.isChanged());
        return;
    }
    // --- end of the file emptied or replaced ---
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();

    const RecordMerge m = RecordMerge::of(base, ours, theirs);
    checkStory(s, m);
    EXPECT_EQ(test::fileBytes(path), m.merged.bytes);
    EXPECT_EQ(model.recordBytes(), m.merged.bytes);
    EXPECT_FALSE(model.isChanged());
    EXPECT_EQ(model.conflicts().size(), m.conflicts.size());
    ASSERT_EQ(model.formerCount(), ours.count());
    for (int k = 1; k <= ours.count(); ++k) {
        const DrawModel::Whereabouts w = model.formerDraw(k);
        EXPECT_EQ(w.draw, m.follow.to(k - 1) + 1) << "draw " << k;
        EXPECT_EQ(w.changed, m.follow.kind(k - 1) == Kind::Changed) << "draw " << k;
        EXPECT_EQ(w.unknown, m.follow.kind(k - 1) == Kind::Unknown) << "draw " << k;
    }
    if (HasFailure())
        std::cout << "the story: " << s.outline() << '\n';
}

INSTANTIATE_TEST_SUITE_P(Stories, MergeThroughTheModel, ::testing::Range(1u, 1u + kThroughTheModel.seeds));

} // namespace
