/*
 * Reads wheel sections of a WheelFile. It lists the sections that fit a guarantee and pick, offers
 * the pick choices for a guarantee, and reads a pool size from a wheel title. It also parses and
 * checks one section into a WheelDefinition, and finds the section Generate uses. Every function
 * reaches the file through value or lineBytes, scanning sections 1 to wheelCount. readWheel
 * returns either a full wheel or a default one that keeps only its section and carries a message.
 */
#include "wheelgen/WheelDefinition.h"

#include "shell/TextValue.h"
#include "shell/Win1252.h"

namespace nm {
namespace {

QString refused(const QString &name, const QString &reason)
{
    // Every refusal of a named wheel shares this sentence form.
    return QStringLiteral("The wheel \"%1\" cannot be used: %2.").arg(name, reason);
}

} // namespace

QList<WheelChoice> LoadWheels(const WheelFile &file, const QString &matchText, int pick)
{
    QList<WheelChoice> out;
    const int count = file.wheelCount();
    for (int i = 1; i <= count; ++i) {
        if (file.value(i, WheelKey::Match) != matchText || leadingNumber(file.value(i, WheelKey::Pick)) != pick)
            continue;
        out << WheelChoice{i, file.value(i, WheelKey::Wheelname)};
    }
    return out;
}

QStringList pickItemsForMatch(const QString &matchText)
{
    QStringList items;
    // Only the exact texts qualify, so " 3" or "03" gives an empty list.
    if (matchText != u"3" && matchText != u"4" && matchText != u"5")
        return items;
    // "5" gives only "6".
    for (int p = matchText.toInt() + 1; p <= 6; ++p)
        items << QString::number(p);
    return items;
}

int pickFromText(const QString &pickText)
{
    return leadingInt(pickText);
}

PoolSize poolSizeFromTitle(const QString &title)
{
    // k is the 1-based place of the first "]" (0 without one); the size is
    // read from place k + 2 on, that is from index k + 1.
    const qsizetype k = title.indexOf(u']') + 1;
    // "[A] 12 x" has its "]" at index 2, so k = 3 and the two characters from index 4 are "12".
    const QString digits = title.mid(k + 1, 2).trimmed();
    if (!isWholeNumber(digits))
        return {0, QStringLiteral("The wheel \"%1\" cannot be used: its title gives no pool size.").arg(title)};
    const int boxes = digits.toInt();
    // A size of 0 passes with no message; only sizes above the box count are refused.
    if (boxes > kWheelBoxCount)
        return {0, refused(title, QStringLiteral("its pool of %1 numbers is more than the %2 number boxes")
                                      .arg(boxes)
                                      .arg(kWheelBoxCount))};
    return {boxes, {}};
}

WheelRead readWheel(const WheelFile &file, int section)
{
    WheelRead read;
    WheelDefinition &w = read.wheel;
    w.section = section;
    w.name = file.value(section, WheelKey::Wheelname);
    w.pickText = file.value(section, WheelKey::Pick);
    w.matchText = file.value(section, WheelKey::Match);
    w.pick = leadingInt(w.pickText);
    w.match = leadingInt(w.matchText);
    // The raw pool and ticket texts are kept because the checks below test the whole text with
    // isWholeNumber, not only its leading number.
    const QString poolText = file.value(section, WheelKey::Pool);
    w.pool = leadingInt(poolText);
    w.combos = leadingInt(file.value(section, WheelKey::Combos));
    const QString ticketsText = file.value(section, WheelKey::Tickets);
    w.tickets = leadingInt(ticketsText);

    // The partly filled wheel is replaced by a default one that keeps only the section, so a
    // refused read never hands out lines.
    auto refuse = [&](const QString &reason) {
        read.message = refused(w.name, reason);
        read.wheel = WheelDefinition{};
        read.wheel.section = section;
        return read;
    };
    // A wheel covers 1 to 20 numbers in at most 255 lines; no lines at all
    // is a wheel that generates nothing.
    if (!isWholeNumber(poolText) || w.pool < 1 || w.pool > kWheelBoxCount)
        return refuse(QStringLiteral("its pool \"%1\" is not a number from 1 to %2").arg(poolText).arg(kWheelBoxCount));
    // An empty ticket text passes this check.
    if (!ticketsText.isEmpty() && (!isWholeNumber(ticketsText) || w.tickets > kWheelMaxTickets))
        return refuse(
            QStringLiteral("its ticket count \"%1\" is not a number from 0 to %2").arg(ticketsText).arg(kWheelMaxTickets));

    w.lines.reserve(w.tickets);
    for (int k = 1; k <= w.tickets; ++k) {
        // Places separated by commas or blanks, each a whole number of the pool.
        const QByteArrayView text = file.lineBytes(section, k);
        WheelLine line;
        // Bit place - 1 marks a place already used in this line. Places are checked to be at most
        // the pool, and the pool at most 20, before the shift.
        quint32 taken = 0;
        qsizetype i = 0;
        const qsizetype n = text.size();
        while (i < n) {
            if (text[i] == ',' || text[i] == ' ') {
                ++i;
                continue;
            }
            qsizetype end = i;
            while (end < n && text[end] != ',' && text[end] != ' ')
                ++end;
            const QByteArrayView token = text.sliced(i, end - i);
            i = end;
            int place = 0;
            // A token longer than nine characters counts as not digits, so place cannot overflow.
            // One non-digit character also sets place to 0.
            bool digits = token.size() <= 9;
            for (const char c : token) {
                digits = digits && c >= '0' && c <= '9';
                place = digits ? place * 10 + (c - '0') : 0;
            }
            // With pool 12, "13", "0" and "x" are refused, while "07" is read as 7.
            if (!digits || place < 1 || place > w.pool)
                return refuse(QStringLiteral("line %1 names the place %2, which is not in its pool of %3 numbers")
                                  .arg(k)
                                  .arg(fromWin1252(token.toByteArray()))
                                  .arg(w.pool));
            const quint32 bit = 1u << (place - 1);
            if (taken & bit)
                return refuse(QStringLiteral("line %1 names the place %2 twice").arg(k).arg(place));
            taken |= bit;
            // A further token arrives when the line is already full. The duplicate check above
            // comes first, so a repeated place reports as a duplicate. The count includes this
            // token and each token start after it: with a maximum of 6, "1,2,3,4,5,6,7,8" reports
            // 8.
            if (line.count == kWheelLineMaxNumbers) {
                int numbers = line.count + 1;
                for (qsizetype j = i; j < n; ++j)
                    if (text[j] != ',' && text[j] != ' ' && (j == 0 || text[j - 1] == ',' || text[j - 1] == ' '))
                        ++numbers;
                return refuse(QStringLiteral("line %1 holds %2 numbers, and a line has at most %3")
                                  .arg(k)
                                  .arg(numbers)
                                  .arg(kWheelLineMaxNumbers));
            }
            line.places[static_cast<size_t>(line.count++)] = static_cast<quint8>(place);
        }
        // A missing or empty line key gives a line with count 0.
        w.lines << line;
    }
    return read;
}

bool sectionFits(const WheelFile &file, int section, int pool, const QString &matchText, const QString &pickText)
{
    // The pool is compared by its numeric value, while match and pick must be the same text.
    return leadingNumber(file.value(section, WheelKey::Pool)) == pool && file.value(section, WheelKey::Match) == matchText
           && file.value(section, WheelKey::Pick) == pickText;
}

int findWheelSection(const WheelFile &file, int pool, const QString &matchText, const QString &pickText)
{
    const int count = file.wheelCount();
    // The first fitting section wins; 0 means none fits, since sections start at 1.
    for (int i = 1; i <= count; ++i)
        if (sectionFits(file, i, pool, matchText, pickText))
            return i;
    return 0;
}

} // namespace nm
