#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace nm {

struct ImportSession;

// What the reader of a results file (".pdb") found.
struct ResultsFileResult {
    // The kept draw items, letters and most symbols removed, trimmed; each
    // was 11 or more characters long after its cleaning.
    QStringList entries;
    // Sponsor and game from the tags "[GameSponser=" and "[GameName=",
    // starting from the name the previous file left.
    QString pdbName;
    // The tidied name offered for the new database; set when the file holds
    // at least one item.
    std::optional<QString> nameHint;
    // The sponsor tag names the United Kingdom, whose dates are day first.
    bool unitedKingdom = false;
};

// Reads a results file of comma-separated items (Windows-1252). pdbName is
// the sponsor and game name an earlier file left.
ResultsFileResult Loadlistb(const QByteArray &bytes, const QString &pdbName);

// Stores the name, the hint and the region in the session.
void applyResultsFile(const ResultsFileResult &result, ImportSession &session);

} // namespace nm
