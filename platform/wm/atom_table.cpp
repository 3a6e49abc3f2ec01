// The string-atom table shared by class names, registered messages and properties.
#include "platform/wm/atom_table.h"

#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/kernel/unicode_text.h"

namespace platform::wm {

namespace {

struct Table {
    std::mutex lock;
    std::unordered_map<std::wstring, ATOM> byFolded;
    std::vector<std::wstring> names; // index atom - kFirstStringAtom; the first spelling given
};

Table& T() {
    static Table* table = new Table; // never destroyed: atoms outlive every window
    return *table;
}

std::wstring Folded(const wchar_t* text, std::size_t n) {
    std::wstring out(n, L'\0');
    for (std::size_t i = 0; i < n; ++i)
        out[i] = FoldCase(text[i]);
    return out;
}

} // namespace

bool IsIntAtom(LPCWSTR nameOrAtom) {
    return (reinterpret_cast<ULONG_PTR>(nameOrAtom) >> 16) == 0;
}

ATOM AtomOf(LPCWSTR nameOrAtom, bool add) {
    if (!nameOrAtom) return 0;
    if (IsIntAtom(nameOrAtom)) {
        // An integer atom is itself; a string atom's number names that string.
        const auto value = static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(nameOrAtom));
        if (value < kFirstStringAtom) return value;
        Table& t = T();
        std::lock_guard guard(t.lock);
        return static_cast<std::size_t>(value - kFirstStringAtom) < t.names.size() ? value : 0;
    }
    // Bounded scan: a name longer than any atom may be is refused without reading past 256.
    std::size_t n = 0;
    while (n <= kMaxAtomName && nameOrAtom[n] != L'\0')
        ++n;
    if (n == 0 || n > kMaxAtomName) return 0;
    const std::wstring key = Folded(nameOrAtom, n);
    Table& t = T();
    std::lock_guard guard(t.lock);
    auto it = t.byFolded.find(key);
    if (it != t.byFolded.end()) return it->second;
    if (!add) return 0;
    const std::size_t index = t.names.size();
    if (index >= 0x10000 - kFirstStringAtom) return 0;
    const auto atom = static_cast<ATOM>(kFirstStringAtom + index);
    t.names.emplace_back(nameOrAtom, n);
    t.byFolded.emplace(key, atom);
    return atom;
}

bool AtomName(ATOM atom, std::wstring* name) {
    if (atom == 0) return false;
    if (atom < kFirstStringAtom) {
        *name = L"#" + std::to_wstring(atom);
        return true;
    }
    Table& t = T();
    std::lock_guard guard(t.lock);
    const std::size_t index = atom - kFirstStringAtom;
    if (index >= t.names.size()) return false;
    *name = t.names[index];
    return true;
}

} // namespace platform::wm
