#pragma once

#include "support/UiFixture.h"

#include "drawdb/DrawRecord.h"

#include <QString>
#include <QVector>

namespace nm::test {

// A window test's world whose current database holds the given draws: a
// temporary program folder and settings store (fx), the settings naming the
// database, and its file in the database folder (path). The open database
// is closed again at the end.
struct DrawDatabase {
    UiFixture fx;
    QString name;
    QString path;

    explicit DrawDatabase(const QVector<DrawRecord> &draws,
                          const QString &fileName = QStringLiteral("UK-National-Lottery.dat"),
                          Linked linked = Linked::Nothing);
    ~DrawDatabase();
    DrawDatabase(const DrawDatabase &) = delete;
    DrawDatabase &operator=(const DrawDatabase &) = delete;
};

} // namespace nm::test
