#include "wheelgen/WheelDefinition.h"

#include "shell/TextValue.h"

namespace nm {
namespace {

QString refused(const QString &name, const QString &reason)
{
    return QStringLiteral("The wheel \"%1\" cannot be used: %2.").arg(name, reason);
}

} // namespace

QList<WheelChoice> LoadWheels(const WheelFile &file, const QString &matchText, int pick)
{
    QList<WheelChoice> out;
    const int count = file.wheelCount();
    for (int i = 1; i <= count; ++i) {
        const QString name = file.value(i, QStringLiteral("Wheelname"));
        const double wheelPick = leadingNumber(file.value(i, QStringLiteral("pick")));
        const QString match = file.value(i, QStringLiteral("match"));
        if (match == matchText && wheelPick == pick)
            out << WheelChoice{i, name};
    }
    return out;
}

QStringList pickItemsForMatch(const QString &matchText)
{
    QStringList items;
    if (matchText != u"3" && matchText != u"4" && matchText != u"5")
        return items;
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
    const QString digits = title.mid(k + 1, 2).trimmed();
    if (!isWholeNumber(digits))
        return {0, QStringLiteral("The wheel \"%1\" cannot be used: its title gives no pool size.").arg(title)};
    const int boxes = digits.toInt();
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
    w.name = file.value(section, QStringLiteral("Wheelname"));
    w.pickText = file.value(section, QStringLiteral("pick"));
    w.matchText = file.value(section, QStringLiteral("match"));
    w.pick = leadingInt(w.pickText);
    w.match = leadingInt(w.matchText);
    const QString poolText = file.value(section, QStringLiteral("pool"));
    w.pool = leadingInt(poolText);
    w.combos = leadingInt(file.value(section, QStringLiteral("combos")));
    w.tickets = leadingInt(file.value(section, QStringLiteral("tickets")));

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
    const QString ticketsText = file.value(section, QStringLiteral("tickets"));
    if (!ticketsText.isEmpty() && (!isWholeNumber(ticketsText) || w.tickets > kWheelMaxTickets))
        return refuse(
            QStringLiteral("its ticket count \"%1\" is not a number from 1 to %2").arg(ticketsText).arg(kWheelMaxTickets));

    for (int k = 1; k <= w.tickets; ++k) {
        const QString line = file.value(section, QString::number(k));
        int numbers = 0;
        quint32 places = 0;
        for (const QString &token : QString(line).replace(u',', u' ').split(u' ', Qt::SkipEmptyParts)) {
            if (!isWholeNumber(token) || token.toInt() < 1 || token.toInt() > w.pool)
                return refuse(QStringLiteral("line %1 names the place %2, which is not in its pool of %3 numbers")
                                  .arg(k)
                                  .arg(token)
                                  .arg(w.pool));
            const quint32 bit = 1u << (token.toInt() - 1);
            if (places & bit)
                return refuse(QStringLiteral("line %1 names the place %2 twice").arg(k).arg(token.toInt()));
            places |= bit;
            ++numbers;
        }
        if (numbers > kWheelLineMaxNumbers)
            return refuse(QStringLiteral("line %1 holds %2 numbers, and a line has at most %3")
                              .arg(k)
                              .arg(numbers)
                              .arg(kWheelLineMaxNumbers));
        w.lines << line;
    }
    return read;
}

bool sectionFits(const WheelFile &file, int section, int pool, const QString &matchText, const QString &pickText)
{
    return leadingNumber(file.value(section, QStringLiteral("pool"))) == pool
           && file.value(section, QStringLiteral("match")) == matchText
           && file.value(section, QStringLiteral("pick")) == pickText;
}

int findWheelSection(const WheelFile &file, int pool, const QString &matchText, const QString &pickText)
{
    const int count = file.wheelCount();
    for (int i = 1; i <= count; ++i)
        if (sectionFits(file, i, pool, matchText, pickText))
            return i;
    return 0;
}

} // namespace nm
