#include "frequency/MainSession.h"

namespace nm {

MainSession::MainSession(DrawModel &model, GraphAppearance *appearance)
    : m_model(model), m_appearance(appearance), m_scanner(model)
{
}

void MainSession::showNumbers(const std::array<int, 7> &balls, const QString &day, const QString &date)
{
    m_balls = balls;
    m_day = day;
    m_date = date;
}

} // namespace nm
