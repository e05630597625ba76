#pragma once

#include "transfer/FtpClient.h"

#include <QStringList>

namespace nm {

// The server folder the database list reads, from the server's root.
inline const QString kDatabaseListFolder = QStringLiteral("/Files");

// The database files among a server folder's entries: only names that can
// safely become a local file name (a plain name ending ".dat", without "/",
// "\", ".." or control characters) and are not folders, each once, in the
// order of a sorted list box: without regard to case, then exactly.
QStringList DatabaseListNames(const QList<RemoteEntry> &entries);

} // namespace nm
