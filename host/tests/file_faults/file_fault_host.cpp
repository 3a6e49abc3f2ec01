// The host program in this process with no user at it: makes a project and saves it, or
// opens one, saves it and closes it, with the modules of a plug-in folder. Every message box
// is answered at once (OK, or No to a question) and its text written to the log, one record
// per box, each ended by a line "\x1e". The answer code is 0 when the project was saved,
// 1 when it did not open or save, 2 for bad arguments.
//   file_fault_host --plugins <folder> --home <folder> --log <file> --create <folder> <name>
//   file_fault_host --plugins <folder> --home <folder> --log <file> --open <header .zaz>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "host/frame/main_frame.h"
#include "host/shell/application.h"
#include "host/view/cad_view.h"
#include "platform/dialogs/message_box.h"
#include "platform/kernel/codepage.h"
#include "platform/windows.h"
#include "plugins/testing/message_pump.h"

namespace {

std::wstring Wide(const std::string& utf8) {
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

std::string Utf8(const std::wstring& wide) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr,
                                      nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n, nullptr, nullptr);
    return out;
}

int RecordBox(void* context, HWND, LPCWSTR text, LPCWSTR, UINT type) {
    std::FILE* log = static_cast<std::FILE*>(context);
    const std::string record = Utf8(text ? text : L"");
    std::fwrite(record.data(), 1, record.size(), log);
    std::fputs("\n\x1e\n", log);
    std::fflush(log);
    return (type & 0xF) == MB_YESNO || (type & 0xF) == MB_YESNOCANCEL ? IDNO : IDOK;
}

CADView* View(Application& app) {
    CMainFrame* frame = app.Frame();
    return frame ? dynamic_cast<CADView*>(frame->GetActiveView()) : nullptr;
}

struct Arguments {
    std::string plugins, home, log, create, name, open;
};

bool Parse(int argc, char** argv, Arguments* a) {
    for (int i = 1; i < argc; ++i) {
        const std::string key = argv[i];
        const bool more = i + 1 < argc;
        if (key == "--plugins" && more) a->plugins = argv[++i];
        else if (key == "--home" && more) a->home = argv[++i];
        else if (key == "--log" && more) a->log = argv[++i];
        else if (key == "--open" && more) a->open = argv[++i];
        else if (key == "--create" && i + 2 < argc) {
            a->create = argv[++i];
            a->name = argv[++i];
        } else return false;
    }
    return !a->plugins.empty() && !a->home.empty() && !a->log.empty() && (a->create.empty() != a->open.empty());
}

} // namespace

int main(int argc, char** argv) {
    Arguments a;
    if (!Parse(argc, argv, &a)) {
        std::fprintf(stderr, "usage: file_fault_host --plugins D --home D --log F (--create D NAME | --open F)\n");
        return 2;
    }
    std::FILE* log = std::fopen(a.log.c_str(), "ab");
    if (log == nullptr) return 2;
    setenv("XDG_CONFIG_HOME", (a.home + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (a.home + "/data").c_str(), 1);
    setenv("HOME", a.home.c_str(), 1);
    PlatformSetMessageBoxHook(&RecordBox, log);
    CMainFrame::SetPluginFolder(Wide(a.plugins));

    bool saved = false;
    {
        auto app = std::make_unique<Application>();
        if (app->InitInstance() && View(*app) != nullptr) {
            plugintest::PumpFor(100);
            CADView* view = View(*app);
            const bool open = a.create.empty() ? view->OpenProject((L"&" + Wide(a.open)).c_str())
                                               : view->CreateProject(Wide(a.create), Wide(a.name));
            saved = open && view->SaveProject();
            plugintest::PumpFor(100);
        }
        if (CWnd* main = app->m_pMainWnd; main && main->GetSafeHwnd()) main->SendMessage(WM_CLOSE);
        if (CWnd* main = app->m_pMainWnd; main && main->GetSafeHwnd()) main->DestroyWindow();
        plugintest::Dispatch();
        MSG quit;
        PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
        app->ExitInstance();
    }
    PlatformSetMessageBoxHook(nullptr, nullptr);
    std::fclose(log);
    return saved ? 0 : 1;
}
