#pragma once

#include "ui/widgets/WidgetsMade.h"

namespace nm {

class SettingsStore;

// Everything the program does at start once the application object exists:
// the file-size signal ignored (a write past a limit fails and is reported),
// names, font, program folder and settings store, then startProgram and the
// event loop. A termination request (SIGTERM, SIGHUP, SIGINT) closes the
// frame as the user does, so that what is pending is written. Returns the
// loop's exit code.
int runProgram();

// The start from the settings store on: the program folder's layout made,
// the store installed (it must outlive the run), what went wrong with either
// said once, then the splash window (or the frame at once), whose main
// window makes its widgets as mainWindowWidgets says.
void startProgram(SettingsStore &store, WidgetsMade mainWindowWidgets = WidgetsMade::AfterFirstPaint);

} // namespace nm
