/*
 * Implements "Check for wins". MakeReport asks for the winning numbers and cleans the answer with
 * ReplCrap. It then parses the answer into distinct numbers and writes an HTML report. In that
 * report, GetHits compares each wheel row with the numbers and fills that row's table cells.
 */
#include "wheelgen/WinCheck.h"

#include "shell/Settings.h"
#include "shell/TextValue.h"

#include <array>
#include <optional>

namespace nm {

QString winCheckPrompt(const QString &pickText)
{
    return QStringLiteral("Please paste or type your numbers in to the text box\r\nDo not exceed ") + pickText
           + QStringLiteral(" diffrent numbers for this wheel or results will be incorrect");
}

QString ReplCrap(QString &text)
{
    static const QString symbols = QStringLiteral("!\u00A3$%^&*()_+-=[]{}:;@'~#<,>.?/|\\`\u00AC");
    const QString blank = QStringLiteral(" ");
    for (const QChar c : symbols)
        replaceFirst(text, QString(c), blank);
    for (char16_t letter = u'a'; letter <= u'z'; ++letter) {
        // The text is lowered before every letter, so upper-case letters are also found as their
        // lower-case forms.
        text = text.toLower();
        replaceFirst(text, QString(QChar(letter)), blank);
    }
    replaceFirst(text, QStringLiteral("\n"), blank);
    replaceFirst(text, QStringLiteral("\t"), blank);
    // Three passes over pairs of blanks shrink longer runs of blanks left by the replacements
    // above.
    for (int pass = 0; pass < 3; ++pass)
        replaceFirst(text, QStringLiteral("  "), blank);
    return text;
}

QString cleanWinCheck(const QString &answer)
{
    QString text = answer;
    return trimBlanks(ReplCrap(text));
}

WinNumbers parseWinNumbers(const QString &cleaned)
{
    WinNumbers out;
    // Blanks separate the numbers; a carriage return left in the text does too.
    QString text = cleaned;
    text.replace(u'\r', u' ');
    // Empty parts are skipped, so repeated blanks never count as a number. Any part that is not a
    // whole number rejects the whole answer.
    for (const QString &part : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!isWholeNumber(part))
            return {{}, kWinCheckNotNumbersMessage};
        const int n = part.toInt();
        // Repeats are dropped while keeping typed order; for example, "5 7 5" gives [5, 7].
        if (!out.numbers.contains(n))
            out.numbers << n;
    }
    // The limit is checked after removing duplicates, so more than 20 parts pass as long as at
    // most 20 distinct numbers remain.
    if (out.numbers.size() > kWinCheckMaxNumbers)
        return {{}, kWinCheckTooManyMessage};
    return out;
}

QString dolenth(int n)
{
    // For example, 7 gives "007", 42 gives "042", and 1000 stays "1000".
    if (n < 10)
        return QStringLiteral("00") + QString::number(n);
    if (n < 100)
        return u'0' + QString::number(n);
    return QString::number(n);
}

QString doSl(const QString &text)
{
    return text.isEmpty() ? text : text + u' ';
}

QString GetCurrentLine(const QStringList &row)
{
    return row.join(u' ');
}

LineHits GetHits(const QStringList &row, const QList<int> &winning)
{
    constexpr int kPositions = 6;
    std::array<std::optional<int>, kPositions> line{};
    // Only the first six cells are read. A cell that is not a whole number after trimming leaves
    // its position empty, and an empty position never counts as a hit.
    const int m = static_cast<int>(std::min<qsizetype>(row.size(), kPositions));
    for (int p = 0; p < m; ++p) {
        const QString cell = row[p].trimmed();
        if (isWholeNumber(cell))
            line[static_cast<size_t>(p)] = cell.toInt();
    }
    std::array<int, kPositions> hitCount{};
    std::array<QString, kPositions> hitNumber;
    // Only as many winning numbers as the line has numbers take part.
    const int checked = static_cast<int>(std::min<qsizetype>(row.size(), winning.size()));
    for (int j = 0; j < checked; ++j)
        for (int p = 0; p < kPositions; ++p)
            if (line[static_cast<size_t>(p)] && *line[static_cast<size_t>(p)] == winning[j]) {
                ++hitCount[static_cast<size_t>(p)];
                hitNumber[static_cast<size_t>(p)] = QString::number(*line[static_cast<size_t>(p)]);
            }
    LineHits hits;
    QStringList counts;
    for (int p = 0; p < kPositions; ++p) {
        hits.totalHits += hitCount[static_cast<size_t>(p)];
        counts << QString::number(hitCount[static_cast<size_t>(p)]);
        // doSl adds nothing for a position without a hit, so numbersHitText lists only the numbers
        // that were hit.
        hits.numbersHitText += doSl(hitNumber[static_cast<size_t>(p)]);
    }
    hits.hitPositionText = counts.join(u' ');
    return hits;
}

