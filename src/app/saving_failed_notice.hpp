#pragma once
// Tells the player once, over the first screen that can hold a dialog, that nothing of this run can
// be saved (the preference store could not be kept on disk).
namespace kf::app {

// Does nothing while the store is on disk. Otherwise waits for the first dialog layer and shows the
// message dialog there once.
void ShowSavingFailedNotice();

}  // namespace kf::app
