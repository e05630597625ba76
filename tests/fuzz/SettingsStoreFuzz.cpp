// The settings file: whatever it holds, what the store writes back reads
// back as the same store.

#include "FuzzCheck.h"

#include "shell/SettingsStore.h"

using namespace nm;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    SettingsStore first;
    first.parse(fuzz::bytesOf(data, size));
    const QByteArray written = SettingsStore::serialize(first);
    SettingsStore second;
    second.parse(written);
    NM_FUZZ_CHECK(SettingsStore::serialize(second) == written);
    return 0;
}
