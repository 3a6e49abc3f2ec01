#include "plugins/durvane/common/host_access.h"

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"

namespace durvane {

namespace {

constexpr int kQueryProjectFolder = 6;
// The host writes the folder with its terminator into 255 units; one more keeps a zero.
constexpr int kFolderCapacity = 256;

} // namespace

sys::Application* Host() {
    return sys::AppInstance();
}

bool IsFormworkEdition() {
    sys::Application* app = Host();
    return app != nullptr && (app->GetEditionTag() & 0xFF) == 'm';
}

sys::Document* OpenDocument() {
    sys::Application* app = Host();
    return app != nullptr ? app->GetDocument() : nullptr;
}

sys::Database* OpenDatabase() {
    sys::Document* document = OpenDocument();
    return document != nullptr ? document->GetDatabase() : nullptr;
}

bool ProjectFolder(std::wstring* folder) {
    sys::Document* document = OpenDocument();
    if (document == nullptr || folder == nullptr) return false;
    wchar_t buffer[kFolderCapacity] = {};
    document->Query(kQueryProjectFolder, buffer);
    buffer[kFolderCapacity - 1] = 0;
    *folder = buffer;
    return !folder->empty();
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
