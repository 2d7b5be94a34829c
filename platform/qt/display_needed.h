#pragma once
// Quorvel is a window and needs a graphical display. Started where there is none (over ssh
// without X forwarding, in a container), the toolkit gives up while it starts and aborts the
// program, core dump and all, with words about platform plugins. Between these two calls such a
// failure instead ends the program with status 1 and a message that says what is missing.

// From just before the toolkit starts.
namespace platform {

void WatchToolkitStart();
// From when it has started: its messages are its own again.
void EndToolkitStartWatch();

}  // namespace platform
