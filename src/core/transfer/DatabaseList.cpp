#include "transfer/DatabaseList.h"

#include "shell/ProgramFolder.h"

#include <algorithm>

namespace nm {

QStringList DatabaseListNames(const QList<RemoteEntry> &entries)
{
    // Sorted first, so that each name meets its copies next to it: linear
    // apart from the sort, for listings of any size.
    QStringList names;
    names.reserve(entries.size());
    for (const RemoteEntry &e : entries)
        if (!e.isFolder && isSafeDatabaseName(e.name))
            names << e.name;
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

} // namespace nm