QStringList winReportLines(const QString &checkedText, const QList<int> &winning, const QList<QStringList> &rows,
                           const ReportLinks &links)
{
    QStringList l{
        QString(),
        QStringLiteral("<html>"),
        QStringLiteral("<head>"),
        QStringLiteral("<title>Numerast Hits Report</title>"),
        QStringLiteral("</head>"),
        QStringLiteral("<body style=\"font-family: Verdana; font-size: 8px\">"),
        QStringLiteral("<div align=\"center\">"),
        QStringLiteral("<table border=\"1\" cellspacing=\"1\" style=\"border-collapse: collapse\" width=\"500\" id=\"table2\">"),
        QStringLiteral("<tr>"),
        QStringLiteral("<td bgcolor=\"#00FFFF\"><b>Numbers checked:</b> ") + htmlEscape(checkedText) + QStringLiteral("</td>"),
        QStringLiteral("</tr>"),
        QStringLiteral("</table>"),
        QStringLiteral("<table border=\"1\" cellspacing=\"1\" style=\"border-collapse: collapse\" width=\"500\" id=\"table1\">"),
        QStringLiteral("<tr align=\"center\" bgcolor=\"#00FFFF\">"),
        QStringLiteral("<td width=\"35\">Line</td>"),
        QStringLiteral("<td width=\"150\">Wheel</td>"),
        QStringLiteral("<td width=\"120\">Hit Position</td>"),
        QStringLiteral("<td width=\"90\">Total Hits</td>"),
        QStringLiteral("<td width=\"150\">Numbers Hit</td>"),
        QStringLiteral("</tr>"),
    };
    // Lines are numbered from 1 in row order. A row with three or more hits gets a grey
    // background.
    for (int n = 0; n < rows.size(); ++n) {
        const LineHits hits = GetHits(rows[n], winning);
        l << (hits.totalHits < 3 ? QStringLiteral("<tr align=\"center\">")
                                 : QStringLiteral("<tr align=\"center\" bgcolor = \"#F5F5F5\">"))
          << QStringLiteral("<td width=\"35\">") + dolenth(n + 1) + QStringLiteral("</td>")
          << QStringLiteral("<td width=\"150\" nowrap>") + htmlEscape(GetCurrentLine(rows[n])) + QStringLiteral("</td>")
          << QStringLiteral("<td width=\"120\">") + hits.hitPositionText + QStringLiteral("</td>")
          << QStringLiteral("<td width=\"90\">") + QString::number(hits.totalHits) + QStringLiteral("</td>")
          << QStringLiteral("<td width=\"150\" align=\"left\">") + htmlEscape(hits.numbersHitText) + QStringLiteral("</td>")
          << QStringLiteral("</tr>");
    }
    l << QStringLiteral("</table>") << QStringLiteral("</div>") << reportFootLines(links);
    return l;
}

QString writeWinReport(QIODevice &device, const QString &checkedText, const QList<int> &winning,
                       const QList<QStringList> &rows, const ReportLinks &links)
{
    return writeReportBytes(device, reportBytes(winReportLines(checkedText, winning, rows, links)));
}

SavedReport MakeReport(const QList<QStringList> &rows, const QString &pickText, const ReportLinks &links,
                       const QDateTime &now, const WinCheckPrompts &prompts, const Settings &settings)
{
    // Without rows, nothing is asked and a default SavedReport is returned.
    if (rows.isEmpty())
        return {};
    QString text = cleanWinCheck(prompts.ask(kWinCheckTitle, winCheckPrompt(pickText), settings.read(keys::LastWinCheck)));
    // Only one more question is asked; a second short but non-empty answer still goes on to
    // parsing.
    if (text.size() < 3) {
        prompts.tell(kWinCheckTooShortMessage);
        text = cleanWinCheck(prompts.ask(kWinCheckTitle, kWinCheckRetryPrompt, text));
    }
    // An empty text is what a cancelled input box gives, once cleaned. In that case the check
    // stops silently.
    if (text.isEmpty())
        return {};
    const WinNumbers winning = parseWinNumbers(text);
    if (!winning.ok()) {
        prompts.tell(winning.message);
        return {};
    }
    // Only numbers that were accepted are offered next time.
    settings.write(keys::LastWinCheck, text);
    return saveReport(reportFileName(kWinReportPrefix, now),
                      reportBytes(winReportLines(text, winning.numbers, rows, links)));
}

} // namespace nm
