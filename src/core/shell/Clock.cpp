/*
 * Holds a replaceable clock in a function-local static; when one is set, currentDateTime calls it
 * instead of the system's local time.
 */
#include "shell/Clock.h"

#include <utility>

namespace nm {
namespace {

ClockHandler &handler()
{
    static ClockHandler h;
    return h;
}

} // namespace

QDateTime currentDateTime()
{
    if (const ClockHandler &h = handler())
        return h();
    return QDateTime::currentDateTime();
}

void setClockHandler(ClockHandler h)
{
    handler() = std::move(h);
}

} // namespace nm
