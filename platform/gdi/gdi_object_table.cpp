// The GDI handle table and its lock.
#include "platform/gdi/gdi_object_table.h"

#include <unordered_map>

namespace platform::gdi {

namespace {

struct Table {
    std::unordered_map<std::uintptr_t, std::shared_ptr<GdiObject>> objects;
    std::uintptr_t next = 0x10000;
};

Table& table() {
    static Table* t = new Table; // outlives every static that may still delete objects
    return *t;
}

} // namespace

std::recursive_mutex& GdiLock() {
    static std::recursive_mutex* lock = new std::recursive_mutex;
    return *lock;
}

HGDIOBJ InsertObject(std::shared_ptr<GdiObject> object) {
    GdiGuard guard(GdiLock());
    Table& t = table();
    // Steps of 4 keep the values looking like pointers and leave the low bits clear.
    t.next += 4;
    HGDIOBJ h = reinterpret_cast<HGDIOBJ>(t.next);
    object->handle = h;
    t.objects.emplace(t.next, std::move(object));
    return h;
}

std::shared_ptr<GdiObject> LookupObject(HGDIOBJ handle) {
    GdiGuard guard(GdiLock());
    Table& t = table();
    auto it = t.objects.find(reinterpret_cast<std::uintptr_t>(handle));
    return it == t.objects.end() ? nullptr : it->second;
}

std::shared_ptr<GdiObject> RemoveObject(HGDIOBJ handle) {
    GdiGuard guard(GdiLock());
    Table& t = table();
    auto it = t.objects.find(reinterpret_cast<std::uintptr_t>(handle));
    if (it == t.objects.end()) return nullptr;
    std::shared_ptr<GdiObject> o = std::move(it->second);
    t.objects.erase(it);
    return o;
}

} // namespace platform::gdi
