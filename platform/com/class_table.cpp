// The table of classes served in process. Registrations run during static initialisation
// of the library, in no fixed order, so the table is made on first use.
#include "platform/com/class_table.h"

#include <mutex>
#include <vector>

#include "platform/com/objbase.h"

namespace platform::com {
namespace {

struct Entry {
    CLSID clsid;
    CreateObjectFn create;
};

struct ClassTable {
    std::mutex lock;
    std::vector<Entry> entries;
};

ClassTable& Table() {
    static ClassTable table;
    return table;
}

} // namespace

ClassRegistration::ClassRegistration(REFCLSID clsid, CreateObjectFn create) {
    ClassTable& table = Table();
    std::lock_guard<std::mutex> guard(table.lock);
    table.entries.push_back({clsid, create});
}

CreateObjectFn FindClass(REFCLSID clsid) {
    ClassTable& table = Table();
    std::lock_guard<std::mutex> guard(table.lock);
    for (const Entry& entry : table.entries)
        if (IsEqualCLSID(entry.clsid, clsid)) return entry.create;
    return nullptr;
}

} // namespace platform::com
