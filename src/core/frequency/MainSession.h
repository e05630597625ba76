#pragma once

#include "drawdb/DrawModel.h"
#include "frequency/FrequencyScanner.h"
#include "frequency/GraphView.h"
#include "frequency/Ranking.h"

#include <QString>

#include <array>

namespace nm {

class GraphAppearance;

// Everything the main window shows, without the widgets: the draw it stands
// on, whether a draw is being added or edited, the scan with its ranking, and
// the graph's model. The window and its panels are handed the session, call
// its operations from their handlers and show what they leave; none of them
// keeps a copy of the current draw.
class MainSession {
public:
    enum class EntryMode { Browse, Adding, Editing };

    explicit MainSession(DrawModel &model, GraphAppearance *appearance = nullptr);
    MainSession(const MainSession &) = delete;
    MainSession &operator=(const MainSession &) = delete;

    DrawModel &model() const { return m_model; }
    // The graphs' look, shared with every graph of the program; null on its own.
    GraphAppearance *appearance() const { return m_appearance; }

    // The current draw: its 1-based number (the scan's next draw; one past the
    // last while a new draw is typed), its numbers B1..B6 and BB (0 = none),
    // its day and date as stored.
    int currentDraw() const { return m_currentDraw; }
    void setCurrentDraw(int draw) { m_currentDraw = draw; }
    const std::array<int, 7> &currentBalls() const { return m_balls; }
    int currentBall(int i) const { return m_balls[static_cast<size_t>(i)]; }
    QString currentDay() const { return m_day; }
    QString currentDate() const { return m_date; }
    // The numbers, day and date of the draw shown (the draw number stays).
    void showNumbers(const std::array<int, 7> &balls, const QString &day, const QString &date);

    EntryMode entryMode() const { return m_mode; }
    void setEntryMode(EntryMode mode) { m_mode = mode; }

    // The scan, its ranking (empty until a scan has counted something) and
    // the graph's model.
    FrequencyScanner &scanner() { return m_scanner; }
    const FrequencyScanner &scanner() const { return m_scanner; }
    const ScanResult &result() const { return m_scanner.result(); }
    Ranking &ranking() { return m_ranking; }
    const Ranking &ranking() const { return m_ranking; }
    GraphView &view() { return m_view; }
    const GraphView &view() const { return m_view; }

private:
    DrawModel &m_model;
    GraphAppearance *m_appearance;
    int m_currentDraw = 0;
    std::array<int, 7> m_balls{};
    QString m_day;
    QString m_date;
    EntryMode m_mode = EntryMode::Browse;
    FrequencyScanner m_scanner;
    Ranking m_ranking;
    GraphView m_view;
};

} // namespace nm
