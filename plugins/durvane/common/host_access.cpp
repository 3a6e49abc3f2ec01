#include "plugins/durvane/common/host_access.h"

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"

namespace durvane {

sys::Application* Host() {
    return sys::AppInstance();
}

std::wstring WallFilePath(const wchar_t* folder, const wchar_t* file) {
    std::wstring path;
    if (folder != nullptr) path = folder;
    else if (!ProjectFolder(&path)) return {};
    // An empty folder would put the file at the root of the file system.
    if (path.empty()) return {};
    path += L"\\墙\\";
    path += file;
    return path;
}

void ShowModuleMessage(const std::wstring& text, const wchar_t* caption, std::int32_t type) {
    if (sys::Application* app = Host()) app->ShowMessage(text.c_str(), caption, type);
}

} // namespace durvane
