/*
 * Drives a position scan through the draw model in slices. start() resets the cursor and the
 * working counts, and step() counts the draws that pass the filter. finish() moves the working
 * counts into the result only when enough draws passed. A stopped, failed or too-short scan
 * discards the working counts and leaves the previous result as it was.
 */
#include "statistics/PositionScanner.h"

#include "drawdb/DrawFile.h"

#include <utility>

namespace nm {

PositionScanner::PositionScanner(const DrawModel &model) : m_model(model) {}

void PositionScanner::start(const QString &filterText)
{
    m_filter = filterText;
    m_allDays = dayFilterAllDays(filterText);
    m_next = 1;
    m_error.clear();
    m_counting.beginCounting(StatsDrawList(m_model, filterText), m_model.count());
    m_status = Status::Running;
}

void PositionScanner::stop()
{
    if (m_status == Status::Running) {
        m_status = Status::Idle;
        m_counting = PositionStats{};
    }
}

PositionScanner::Status PositionScanner::step(int maxDraws)
{
    if (m_status != Status::Running)
        return m_status;
    const int last = m_model.count();
    // maxDraws counts every record looked at, filtered-out ones included, so the cost of a slice
    // stays bounded whatever the filter.
    for (int i = 0; i < maxDraws; ++i) {
        if (m_next > last) {
            finish();
            return m_status;
        }
        const int k = m_next++;
        if (!m_allDays && !dayFilterPasses(m_filter, m_model.dayPrefix(k)))
            continue;
        const SixNumbers numbers = m_model.numbers(k).main;
        // All six numbers are checked before countLine, which indexes its arrays by the number
        // without checking it.
        for (size_t i = 0; i < numbers.size(); ++i) {
            const int n = numbers[i];
            if (n < 0 || n >= PositionStats::kNumbers) {
                const QString field = m_model.draw(k).ball(static_cast<int>(i));
                m_error = QStringLiteral("The scan stopped: draw %1 could not be read, %2.")
                              .arg(k)
                              .arg(DrawFile::unreadableNumberText(field, QStringLiteral("0 to 99")));
                m_counting = PositionStats{};
                m_status = Status::Failed;
                return m_status;
            }
        }
        m_counting.countLine(k, numbers);
    }
    // Finishes here when the slice ended exactly on the last record, so no further call is needed
    // to reach the result.
    if (m_next > last)
        finish();
    return m_status;
}

PositionScanner::Status PositionScanner::step(const QDeadlineTimer &deadline)
{
    constexpr int kChunk = 512; // records between looks at the clock
    // The clock is checked every 512 records, and one chunk is always read, even when the deadline
    // has already passed.
    while (step(kChunk) == Status::Running && !deadline.hasExpired()) {
    }
    return m_status;
}

void PositionScanner::finish()
{
    if (m_counting.draws().size() < kMinimumDraws) {
        m_counting = PositionStats{};
        m_status = Status::TooFewDraws;
        return;
    }
    m_counting.finishCounting();
    // exchange hands the finished counts to the result and leaves the working stats empty for the
    // next start().
    m_result = std::exchange(m_counting, PositionStats{});
    m_status = Status::Finished;
}

} // namespace nm
