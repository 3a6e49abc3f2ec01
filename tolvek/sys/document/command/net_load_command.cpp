// The built-in command "NetLoad": asks for a .NET assembly and loads it through the bridge.
#include "platform/windows.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/document/command/builtin_commands.h"
#include "tolvek/sys/document/net_bridge.h"

namespace sys {

namespace {

// One filter entry; the literal's own terminator closes the list.
constexpr wchar_t kAssemblyFilter[] = L".NET程序集\0*.dll\0";
constexpr DWORD kPathLength = 260;

} // namespace

// Runs on the UI thread (the document never threads it), so the dialog and the message box
// are modal to the main window.
void __NetLoad() {
    Application* app = AppInstance();
    Document* document = app ? app->GetDocument() : nullptr;
    if (!document) return;
    HWND mainWindow = app->GetMainWindow();

    wchar_t path[kPathLength] = {};
    OPENFILENAMEW request{};
    request.lStructSize = sizeof(request);
    request.hwndOwner = mainWindow;
    request.lpstrFilter = kAssemblyFilter;
    request.lpstrFile = path;
    request.nMaxFile = kPathLength;
    request.lpstrTitle = L"选择.NET程序集";
    request.lpstrDefExt = L"dll";
    request.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    if (!GetOpenFileNameW(&request)) return;

    const bool loaded = LoadNetAssembly(document, path);
    MessageBoxW(mainWindow, loaded ? L"加载成功！" : L"加载失败！", L".NET程序集", MB_OK);
}

} // namespace sys
