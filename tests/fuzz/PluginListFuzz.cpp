// The plug-in list as the frame reads it at start-up.

#include "FuzzCheck.h"

#include "shell/PluginList.h"
#include "shell/ReadIni.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace nm;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Plugins.txt"));
    {
        QFile f(path);
        NM_FUZZ_CHECK(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        NM_FUZZ_CHECK(f.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size)) == qint64(size));
    }
    const QList<PluginEntry> entries = readPluginList(path, QStringLiteral("/opt/numerast"));
    NM_FUZZ_CHECK(entries.size() <= 32767);
    for (const PluginEntry &e : entries) {
        NM_FUZZ_CHECK(e.name.size() <= kIniValueLimit);
        // No location names a file of the folder the program was started
        // from: each is empty, a web address, or a whole path.
        QString location = e.location.trimmed();
        const bool webAddress = isWebAddress(location);
        location.replace(u'\\', u'/');
        NM_FUZZ_CHECK(location.isEmpty() || webAddress || QDir::isAbsolutePath(location));
    }
    return 0;
}
