#pragma once

#include <QString>
#include <QStringView>

namespace nm {

// The program keeps text with CR LF line ends (files, reports, results); a
// text widget shows and gives back LF. These two convert between them, one
// pass each, once per load into a widget or save out of it.

// Every line break (CR LF, or a lone CR or LF) becomes one LF.
QString toDisplayLines(QStringView text);
// Every LF becomes CR LF.
QString toCrLfLines(QStringView shown);
// Text as read from a file, every line ending in CR LF: each line break (CR
// LF, a lone CR or LF) becomes CR LF and a last line without one gets it.
QString eachLineCrLf(QStringView text);

} // namespace nm
