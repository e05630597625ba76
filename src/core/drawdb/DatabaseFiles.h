#pragma once

#include <QString>
#include <QStringList>

namespace nm {

// The database files of the DataBases folder.
namespace DatabaseFiles {

// The ".dat" files of the database folder (extension matched without regard
// to case), names that can safely be joined into a path only, in name order.
QStringList list();

// True when the file is the database in use: the open database's path when a
// database is open, else the database named in the settings.
bool isActive(const QString &fileName);

// Deletes a database file of the folder. Returns an error text, empty on success.
QString remove(const QString &fileName);

} // namespace DatabaseFiles
} // namespace nm
