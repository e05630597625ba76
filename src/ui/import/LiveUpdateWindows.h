#pragma once

#include <QString>

namespace nm {

class FrmGetDatabases;
class frmLiveUpdate;
class frmMain;

// How the frame opens the list of database files on the server and the
// update wizard, and what the frame does for them.

// The wizard for a database file, made and wired on first use; an open
// wizard takes the new name unless it is busy.
frmLiveUpdate *ShowLiveUpdate(frmMain &frame, const QString &databaseName);
// The frame's "Live Update": the wizard for the current database, then the
// main window closes (writing its changed draws first).
void MnuLiveUpdate_Click(frmMain &frame);
// The database window's Connect: the list, which connects as it opens.
FrmGetDatabases *ShowDatabaseList(frmMain &frame);

} // namespace nm
