#pragma once

#include <QString>
#include <QStringList>

namespace nm {

class Settings;

inline const QString kDefaultDatabaseName = QStringLiteral("UK-National-Lottery.dat");

struct DatabaseNameResult {
    QString name;    // the current database's file name, always a safe name
    QString warning; // set when the stored name was unusable and the default was taken instead
};

// LoadDatabaseSettings: the current database name from "DataBaseName". An
// empty or unsafe setting gives "UK-National-Lottery.dat", which is stored.
DatabaseNameResult LoadDatabaseSettings(const Settings &settings);
// SelectDatabase: stores the name and gives the database its default column
// captions when it has none yet.
void SelectDatabase(const QString &name, const Settings &settings);
// The seven column captions of a database ("Hd1".."Hd7"), or "B1".."B6","BB"
// when "Hd1" is empty.
QStringList LoadColumnHeaders(const QString &name, const Settings &settings);

} // namespace nm
