#include "transfer/DatabaseList.h"

#include "shell/ProgramFolder.h"

#include <algorithm>

namespace nm {

QStringList DatabaseListNames(const QList<RemoteEntry> &entries)
{
    QStringList names;
    for (const RemoteEntry &e : entries)
        if (!e.isFolder && isSafeDatabaseName(e.name) && !names.contains(e.name))
            names << e.name;
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

} // namespace nm
