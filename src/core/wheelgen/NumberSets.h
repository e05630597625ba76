#pragma once

#include "frequency/Ranking.h"
#include "wheelgen/WheelFile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace nm {

// Cold, warm and hot numbers of a handed-over frequency list, and the ten
// number-set modes that fill the wheel's number boxes from them.

enum class Temperature { Cold, Warm, Hot };
// "Cold", "Warm" or "Hot".
QString temperatureText(Temperature t);

// One row of the temperature table: the count as handed over, the number as
// two-digit text, its temperature.
struct TemperatureItem {
    QString count;
    QString number;
    Temperature temperature = Temperature::Cold;
    bool operator==(const TemperatureItem &) const = default;
};

// The table, coldest first; warmStart is the number of cold items (and of
// warm items): the list's length divided by 3, rounded to the nearest.
struct TemperatureTable {
    QList<TemperatureItem> items;
    int warmStart = 0;
};

// Builds the table from handed-over numbers and their counts, ordered by
// count, then by number, so a count of 1000 or more stands above 999. The
// table shows each count zero-filled to three digits and each number in two.
TemperatureTable DoColorTemp(const QList<RankedNumber> &counts);

// What a fill does to a box's background.
enum class BoxShade { Unchanged, Cold, Warm, Hot, Own };
// The background colour of a shade as &H00BBGGRR: cold &HFFC0C0, warm &HFF00,
// hot &HFF, own numbers &HFFFFFF (Unchanged gives 0).
quint32 shadeColour(BoxShade shade);
BoxShade shadeOf(Temperature t);

// The twenty boxes after a mode: every box's text (hidden ones too) and what
// becomes of each background.
struct BoxFill {
    std::array<QString, kWheelBoxCount> texts;
    std::array<BoxShade, kWheelBoxCount> shades{};
};

// Fills the boxes by a mode (1 to 10) from the table; boxCount boxes are
// shown. A pick outside the table leaves its box empty; boxes whose number is
// in the table take its temperature's colour, shown boxes only.
BoxFill MostCommonLocal(int mode, const TemperatureTable &table, int boxCount);

} // namespace nm
