#pragma once

#include <QString>
#include <QStringList>

namespace nm {

class DrawModel;
class Settings;

// The database files of the DataBases folder.
namespace DatabaseFiles {

// The ".dat" files of the database folder (extension matched without regard
// to case), names that can safely be joined into a path only, in name order.
QStringList list();

// True when the file is the database in use: the model's path when it has a
// database open, else the database named in the settings.
bool isActive(const QString &fileName, const DrawModel &model, const Settings &settings);

// Deletes a database file of the folder. Returns an error text, empty on success.
QString remove(const QString &fileName);

} // namespace DatabaseFiles
} // namespace nm
