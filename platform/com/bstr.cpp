// BSTR texts: one malloc block holding the 4-byte byte count, the characters and a zero.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "platform/com/oleauto.h"

namespace {

// Allocates, measures and frees texts whose byte count sits just before the pointer that callers
// hold. SysAllocStringLen builds the block, and BlockOf steps back from the text to its start for
// SysStringLen and SysFreeString, so both need a pointer made here.
constexpr std::size_t kPrefix = sizeof(std::uint32_t);
static_assert(kPrefix % alignof(OLECHAR) == 0, "the text after the prefix must stay aligned");

std::byte* BlockOf(BSTR text) {
    return reinterpret_cast<std::byte*>(text) - kPrefix;
}

} // namespace

extern "C" {

BSTR WINAPI SysAllocStringLen(const OLECHAR* strIn, UINT ui) {
    // The prefix holds the byte count, so longer texts cannot be described.
    if (ui > UINT32_MAX / sizeof(OLECHAR)) return nullptr;
    const std::size_t bytes = std::size_t{ui} * sizeof(OLECHAR);
    // With 4-byte characters, a text of 3 takes 4 + 12 + 4 = 20 bytes; the stored count is 12,
    // without the terminator.
    void* block = std::malloc(kPrefix + bytes + sizeof(OLECHAR));
    if (!block) return nullptr;
    const auto count = static_cast<std::uint32_t>(bytes);
    std::memcpy(block, &count, kPrefix);
    auto* text = reinterpret_cast<OLECHAR*>(static_cast<std::byte*>(block) + kPrefix);
    if (strIn)
        std::memcpy(text, strIn, bytes);
    else
        std::memset(text, 0, bytes);
    text[ui] = L'\0';
    return text;
}

BSTR WINAPI SysAllocString(const OLECHAR* psz) {
    if (!psz) return nullptr;
    const std::size_t length = std::wcslen(psz);
    // Checked before the cast, which would otherwise cut a longer length down to a small one and
    // silently shorten the copy.
    if (length > UINT32_MAX) return nullptr;
    return SysAllocStringLen(psz, static_cast<UINT>(length));
}

void WINAPI SysFreeString(BSTR bstrString) {
    if (bstrString) std::free(BlockOf(bstrString));
}

UINT WINAPI SysStringLen(BSTR pbstr) {
    if (!pbstr) return 0;
    std::uint32_t count = 0;
    std::memcpy(&count, BlockOf(pbstr), kPrefix);
    return count / sizeof(OLECHAR);
}

} // extern "C"
