#pragma once

#include <QString>

namespace nm {

// A report on its way to the report window: what it is, its whole text (lines
// ending in CR LF, as it is printed and saved) and the name the save dialog
// offers for it (empty: none).
struct Report {
    QString title;
    QString text;
    QString suggestedName;

    bool operator==(const Report &) const = default;
};

} // namespace nm
