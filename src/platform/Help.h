#pragma once

#include <QString>

namespace nm {

// The help document in the program folder ("Numerast" with one of the
// extensions .html, .htm, .pdf, .chm or .hlp, in that order of preference,
// names matched without regard to case); "" when none is installed.
QString helpDocumentPath();

} // namespace nm
