#pragma once

namespace nm {

// A write past the largest file the process may write (a file-size limit,
// "ulimit -f") raises a signal that ends the process at once, unsaved work and
// all. Ignored, the write fails with an error instead, which the writer
// reports like a full disk. The program calls this first thing at its start.
void ignoreFileSizeSignal();

} // namespace nm
