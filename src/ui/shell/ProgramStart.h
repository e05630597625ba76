#pragma once

namespace nm {

// Everything the program does at start once the application object exists:
// the file-size signal ignored (a write past a limit fails and is reported),
// names, font, program folder and settings store, then the splash window and
// the event loop. Returns the loop's exit code.
int runProgram();

} // namespace nm
