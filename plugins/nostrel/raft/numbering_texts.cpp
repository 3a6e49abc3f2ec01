#include "plugins/nostrel/raft/numbering_texts.h"

#include <cstdlib>

namespace nostrel {

int FormatNumberRange(std::int64_t from, std::int64_t to, std::wstring* out) {
    if (out == nullptr) return 0;
    const std::size_t before = out->size();
    out->append(std::to_wstring(from));
    // A difference of 1 is two neighbours, which a range would not shorten.
    if (to != 0 && std::llabs(to - from) >= 2) out->append(L"~").append(std::to_wstring(to));
    return static_cast<int>(out->size() - before);
}

bool HasQueryPlaceholder(const wchar_t* text) {
    if (text == nullptr) return false;
    for (const wchar_t* p = text; *p != 0; ++p)
        if (*p == L'+' && (p[1] == L'?' || p[1] == L'？')) return true;
    return false;
}

} // namespace nostrel
