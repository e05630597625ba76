// The wheel definitions reader: every value the program asks for answers as
// the INI reader does, and a wheel it lets through has only lines the
// twenty number boxes can fill.

#include "FuzzCheck.h"

#include "shell/ReadIni.h"
#include "wheelgen/WheelDefinition.h"
#include "wheelgen/WheelFile.h"

#include <QStringList>

using namespace nm;

// The same bytes are read both as a wheel file and by the general INI reader. Each value WheelFile
// answers is checked against what the INI reader gives for that section and key.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const WheelFile file = WheelFile::fromBytes(bytes);
    const IniDocument ini(bytes);
    NM_FUZZ_CHECK(file.value(QStringLiteral("Wheels"), QStringLiteral("wheelcount"))
                  == ini.value(QStringLiteral("Wheels"), QStringLiteral("wheelcount")));
    // Keys asked of every section. They include the numbered line keys "1", "2" and "255" as well
    // as the wheel's named fields. Being static, the list is built once for the whole fuzzing run.
    static const QStringList keys{QStringLiteral("Wheelname"), QStringLiteral("pick"),  QStringLiteral("match"),
                                  QStringLiteral("pool"),      QStringLiteral("combos"), QStringLiteral("tickets"),
                                  QStringLiteral("1"),         QStringLiteral("2"),      QStringLiteral("255")};
    // Sections 1 to 3 are checked whatever wheelcount says, so wheels past the stated count are
    // read too.
    for (int section = 1; section <= 3; ++section) {
        for (const QString &key : keys)
            NM_FUZZ_CHECK(file.value(section, key) == ini.value(QString::number(section), key));
        const WheelRead read = readWheel(file, section);
        // A wheel that readWheel refuses has no further rules to keep.
        if (!read.ok())
            continue;
        const WheelDefinition &w = read.wheel;
        NM_FUZZ_CHECK(w.pool >= 1 && w.pool <= kWheelBoxCount);
        NM_FUZZ_CHECK(w.tickets >= 0 && w.tickets <= kWheelMaxTickets);
        NM_FUZZ_CHECK(w.lines.size() == w.tickets);
        for (const WheelLine &line : w.lines) {
            NM_FUZZ_CHECK(line.count >= 0 && line.count <= kWheelLineMaxNumbers);
            // Bit p is set once place p has appeared on this line. A place seen twice fails the
            // check before it.
            unsigned seen = 0;
            for (int i = 0; i < line.count; ++i) {
                const int place = line.places[static_cast<size_t>(i)];
                NM_FUZZ_CHECK(place >= 1 && place <= w.pool);
                NM_FUZZ_CHECK(!(seen & (1u << place)));
                seen |= 1u << place;
            }
        }
    }
    return 0;
}
