#pragma once

#include <QDateTime>

#include <functional>

namespace nm {

// The local date and time as the program reads them. Dated file names come
// from here, so a test can fix the moment.
QDateTime currentDateTime();

// Tests replace the clock; an empty function restores the real one.
using ClockHandler = std::function<QDateTime()>;
void setClockHandler(ClockHandler handler);

} // namespace nm
