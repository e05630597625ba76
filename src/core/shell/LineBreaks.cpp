/*
 * Converts line ends, one pass each, copying each run of text between breaks in one append instead
 * of character by character.
 */
#include "shell/LineBreaks.h"

namespace nm {

QString toDisplayLines(QStringView text)
{
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    const QChar *p = text.data();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] != u'\r')
            continue;
        out.append(p + start, i - start);
        out.append(u'\n');
        // CR LF counts as one break, so "a\r\nb" gives "a\nb", while "a\r\rb" gives "a\n\nb"; a
        // lone LF is copied as it is.
        if (i + 1 < n && p[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    out.append(p + start, n - start);
    return out;
}

QString toCrLfLines(QStringView shown)
{
    const qsizetype breaks = shown.count(u'\n');
    // Text without LF is returned as a plain copy.
    if (breaks == 0)
        return shown.toString();
    QString out;
    // Each LF grows by exactly one character, so this reserve is exact.
    out.reserve(shown.size() + breaks);
    const qsizetype n = shown.size();
    const QChar *p = shown.data();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] != u'\n')
            continue;
        out.append(p + start, i - start);
        out.append(QLatin1String("\r\n"));
        start = i + 1;
    }
    out.append(p + start, n - start);
    return out;
}

QString eachLineCrLf(QStringView text)
{
    QString out;
    // Only an estimate; the string grows if there are more lines.
    out.reserve(text.size() + text.size() / 16 + 2);
    const qsizetype n = text.size();
    const QChar *p = text.data();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] != u'\r' && p[i] != u'\n')
            continue;
        out.append(p + start, i - start);
        out.append(QLatin1String("\r\n"));
        if (p[i] == u'\r' && i + 1 < n && p[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // Text that already ends in a break gets no extra one, and empty text stays empty.
    if (start < n) {
        out.append(p + start, n - start);
        out.append(QLatin1String("\r\n"));
    }
    return out;
}

} // namespace nm
