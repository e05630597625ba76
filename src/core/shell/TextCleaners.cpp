#include "shell/TextCleaners.h"
#include "shell/TextValue.h"



#include <algorithm>

namespace nm {
namespace {

// Runs of four, then three, then two blanks become one blank, one pass each,
// so runs of up to ten blanks end as one and a run of eleven as two; then the
// blanks at both ends go.
QString squeezeAndTrim(QString text)
{
    text.replace(QStringLiteral("    "), QStringLiteral(" "));
    text.replace(QStringLiteral("   "), QStringLiteral(" "));
    text.replace(QStringLiteral("  "), QStringLiteral(" "));
    return trimBlanks(text);
}

} // namespace

QString CleanLetters(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text.toLower())
        if (c < u'a' || c > u'z')
            out.append(c);
    return squeezeAndTrim(out);
}

QString CleanSymbols(const QString &text)
{
    const QChar c2(2);
    const QChar c3(3);
    const QString blank = QStringLiteral(" ");
    const QString comma = QStringLiteral(",");
    QString t = text.toLower();
    t.replace(QString(c3) + blank + c2, blank);
    t.replace(QString(c2) + blank + c2, blank);
    t.replace(c2, comma);
    t.replace(QString(c3) + blank + comma, comma);
    t.replace(c3, blank);
    t.replace(comma, blank);
    for (const QChar symbol : QStringLiteral("[]{}\u00a3$!%^&*()+-="))
        t.replace(symbol, blank);
    return squeezeAndTrim(t);
}

QString NormaliseBreaks(const QString &text)
{
    const QString crlf = QStringLiteral("\r\n");
    QString t = text;
    t.replace(QChar(8), crlf);
    t.replace(QChar(9), QChar(u' '));
    QString out;
    out.reserve(t.size() + 16);
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] == u'\n' && (i == 0 || t[i - 1] != u'\r'))
            out.append(u'\r');
        out.append(t[i]);
    }
    out.replace(QChar(11), crlf);
    out.replace(QChar(12), crlf);
    return squeezeAndTrim(out.toLower());
}

void ReverseListView(QVector<QStringList> &rows)
{
    constexpr qsizetype kColumns = 10;
    std::reverse(rows.begin(), rows.end());
    for (QStringList &row : rows) {
        for (qsizetype c = kColumns; c < row.size(); ++c)
            row[c].clear();
    }
}

} // namespace nm
