#pragma once

class QWidget;

namespace nm {

class FrmImportWizard;

// Shows the import wizard, made on first use, and brings it to the front: in
// the frame of the window asking when it has one, else as a window of its
// own. A database the wizard writes appears in the database window's list.
FrmImportWizard *ShowImportWizard(QWidget *from);

} // namespace nm
