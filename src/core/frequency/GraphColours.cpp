/*
 * Keeps one process-wide colour scheme in a function-local static, read through graphColours and
 * replaced whole by either SetGraphColours.
 */
#include "frequency/GraphColours.h"

namespace nm {
namespace {
GraphColours &scheme()
{
    static GraphColours s;
    return s;
}
} // namespace

const GraphColours &graphColours()
{
    return scheme();
}

void SetGraphColours(quint32 cold, quint32 warm, quint32 hot, quint32 background)
{
    scheme() = GraphColours{cold, warm, hot, background};
}

void SetGraphColours(const GraphColours &colours)
{
    scheme() = colours;
}

} // namespace nm
