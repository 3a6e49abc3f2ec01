/*
 * Gives the module its access to the host's application, project folder, buildings and objects.
 * Nothing is cached: the functions ask the host at each call, and a missing document or database
 * comes back as false, null or an empty list.
 */
#include "plugins/pellimor/common/host_access.h"

#include "platform/dialogs/message_box.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/building_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/plugin/host_edition.h"

namespace pellimor {

namespace {

// The document writes at most 255 units and the terminator.
constexpr int kFolderCapacity = 256;

} // namespace

sys::Application* GetHostApplication() {
    return sys::AppInstance();
}

bool IsFormworkHost() {
    return sys::IsFormworkEdition();
}

sys::HandledObject* ReadObject(sys::Transaction* transaction, std::uint64_t id) {
    if (id == 0) return nullptr;
    // A given transaction has the last word; when it finds nothing, the database is not asked as
    // well.
    if (transaction != nullptr) return transaction->ReadObject(id);
    sys::Database* database = OpenDatabase();
    return database != nullptr ? database->GetObject(id) : nullptr;
}

bool ProjectFolder(std::wstring* folder) {
    sys::Document* document = OpenDocument();
    if (document == nullptr) return false;
    // Zeroed so that a query that writes nothing yields an empty folder, still with the answer
    // true; callers test for empty themselves.
    wchar_t text[kFolderCapacity] = {};
    document->Query(6, text);
    // Ends the text within the buffer whatever was written, as the assignment reads up to the
    // terminator.
    text[kFolderCapacity - 1] = L'\0';
    *folder = text;
    return true;
}

std::vector<std::uint64_t> BuildingIds() {
    std::vector<std::uint64_t> ids;
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return ids;
    const std::int32_t count = database->BuildingCount();
    for (std::int32_t i = 0; i < count; ++i) {
        // Missing buildings are skipped, so a position in the result need not be the building's
        // index.
        if (sys::BuildingTable* building = database->GetBuilding(i)) ids.push_back(building->BuildingId());
    }
    return ids;
}

void ShowWarning(const std::wstring& text, const wchar_t* caption) {
    // Without an application the warning is dropped silently.
    if (sys::Application* app = GetHostApplication())
        app->ShowMessage(text.c_str(), caption, MB_OK | MB_ICONWARNING);
}

} // namespace pellimor
