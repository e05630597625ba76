/*
 * Construction writes the database name into the settings and the draws into its file; destruction
 * closes the shared draw model.
 */
#include "support/DrawDatabase.h"

#include "DrawFileBuilder.h"
#include "drawdb/DrawModel.h"
#include "shell/SettingsKeys.h"

namespace nm::test {

DrawDatabase::DrawDatabase(const QVector<DrawRecord> &draws, const QString &fileName, Linked linked)
    : fx(linked), name(fileName), path(fx.folder().path(QStringLiteral("DataBases/") + fileName))
{
    writeSetting(keys::DataBaseName, name);
    writeDrawFile(path, draws);
}

DrawDatabase::~DrawDatabase()
{
    drawModel().close();
}

} // namespace nm::test
