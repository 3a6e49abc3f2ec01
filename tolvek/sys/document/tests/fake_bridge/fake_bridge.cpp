// The tests' stand-in for the .NET bridge: the five exports the program calls, answering as
// the tests ask, and recording what it was given. It registers one named command through the
// host-services object while it "loads" an assembly, as a real assembly would.
#include "tolvek/sys/document/tests/fake_bridge/fake_bridge.h"

#include <cstring>
#include <cwchar>

#include "tolvek/sys/app/application.h"

#define FAKE_BRIDGE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

fakebridge::Control g_control;

void FakeNetCommand() {
    ++g_control.commandRuns;
}

} // namespace

FAKE_BRIDGE_EXPORT fakebridge::Control* FakeBridgeControl() {
    return &g_control;
}

FAKE_BRIDGE_EXPORT int AppGetVersion() {
    ++g_control.getVersionCalls;
    return g_control.version;
}

FAKE_BRIDGE_EXPORT void AppSetMode(HMODULE bridge) {
    ++g_control.setModeCalls;
    g_control.setModeHandle = bridge;
}

FAKE_BRIDGE_EXPORT void AppSetApp(sys::Application* app) {
    ++g_control.setAppCalls;
    g_control.app = app;
}

FAKE_BRIDGE_EXPORT void AppSetCommand(const char* name) {
    ++g_control.setCommandCalls;
    std::strncpy(g_control.lastCommand, name ? name : "", sizeof(g_control.lastCommand) - 1);
}

FAKE_BRIDGE_EXPORT int AppNetLoad(const wchar_t* path) {
    ++g_control.netLoadCalls;
    std::wcsncpy(g_control.lastPath, path ? path : L"", sizeof(g_control.lastPath) / sizeof(wchar_t) - 1);
    if (g_control.app) g_control.app->RegisterCommand(fakebridge::kCommandName, &FakeNetCommand);
    return g_control.netLoadAnswer;
}
