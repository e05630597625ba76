// The web link list: whatever it holds, the list written back reads back
// as the same entries.

#include "FuzzCheck.h"

#include "drawdb/WebLinks.h"

using namespace nm;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList entries = WebLinks::parse(fuzz::bytesOf(data, size));
    NM_FUZZ_CHECK(WebLinks::parse(WebLinks::serialize(entries)) == entries);
    for (const QString &entry : entries) {
        const QString address = WebLinks::openableWebAddress(WebLinks::addressOf(entry));
        NM_FUZZ_CHECK(address.isEmpty() || address.startsWith(QStringLiteral("http"), Qt::CaseInsensitive));
    }
    return 0;
}
