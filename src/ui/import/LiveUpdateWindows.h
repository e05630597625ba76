#pragma once

#include <QString>

namespace nm {

class FrmGetDatabases;
class frmLiveUpdate;
class WindowRegistry;

// How the frame opens the list of database files on the server and the
// update wizard, and what they do to the other windows.

// The wizard for a database file, made and wired on first use; an open
// wizard takes the new name unless it is busy.
frmLiveUpdate *ShowLiveUpdate(WindowRegistry &registry, const QString &databaseName);
// The frame's "Live Update": the wizard for the current database, then the
// main window closes (writing its changed draws first). With no server
// configured it says so and opens nothing.
void MnuLiveUpdate_Click(WindowRegistry &registry);
// The database window's Connect: the list, which connects as it opens;
// null, after a message, when no server is configured for it.
FrmGetDatabases *ShowDatabaseList(WindowRegistry &registry);

} // namespace nm
