/*
 * Turns a results file into draw items and a database name, and hands the name and region on to
 * the import session. Loadlistb decodes the bytes as Windows-1252, splits them into items and,
 * item by item, folds the sponsor and game tags into the name, tidies it and keeps each item that
 * is still 11 or more characters long after cleanItem. applyResultsFile then copies that outcome
 * into the session.
 */
#include "import/ResultsFile.h"

#include "import/ImportSession.h"
#include "shell/TextFiles.h"
#include "shell/TextValue.h"
#include "shell/Win1252.h"

namespace nm {
namespace {

void tidyName(QString &name)
{
    const qsizetype bracket = name.indexOf(u']');
    // Only the first "]" is removed.
    if (bracket >= 0)
        name.remove(bracket, 1);
    name = trimBlanks(name);
    replaceFirst(name, u"_", u"-", 30);
    replaceFirst(name, u"--", u"-", 30);
    replaceFirst(name, u" ", u"", 30);
}

QString cleanItem(const QString &item)
{
    static const QString removed = QStringLiteral(";'#,.?{}[]+=-<>:");
    QString out;
    out.reserve(item.size());
    for (const QChar c : item.toLower()) {
        if ((c >= u'a' && c <= u'z') || removed.contains(c))
            continue;
        out.append(c);
    }
    // Each pass halves a run of blanks, rounded up: eight blanks become four, then two, then one.
    for (int pass = 0; pass < 7; ++pass)
        out.replace(QStringLiteral("  "), QStringLiteral(" "));
    out.replace(QStringLiteral("--"), QString());
    out.replace(QChar(u'\t'), QChar(u' '));
    out.remove(u')');
    out.remove(u'(');
    return out;
}

} // namespace

ResultsFileResult Loadlistb(const QByteArray &bytes, const QString &pdbName)
{
    static const QString sponsorTag = QStringLiteral("[GameSponser=");
    static const QString unitedKingdomTag = QStringLiteral("[GameSponser=United Kingdom");
    static const QString gameTag = QStringLiteral("[GameName=");

    ResultsFileResult result;
    result.pdbName = pdbName;
    const QString text = fromWin1252(bytes);
    const QStringList items = text.isEmpty() ? QStringList() : splitDelimitedFields(text);
    for (const QString &item : items) {
        if (item.contains(unitedKingdomTag, Qt::CaseInsensitive))
            result.unitedKingdom = true;
        // 13 and 10 are the lengths of "[GameSponser=" and "[GameName=", so when an item starts
        // with its tag, the 20 characters right after the tag are taken.
        if (item.contains(sponsorTag, Qt::CaseInsensitive))
            result.pdbName = item.mid(13, 20);
        if (item.contains(gameTag, Qt::CaseInsensitive))
            result.pdbName = result.pdbName + u'-' + item.mid(10, 20);
        // The name is tidied and offered as the hint after every item, so the hint is set whenever
        // the file holds at least one item.
        tidyName(result.pdbName);
        result.nameHint = result.pdbName;

        const QString cleaned = cleanItem(item);
        if (cleaned.size() >= 11)
            result.entries.append(trimBlanks(cleaned));
    }
    return result;
}

void applyResultsFile(const ResultsFileResult &result, ImportSession &session)
{
    // PdbName is always overwritten, but the hint only when the file held an item.
    session.PdbName = result.pdbName;
    if (result.nameHint)
        session.ImportDbNameHint = *result.nameHint;
    // The region is only ever set to "UK" and never cleared, so an earlier UK file keeps it.
    if (result.unitedKingdom)
        session.ImportRegion = QStringLiteral("UK");
}

} // namespace nm
