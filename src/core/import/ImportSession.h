#pragma once

#include <QString>
#include <QStringList>

namespace nm {

// What one import hands to the next during a run of the program: the name
// offered for the new database and the region found in the source.
struct ImportSession {
    QString ImportDbNameHint; // name part offered for the new database
    QString ImportRegion;     // "UK" or empty; once "UK", it stays so
    QString PdbName;          // sponsor and game of the last results file

    // The name the naming page offers: the hint with its first 20 blanks made
    // "-" (kept as the new hint), after the region and "-". Empty when there is
    // no hint, so the name box keeps what it holds.
    QString suggestName();
};

// The program's one import session.
ImportSession &importSession();

// The 89 names the naming page offers in its drop-down list.
const QStringList &importNameSuggestions();

} // namespace nm
