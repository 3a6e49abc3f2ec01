// The kernel handle table and CloseHandle.
#include "platform/kernel/handle_table.h"

#include <mutex>
#include <unordered_map>
#include <utility>

#include "platform/kernel/error.h"
#include "platform/kernel/file.h"

namespace platform {
namespace {

struct Table {
    std::mutex lock;
    std::unordered_map<UINT_PTR, std::shared_ptr<KernelObject>> objects;
    // Handle values count up in steps of 4 from 0x100, like the handles Windows gives out,
    // so they stay clear of null, of the pseudo-handles (-1, -2, ...) and of small integers.
    UINT_PTR next = 0x100;
};

Table& table() {
    static Table* instance = new Table; // never destroyed: handles may be closed during exit
    return *instance;
}

} // namespace

HANDLE InsertHandle(std::shared_ptr<KernelObject> object) {
    Table& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    UINT_PTR value = t.next;
    t.next += 4;
    t.objects.emplace(value, std::move(object));
    return reinterpret_cast<HANDLE>(value);
}

std::shared_ptr<KernelObject> LookupHandle(HANDLE handle) {
    Table& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    auto it = t.objects.find(reinterpret_cast<UINT_PTR>(handle));
    return it == t.objects.end() ? nullptr : it->second;
}

std::shared_ptr<KernelObject> RemoveHandle(HANDLE handle) {
    Table& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    auto it = t.objects.find(reinterpret_cast<UINT_PTR>(handle));
    if (it == t.objects.end()) return nullptr;
    std::shared_ptr<KernelObject> object = std::move(it->second);
    t.objects.erase(it);
    return object;
}

} // namespace platform

extern "C" PLATFORM_API BOOL WINAPI CloseHandle(HANDLE hObject) {
    std::shared_ptr<platform::KernelObject> object = platform::RemoveHandle(hObject);
    if (!object) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return object->Close();
}
