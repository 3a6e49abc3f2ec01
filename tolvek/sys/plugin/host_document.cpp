#include "tolvek/sys/plugin/host_document.h"

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"

namespace sys {

namespace {

constexpr int kQueryProjectFolder = 6;
constexpr int kQueryDatabaseChanges = 17;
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

std::uint64_t DatabaseChanges() {
    std::uint64_t changes = 0;
    if (Document* document = OpenDocument()) document->Query(kQueryDatabaseChanges, &changes);
    return changes;
}

} // namespace sys
