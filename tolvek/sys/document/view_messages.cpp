/*
 * Keeps the numbers of the two registered messages in atomics, each registered by name when first
 * asked for, on whichever thread asks.
 */
#include "tolvek/sys/document/view_messages.h"

#include <atomic>

namespace sys {

namespace {

std::atomic<UINT> g_ivoke{0};
std::atomic<UINT> g_ivoke2{0};

UINT ReadOrRegister(std::atomic<UINT>& slot, const wchar_t* name) {
    UINT id = slot.load(std::memory_order_acquire);
    // Two threads may both find 0 here; the same name gives both the same number.
    if (id == 0) {
        id = RegisterWindowMessageW(name);
        slot.store(id, std::memory_order_release);
    }
    return id;
}

} // namespace

void RegisterViewMessages() {
    ReadOrRegister(g_ivoke, L"DocumentA_Ivoke");
    ReadOrRegister(g_ivoke2, L"DocumentA_Ivoke2");
}

UINT DocumentIvokeMessage() { return ReadOrRegister(g_ivoke, L"DocumentA_Ivoke"); }

UINT DocumentIvoke2Message() { return ReadOrRegister(g_ivoke2, L"DocumentA_Ivoke2"); }

} // namespace sys
