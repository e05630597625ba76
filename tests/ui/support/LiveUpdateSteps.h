#pragma once

namespace nm {
class frmLiveUpdate;
} // namespace nm

namespace nm::test {

// The update wizard's steps as the user sees them end: its "Next" button is
// greyed while it connects (step 3) and while it compares and downloads
// (step 4), and comes back when that ends, reading "Finish" once nothing
// more is to follow.

// Presses "Next" for steps 2 and 3 and waits for the connection to end; true
// when the wizard is connected ("Next" is back and still leads on), false
// when it is not or the connection never ended.
[[nodiscard]] bool connectLiveUpdate(frmLiveUpdate &wizard);
// True once step 4 has ended: "Finish" is there to be pressed.
[[nodiscard]] bool liveUpdateEnded(frmLiveUpdate &wizard);
// Waits for the end of step 4; false when it did not end in time.
[[nodiscard]] bool waitForLiveUpdateEnd(frmLiveUpdate &wizard, int milliseconds = 30000);

} // namespace nm::test
