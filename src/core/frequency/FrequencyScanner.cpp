#include "frequency/FrequencyScanner.h"

#include "drawdb/DrawFile.h"
#include "drawdb/DrawModel.h"
#include "shell/StartupValues.h"

#include <algorithm>

namespace nm {

FrequencyScanner::FrequencyScanner(const DrawModel &model) : m_model(model) {}

FrequencyScanner::PressAction FrequencyScanner::pressAction(const ScanFilter &filter) const
{
    switch (m_status) {
    case Status::Finished:
    case Status::Failed:
        return PressAction::AskNewScan;
    case Status::Stopped:
    case Status::Running:
    case Status::RangeChange:
        // A changed filter or range starts afresh rather than mixing two
        // scans, and so do draws changed since the scan counted them.
        return filter == m_filter && m_drawsAsCounted ? PressAction::Continue : PressAction::StartNew;
    case Status::Idle:
        break;
    }
    return PressAction::StartNew;
}

void FrequencyScanner::start(const ScanFilter &filter)
{
    m_filter = filter;
    m_result = ScanResult{};
    m_result.useRange = filter.useRange;
    m_result.weekday = filter.weekday;
    m_result.rangeStart = filter.useRange ? std::max(1, filter.rangeStart) : 1;
    m_result.rangeEnd = filter.useRange && filter.rangeEnd > 0 ? filter.rangeEnd : m_model.count();
    m_next = m_result.rangeStart;
    m_allDays = filter.allDays();
    m_weekday = m_allDays ? kNoWeekday : *filter.weekday;
    m_drawsAsCounted = true;
    m_error.clear();

    // The rules of the game as its first draws show them, wherever this scan starts.
    m_learnedMax = 0;
    const int learned = std::min(kLearnedDraws, m_model.count());
    for (int k = 1; k <= learned; ++k)
        for (int n : m_model.numbers(k).main)
            m_learnedMax = std::max(m_learnedMax, n);

    m_status = Status::Running;
}

void FrequencyScanner::proceed()
{
    if (m_status == Status::Stopped && m_drawsAsCounted)
        m_status = Status::Running;
}

void FrequencyScanner::stop()
{
    if (m_status == Status::Running || m_status == Status::RangeChange)
        m_status = Status::Stopped;
}

void FrequencyScanner::reset()
{
    m_status = Status::Idle;
    m_filter = ScanFilter{};
    m_result = ScanResult{};
    m_next = 1;
    m_learnedMax = 0;
    m_allDays = true;
    m_weekday = kNoWeekday;
    m_drawsAsCounted = true;
    m_error.clear();
}

void FrequencyScanner::drawsChanged()
{
    // Its cursor and its counts name draws by number: after a removal the
    // next draw would be skipped and a counted one may be gone.
    m_drawsAsCounted = false;
    stop();
}

bool FrequencyScanner::endReached() const
{
    return m_next > m_result.rangeEnd || m_next > m_model.count();
}

FrequencyScanner::Status FrequencyScanner::step(int maxDraws)
{
    if (m_status != Status::Running)
        return m_status;
    const int lastBefore = m_result.lastDraw;
    for (int i = 0; i < maxDraws && m_status == Status::Running; ++i) {
        if (endReached()) {
            m_status = Status::Finished;
            break;
        }
        if (!readOne())
            break;
    }
    if (m_status == Status::Running && endReached())
        m_status = Status::Finished;
    if (m_result.lastDraw != lastBefore)
        updateLastDate();
    return m_status;
}

FrequencyScanner::Status FrequencyScanner::step(const QDeadlineTimer &deadline)
{
    constexpr int kChunk = 256; // draws between looks at the clock
    while (step(kChunk) == Status::Running && !deadline.hasExpired()) {
    }
    return m_status;
}

bool FrequencyScanner::dayPasses(int k) const
{
    // The model read each draw's weekday from its first two letters at open.
    return m_allDays || m_model.weekday(k) == m_weekday;
}

bool FrequencyScanner::readOne()
{
    const int k = m_next;
    if (!dayPasses(k)) {
        ++m_next;
        return true;
    }
    const DrawModel::Numbers numbers = m_model.numbers(k);
    std::array<int, 7> all{};
    std::copy(numbers.main.begin(), numbers.main.end(), all.begin());
    all[6] = numbers.bonus;
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i] >= 0 && all[i] <= ScanResult::kHighestNumber)
            continue;
        // The field as stored: a number too high for the graph, or no number at all.
        const QString field = m_model.draw(k).field(i < 6 ? static_cast<int>(i) : 7);
        m_error = QStringLiteral("The scan stopped: draw %1 could not be read, %2.")
                      .arg(k)
                      .arg(DrawFile::unreadableNumberText(field, QStringLiteral("1 to 99")));
        m_status = Status::Failed;
        return false;
    }

    // A number above those of the first draws: the game's rules may have
    // changed. Only worth asking once something has been counted to zero.
    if (k > kLearnedDraws && m_learnedMax > 0 && m_result.drawsCounted > 0 && startupValues().PromptOnRangeChange
        && *std::max_element(numbers.main.begin(), numbers.main.end()) > m_learnedMax) {
        m_status = Status::RangeChange;
        return false;
    }

    countDraw(k, numbers.main, numbers.bonus);
    ++m_next;
    return true;
}

void FrequencyScanner::countDraw(int k, const std::array<int, 6> &main, int bonus)
{
    for (int n : main)
        if (n > 0)
            ++m_result.counts[static_cast<size_t>(n)];
    if (bonus > 0)
        ++m_result.counts[static_cast<size_t>(bonus)];
    ++m_result.drawsCounted;
    if (m_result.firstDraw == 0) {
        m_result.firstDraw = k;
        m_result.firstDate = m_model.draw(k).DrawDate;
    }
    m_result.lastDraw = k;
}

void FrequencyScanner::updateLastDate()
{
    m_result.lastDate = m_result.lastDraw > 0 && m_result.lastDraw <= m_model.count()
                            ? m_model.draw(m_result.lastDraw).DrawDate
                            : QString();
}

void FrequencyScanner::resume(bool zeroCounts)
{
    if (m_status != Status::RangeChange)
        return;
    startupValues().PromptOnRangeChange = false;
    const int k = m_next;
    if (zeroCounts) {
        m_result.counts = {};
        m_result.drawsCounted = 0;
        m_result.firstDraw = 0;
        m_result.firstDate.clear();
        m_result.zeroedAt = k;
        if (!m_filter.useRange)
            m_filter.rangeEnd = 0;
        m_filter.useRange = true;
        m_filter.rangeStart = k;
        m_result.useRange = true;
        m_result.rangeStart = k;
    }
    const DrawModel::Numbers numbers = m_model.numbers(k);
    countDraw(k, numbers.main, numbers.bonus);
    updateLastDate();
    ++m_next;
    m_status = endReached() ? Status::Finished : Status::Running;
}

} // namespace nm
