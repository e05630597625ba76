// The text loaders (lists and reports read back from their files): any
// bytes give fields and lines, and a text saved reads back line for line.

#include "FuzzCheck.h"

#include "shell/TextFiles.h"
#include "shell/Win1252.h"

using namespace nm;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = fromWin1252(fuzz::bytesOf(data, size));
    const QStringList fields = splitDelimitedFields(text);
    const QStringList lines = splitLines(text);
    NM_FUZZ_CHECK(fields.size() >= lines.size());
    for (const QString &field : fields)
        NM_FUZZ_CHECK(!field.contains(u'\r') && !field.contains(u'\n'));
    // Lines joined as a report is saved split back into the same lines.
    NM_FUZZ_CHECK(splitLines(joinLinesCrLf(lines)) == lines);
    NM_FUZZ_CHECK(fromWin1252(toWin1252(text)) == text);
    return 0;
}
