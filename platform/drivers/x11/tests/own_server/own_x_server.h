// Tests that need a screen of their own (their own size or dpi, their own pointer and
// clipboard) run part of their program as a child on an X server they start themselves: the
// parent test starts Xvfb, runs the child's disabled tests on it and reports how they ended.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace ownx {

// True when an Xvfb program is found on the PATH.
bool XvfbFound();

// Runs this program's tests matching `filter` (disabled ones included) in a child process on
// an X server of its own: Xvfb with `serverArgs` (e.g. "-screen", "0", "1024x768x24",
// "-dpi", "144"), DISPLAY naming it and `childVariable` set to 1; DISPLAY, QUARNEL_DRIVER and
// GTEST_ variables of this process are not passed on, everything else is. Fails the calling
// test when the server does not start, or the child fails, ends by a signal or outlasts
// `childSeconds` (it is then stopped).
void RunChildOnOwnServer(const std::vector<std::string>& serverArgs, const char* childVariable,
                         const char* filter, int childSeconds);

// Waits up to `seconds` for the process; true with its status when it ended.
bool WaitFor(pid_t pid, int seconds, int* status);
// Ends the process: SIGTERM, and SIGKILL when it has not ended 5 s later.
void Stop(pid_t pid);

// Saves the whole screen of DISPLAY as a PNG file at `path` (ImageMagick's import), for a
// person to look at; false when import is missing, fails or takes over 30 s.
bool SaveScreen(const std::string& path);

} // namespace ownx
