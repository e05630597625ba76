/*
 * Holds the state of one import for the whole program and offers names for its new database file.
 * importSession hands every caller the same ImportSession, so what one step of the import stores
 * there is what the next step reads. suggestName builds a name from the session's ImportRegion and
 * ImportDbNameHint. importNameSuggestions gives a fixed list of ready names, each made only of
 * letters, digits and "-".
 */
#include "import/ImportSession.h"

namespace nm {

QString ImportSession::suggestName()
{
    // An empty hint gives an empty name, whatever the region holds.
    if (ImportDbNameHint.isEmpty())
        return {};
    qsizetype from = 0;
    // Replaces at most 20 blanks, from the left, each with "-"; any blanks past the twentieth stay
    // in the name. The hint itself is changed, not a copy, so it keeps its dashes after the call
    // and a later call finds those blanks already replaced.
    for (int done = 0; done < 20; ++done) {
        const qsizetype at = ImportDbNameHint.indexOf(u' ', from);
        if (at < 0)
            break;
        ImportDbNameHint[at] = u'-';
        // The next search starts just past the replaced character, so each blank is visited once
        // and the loop moves forward.
        from = at + 1;
    }
    // Example: region "UK" and hint "Big Draw 6" give "UK-Big-Draw-6"; the region is joined as it
    // stands, without any change.
    return ImportRegion + u'-' + ImportDbNameHint;
}

ImportSession &importSession()
{
    // A function-local static, built on the first call, so every caller reads and changes the same
    // session for the life of the program.
    static ImportSession session;
    return session;
}

const QStringList &importNameSuggestions()
{
    // Built once, on the first call. The names are in ascending text order, each starts with two
    // capital letters and a dash, and their words are joined by "-" with no blanks, the same shape
    // suggestName returns.
    static const QStringList names = {
        QStringLiteral("AU-SA-Saturday-Lotto"),
        QStringLiteral("AU-SA-Super-66"),
        QStringLiteral("AU-SA-Wednesday-Lotto"),
        QStringLiteral("BE-Belgium-6-42"),
        QStringLiteral("CN-Canada-6-49-Lotto"),
        QStringLiteral("ES-Spain-LaPrimitiva"),
        QStringLiteral("EU-Euro-Millions"),
        QStringLiteral("GR-Greek-6-49-Lotto"),
        QStringLiteral("IE-Ireland-National-Lottery"),
        QStringLiteral("IS-Israel-Mazal-Israel"),
        QStringLiteral("JA-Jamaica-National-Lottery"),
        QStringLiteral("NZ-New-Zealand-New-NZ-Lotto"),
        QStringLiteral("PO-Portugal-National-Lottery"),
        QStringLiteral("QU-Canada-Quebec-49"),
        QStringLiteral("SA-South-Africa-National-Lottery"),
        QStringLiteral("TD-Trinidad-Cash-Pot"),
        QStringLiteral("TD-Trinidad-National-Lottery"),
        QStringLiteral("UK-Daily-Play"),
        QStringLiteral("UK-Hot-Picks"),
        QStringLiteral("UK-Lottery-Extra"),
        QStringLiteral("UK-National-Lottery"),
        QStringLiteral("UK-Thunderball"),
        QStringLiteral("US-Arizona-Fantasy-5"),
        QStringLiteral("US-Arizona-The-Pick"),
        QStringLiteral("US-California-Fantasy-5"),
        QStringLiteral("US-California-Super-Lotto-Plus"),
        QStringLiteral("US-Colorado-Cash-5"),
        QStringLiteral("US-Colorado-Pick-6-Lotto"),
        QStringLiteral("US-Connecticut-Cash-5"),
        QStringLiteral("US-Connecticut-Classic-Lotto"),
        QStringLiteral("US-DC-Hot-5"),
        QStringLiteral("US-DC-Quick-Cash"),
        QStringLiteral("US-Delaware-Pick-6-Lotto"),
        QStringLiteral("US-Florida-Fantasy-5"),
        QStringLiteral("US-Florida-Mega-Money"),
        QStringLiteral("US-Florida-Pick-6-Lotto"),
        QStringLiteral("US-Georgia-Fantasy-5"),
        QStringLiteral("US-Illinois-Little-Lotto"),
        QStringLiteral("US-Illinois-Pick-6-Lotto"),
        QStringLiteral("US-Indiana-Evening-Lucky-5"),
        QStringLiteral("US-Indiana-Hoosier-Lottery"),
        QStringLiteral("US-Indiana-Mid-Day-Lucky-5"),
        QStringLiteral("US-Iowa-100"),
        QStringLiteral("US-Kansas-Super-Cash"),
        QStringLiteral("US-Kentucky-Cash-Ball"),
        QStringLiteral("US-Louisiana-Pick-6-Lotto"),
        QStringLiteral("US-Maryland-Bonus-Match-5"),
        QStringLiteral("US-Maryland-Pick-6-Lotto"),
        QStringLiteral("US-Massachusetts-Mass-Cash"),
        QStringLiteral("US-Massachusetts-Megabucks"),
        QStringLiteral("US-Mexico-Melate"),
        QStringLiteral("US-Michigan-WinFall"),
        QStringLiteral("US-Minnesota-Gopher-5"),
        QStringLiteral("US-Missouri-Evening-Show-Me-5"),
        QStringLiteral("US-Missouri-Mid-Day-Show-Me-5"),
        QStringLiteral("US-Missouri-Pick-6-Lotto"),
        QStringLiteral("US-Montana-Cash-5-Lotto"),
        QStringLiteral("US-MultiState-Hot-Lotto"),
        QStringLiteral("US-MultiState-Lotto-South"),
        QStringLiteral("US-MultiState-MegaMillions"),
        QStringLiteral("US-MultiState-Powerball"),
        QStringLiteral("US-Nebraska-Pick-5"),
        QStringLiteral("US-New-Jersey-Cash-5"),
        QStringLiteral("US-New-Jersey-Pick-6-Lotto"),
        QStringLiteral("US-New-Mexico-Road-Runner-Cash-5"),
        QStringLiteral("US-New-York-Lotto"),
        QStringLiteral("US-New-York-Take-5"),
        QStringLiteral("US-Ohio-Kicker"),
        QStringLiteral("US-Ohio-Rolling-Cash-5"),
        QStringLiteral("US-Ohio-Super-Lotto-Plus"),
        QStringLiteral("US-Oregon-Megabucks"),
        QStringLiteral("US-Pennsylvania-Cash-5"),
        QStringLiteral("US-Pennsylvania-Match-6"),
        QStringLiteral("US-RhodeIsland-Wild-Money"),
        QStringLiteral("US-South-Africa-National-Lottery"),
        QStringLiteral("US-South-Carolina-Carolina-5"),
        QStringLiteral("US-South-Dakota-Cash-5"),
        QStringLiteral("US-Tennessee-Lotto-5"),
        QStringLiteral("US-Texas-PowerBall-Lotto"),
        QStringLiteral("US-TriState-Heads-or-Tails"),
        QStringLiteral("US-TriState-MegaBucks"),
        QStringLiteral("US-Virginia-Evening-Cash-5"),
        QStringLiteral("US-Virginia-Mid-day-Cash-5"),
        QStringLiteral("US-Washington-Classic-Lotto"),
        QStringLiteral("US-West-Virginia-Cash-25"),
        QStringLiteral("US-Wisconsin-Badger-5"),
        QStringLiteral("US-Wisconsin-Mega-Bucks"),
        QStringLiteral("US-Wisconsin-Super-Cash"),
        QStringLiteral("ZI-Zimbabwe-National-Lottery"),
    };
    // Returned by reference to the one list, so callers share it rather than build their own.
    return names;
}

} // namespace nm
