// Loading the .NET bridge and handing it assemblies; its command notification.
#include "tolvek/sys/document/net_bridge.h"

#include <string>
#include <vector>

#include "platform/windows.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/registration_lock.h"

namespace sys {

namespace {

// The main frame's service request, and its code that recalculates the ribbon layout (an
// assembly may have added buttons).
constexpr UINT kMainFrameRequest = WM_USER + 20;
constexpr WPARAM kRecalcRibbon = 5;

// Set and read on the UI thread only (loading and run by name both run there). The bridge
// counts as loaded once it passed every check; it is then never unloaded.
HMODULE g_bridge = nullptr;
NetSetCommand g_notifier = nullptr;
std::wstring g_testFileName; // empty: the real name

// The program's full path, however long: the folder part of a cut path would name another
// folder, and the bridge would be loaded from there.
std::wstring ProgramPath() {
    std::vector<wchar_t> buffer(512);
    for (;;) {
        const DWORD size = static_cast<DWORD>(buffer.size());
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), size);
        if (length == 0) return std::wstring();
        if (length < size) return std::wstring(buffer.data(), length);
        if (buffer.size() >= 65536) return std::wstring();
        buffer.resize(buffer.size() * 2);
    }
}

template <typename Function> Function Export(HMODULE module, const char* name) {
    return reinterpret_cast<Function>(GetProcAddress(module, name));
}

// Runs the checks on a freshly loaded bridge; on success remembers it.
bool AttachBridge(HMODULE module) {
    const auto getVersion = Export<NetGetVersion>(module, "AppGetVersion");
    if (!getVersion || getVersion() != kNetBridgeVersion) return false;
    const auto setMode = Export<NetSetMode>(module, "AppSetMode");
    const auto setApp = Export<NetSetApp>(module, "AppSetApp");
    const auto setCommand = Export<NetSetCommand>(module, "AppSetCommand");
    if (!setMode || !setApp || !setCommand) return false;
    setMode(module);
    setApp(AppInstance());
    g_bridge = module;
    g_notifier = setCommand;
    return true;
}

bool EnsureBridge() {
    if (g_bridge) return true;
    const std::wstring path = NetBridgePath();
    if (path.empty()) return false;
    HMODULE module = LoadLibraryW(path.c_str());
    if (!module) return false;
    if (AttachBridge(module)) return true;
    // Too old or incomplete: not remembered, so the next load tries again from the start.
    FreeLibrary(module);
    return false;
}

bool StartsWithIgnoringAsciiCase(const wchar_t* text, const wchar_t* prefix) {
    for (; *prefix; ++text, ++prefix) {
        wchar_t a = *text;
        wchar_t b = *prefix;
        if (a >= L'A' && a <= L'Z') a = static_cast<wchar_t>(a - L'A' + L'a');
        if (b >= L'A' && b <= L'Z') b = static_cast<wchar_t>(b - L'A' + L'a');
        if (a != b) return false;
    }
    return true;
}

// The drawing-exchange library and the bridge itself are never handed to the bridge as
// assemblies. Paths come with '/' here, and '\' is taken as a separator as well.
bool IsRefusedAssemblyName(const wchar_t* path) {
    const wchar_t* name = path;
    for (const wchar_t* p = path; *p; ++p) {
        if (*p == L'/' || *p == L'\\') name = p + 1;
    }
    return StartsWithIgnoringAsciiCase(name, L"Ravazudo.") || StartsWithIgnoringAsciiCase(name, L"Develop.");
}

} // namespace

std::wstring NetBridgePath() {
    const std::wstring program = ProgramPath();
    const std::size_t slash = program.rfind(L'/');
    // Only an absolute path: a bare name would be searched for along the library path.
    if (program.empty() || program[0] != L'/' || slash == std::wstring::npos) return std::wstring();
    const std::wstring name = g_testFileName.empty() ? std::wstring(kNetBridgeFileName) : g_testFileName;
    return program.substr(0, slash + 1) + name;
}

bool LoadNetAssembly(Document* /*document*/, const wchar_t* path) {
    if (!path || !EnsureBridge()) return false;
    if (IsRefusedAssemblyName(path)) return false;
    const auto netLoad = Export<NetLoadAssembly>(g_bridge, "AppNetLoad");
    if (!netLoad) return false;
    int answer = 0;
    {
        RegistrationOpenScope open;
        answer = netLoad(path);
    }
    if (answer != 0) {
        if (Application* app = AppInstance())
            SendMessageW(app->GetMainWindow(), kMainFrameRequest, kRecalcRibbon, 0);
    }
    return answer == 1;
}

NetSetCommand NetBridgeCommandNotifier() {
    return g_notifier;
}

void SetNetBridgeFileNameForTesting(const wchar_t* fileName) {
    g_testFileName = fileName ? fileName : L"";
    g_bridge = nullptr;
    g_notifier = nullptr;
}

} // namespace sys
