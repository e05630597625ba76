// The INI reader (wheel definitions, plug-in list): the document read once
// answers as the single lookup does.

#include "FuzzCheck.h"

#include "shell/ReadIni.h"

#include <QStringList>

using namespace nm;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    // Parses the bytes once; each lookup below reads this parsed document.
    const IniDocument doc(bytes);
    // An empty section name and an empty key are looked up as well, as are names the input may
    // lack.
    static const QStringList sections{QStringLiteral("plugins"), QStringLiteral("1"), QStringLiteral("Wheels"),
                                      QStringLiteral(""), QStringLiteral("2")};
    static const QStringList keys{QStringLiteral("count"), QStringLiteral("Name"), QStringLiteral("location"),
                                  QStringLiteral("wheelcount"), QStringLiteral("")};
    for (const QString &section : sections) {
        for (const QString &key : keys) {
            const QString value = doc.value(section, key);
            // No value may be longer than kIniValueLimit.
            NM_FUZZ_CHECK(value.size() <= kIniValueLimit);
            // The parsed document and a lookup over the raw bytes must agree on each pair.
            NM_FUZZ_CHECK(value == ReadIniBytes(section, key, bytes));
        }
    }
    return 0;
}
