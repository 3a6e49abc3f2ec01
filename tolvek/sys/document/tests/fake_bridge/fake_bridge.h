// The control record of the tests' stand-in for the .NET bridge: what the tests set before a
// load and what the stand-in saw. The stand-in exports it as FakeBridgeControl.
#pragma once

#include <atomic>

#include "platform/types.h"

namespace sys {
class Application;
}

namespace fakebridge {

// The command the stand-in registers while it loads an assembly.
inline constexpr const char* kCommandName = "FakeNetCommand";

struct Control {
    // Set by the tests.
    int version = 48;      // AppGetVersion's answer
    int netLoadAnswer = 1; // AppNetLoad's answer

    // Seen by the stand-in.
    int getVersionCalls = 0;
    int setModeCalls = 0;
    HMODULE setModeHandle = nullptr;
    int setAppCalls = 0;
    sys::Application* app = nullptr;
    int setCommandCalls = 0;
    char lastCommand[64] = {};
    int netLoadCalls = 0;
    wchar_t lastPath[512] = {};
    std::atomic<int> commandRuns{0}; // the registered command runs on the command thread
};

using ControlFunction = Control* (*)();

} // namespace fakebridge
