/*
 * Converts between text and Windows-1252 bytes at one character per byte, and splits and joins the
 * lines of CR LF files. Both directions share kHigh for 0x80 to 0x9F, and every other byte value
 * equals its code point. The five bytes that have no character pass through unchanged both ways,
 * so they survive a read followed by a write.
 */
#include "shell/Win1252.h"

#include <QStringList>

#include <array>

namespace nm {
namespace {

// 0x80 to 0x9F; 0 marks the five bytes that have no character.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

int byteFor(char16_t c)
{
    // Below 0x80 and from 0xA0 to 0xFF the byte equals the code point; the 0 entries in kHigh are
    // never matched, because 0 returns here first.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i)
        if (kHigh[static_cast<size_t>(i)] == c)
            return 0x80 + i;
    return -1;
}

} // namespace

QString fromWin1252(const QByteArray &bytes)
{
    QString out;
    out.resize(bytes.size());
    QChar *dst = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        char16_t c = b;
        if (b >= 0x80 && b < 0xA0) {
            c = kHigh[b - 0x80];
            if (c == 0)
                c = b; // undefined bytes pass through as the same code point
        }
        dst[i] = QChar(c);
    }
    return out;
}

QByteArray toWin1252(const QString &text)
{
    QByteArray out;
    out.resize(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        int b = byteFor(c);
        if (b < 0)
            b = (c >= 0x80 && c < 0xA0) ? c : '?';
        out[i] = static_cast<char>(b);
    }
    return out;
}

bool fitsWin1252(const QString &text)
{
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        // True exactly when toWin1252 would write '?' in place of no character.
        if (byteFor(c) < 0 && !(c >= 0x80 && c < 0xA0))
            return false;
    }
    return true;
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines << text.mid(start, i - start);
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    // A final line end adds no empty line: "a\r\nb\r\n" gives "a" and "b", while "a\n\nb" keeps
    // the empty middle line.
    if (start < n)
        lines << text.mid(start);
    return lines;
}

QString joinLinesCrLf(const QStringList &lines)
{
    QString out;
    for (const QString &line : lines) {
        // Every line, the last included, ends in CR LF, so splitLines gives back the same list for
        // lines that hold no CR or LF.
        out += line;
        out += QStringLiteral("\r\n");
    }
    return out;
}

} // namespace nm
