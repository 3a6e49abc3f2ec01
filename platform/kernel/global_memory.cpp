// GlobalAlloc and friends: blocks kept in a process-wide table by handle.
#include "platform/kernel/global_memory.h"

#include <map>
#include <memory>
#include <mutex>
#include <new>

#include "platform/kernel/error.h"
#include "platform/kernel/global_memory_table.h"

namespace platform {
namespace {

struct Block {
    std::unique_ptr<std::byte[]> data;
    SIZE_T size = 0;
    bool moveable = false;
    unsigned locks = 0;
    bool clipboard = false;
};

// Handles of movable blocks are the addresses of their Block records (distinct from every
// data address); handles of fixed blocks are their data addresses, as on Windows.
struct Blocks {
    std::mutex lock;
    std::map<UINT_PTR, std::unique_ptr<Block>> byHandle;
};

Blocks& blocks() {
    static Blocks* b = new Blocks; // the clipboard may free blocks during exit
    return *b;
}

Block* find(Blocks& b, HGLOBAL h) {
    auto it = b.byHandle.find(reinterpret_cast<UINT_PTR>(h));
    return it == b.byHandle.end() ? nullptr : it->second.get();
}

} // namespace

bool IsGlobalBlock(HGLOBAL h) {
    Blocks& b = blocks();
    std::lock_guard<std::mutex> guard(b.lock);
    return find(b, h) != nullptr;
}

void SetGlobalBlockOwnedByClipboard(HGLOBAL h, bool owned) {
    Blocks& b = blocks();
    std::lock_guard<std::mutex> guard(b.lock);
    if (Block* block = find(b, h)) block->clipboard = owned;
}

void FreeGlobalBlock(HGLOBAL h) {
    Blocks& b = blocks();
    std::lock_guard<std::mutex> guard(b.lock);
    b.byHandle.erase(reinterpret_cast<UINT_PTR>(h));
}

} // namespace platform

extern "C" {

PLATFORM_API HGLOBAL WINAPI GlobalAlloc(UINT uFlags, SIZE_T dwBytes) {
    auto block = std::make_unique<platform::Block>();
    try {
        // Never a zero-length array, so that every block has an address of its own.
        block->data = std::make_unique<std::byte[]>(dwBytes == 0 ? 1 : dwBytes);
    } catch (const std::bad_alloc&) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    block->size = dwBytes;
    block->moveable = (uFlags & GMEM_MOVEABLE) != 0;
    UINT_PTR handle = block->moveable ? reinterpret_cast<UINT_PTR>(block.get())
                                      : reinterpret_cast<UINT_PTR>(block->data.get());
    platform::Blocks& b = platform::blocks();
    std::lock_guard<std::mutex> guard(b.lock);
    b.byHandle.emplace(handle, std::move(block));
    return reinterpret_cast<HGLOBAL>(handle);
}

PLATFORM_API LPVOID WINAPI GlobalLock(HGLOBAL hMem) {
    platform::Blocks& b = platform::blocks();
    std::lock_guard<std::mutex> guard(b.lock);
    platform::Block* block = platform::find(b, hMem);
    if (block == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if (block->moveable) ++block->locks;
    return block->data.get();
}

PLATFORM_API BOOL WINAPI GlobalUnlock(HGLOBAL hMem) {
    platform::Blocks& b = platform::blocks();
    std::lock_guard<std::mutex> guard(b.lock);
    platform::Block* block = platform::find(b, hMem);
    if (block == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (!block->moveable) { // a fixed block has no lock count
        SetLastError(ERROR_SUCCESS);
        return FALSE;
    }
    if (block->locks == 0) {
        SetLastError(ERROR_NOT_LOCKED);
        return FALSE;
    }
    if (--block->locks > 0) return TRUE;
    SetLastError(ERROR_SUCCESS);
    return FALSE;
}

PLATFORM_API SIZE_T WINAPI GlobalSize(HGLOBAL hMem) {
    platform::Blocks& b = platform::blocks();
    std::lock_guard<std::mutex> guard(b.lock);
    platform::Block* block = platform::find(b, hMem);
    if (block == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    return block->size;
}

PLATFORM_API HGLOBAL WINAPI GlobalFree(HGLOBAL hMem) {
    platform::Blocks& b = platform::blocks();
    std::lock_guard<std::mutex> guard(b.lock);
    auto it = b.byHandle.find(reinterpret_cast<UINT_PTR>(hMem));
    // A block handed to the clipboard belongs to it; freeing it here would leave the
    // clipboard holding freed memory.
    if (it == b.byHandle.end() || it->second->clipboard) {
        SetLastError(ERROR_INVALID_HANDLE);
        return hMem;
    }
    b.byHandle.erase(it);
    return nullptr;
}
}
