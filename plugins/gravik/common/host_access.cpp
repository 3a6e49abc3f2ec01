/*
 * Gives the slab module its access to the host, the floors and the message box. FloorObject
 * resolves and checks a floor, and FloorHeightAndBase reads its properties through it, so both
 * treat id 0 as the current floor.
 */
#include "plugins/gravik/common/host_access.h"

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"

namespace gravik {

namespace {

constexpr const wchar_t* kCaption = L"Quarnel3D模板";
// The host's floors answer to this class name.
constexpr const char* kFloorClass = "InBlockTable";

} // namespace

sys::Application* Host() {
    return sys::AppInstance();
}

sys::BlockTable* FloorObject(std::uint64_t floorId) {
    sys::Database* db = OpenDatabase();
    if (db == nullptr) return nullptr;
    if (floorId == 0) floorId = db->CurrentFloorId();
    sys::HandledObject* object = db->GetObject(floorId);
    // An id may belong to another kind of object, so the class is checked before the cast.
    return object != nullptr && object->IsKindOfName(kFloorClass) ? static_cast<sys::BlockTable*>(object) : nullptr;
}

bool FloorHeightAndBase(std::uint64_t floorId, std::int32_t* height, std::int32_t* base) {
    sys::BlockTable* floor = FloorObject(floorId);
    std::int16_t h = 0;
    std::int32_t b = 0;
    // Both values are read before either output is written, so a failure leaves the caller's
    // variables untouched.
    if (floor == nullptr || !floor->GetProperty(2, &h) || !floor->GetProperty(3, &b)) return false;
    if (height != nullptr) *height = h;
    if (base != nullptr) *base = b;
    return true;
}

void ShowModuleMessage(const std::wstring& text, std::int32_t type) {
    if (sys::Application* app = Host()) app->ShowMessage(text.c_str(), kCaption, type);
}

} // namespace gravik
