#include "tolvek/sys/plugin/host_document.h"

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"

namespace sys {

namespace {

constexpr int kQueryProjectFolder = 6;
// The host writes the folder with its terminator into 255 units; one more keeps a zero.
constexpr int kFolderCapacity = 256;

} // namespace

Document* OpenDocument() {
    Application* app = AppInstance();
    return app != nullptr ? app->GetDocument() : nullptr;
}

Database* OpenDatabase() {
    Document* document = OpenDocument();
    return document != nullptr ? document->GetDatabase() : nullptr;
}

bool ProjectFolder(std::wstring* folder) {
    Document* document = OpenDocument();
    if (document == nullptr || folder == nullptr) return false;
    wchar_t buffer[kFolderCapacity] = {};
    document->Query(kQueryProjectFolder, buffer);
    buffer[kFolderCapacity - 1] = 0;
    *folder = buffer;
    return !folder->empty();
}

} // namespace sys
