#include "plugins/pellimor/templates/column_detail_order.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <regex>
#include <string>

#include "plugins/pellimor/detail/data_base_da_yang.h"
#include "plugins/pellimor/templates/zhu_da_yang.h"

namespace pellimor {

namespace {

struct NameParts {
    bool matched = false;
    std::wstring prefix, number, tail;
};

NameParts SplitName(const std::wstring& name) {
    static const std::wregex kPrefixAndNumber(L"(\\D+)(\\d+)", std::regex::ECMAScript);
    NameParts parts;
    std::wsmatch match;
    if (!std::regex_search(name, match, kPrefixAndNumber)) return parts;
    parts.matched = true;
    parts.prefix = match[1].str();
    parts.number = match[2].str();
    parts.tail = match.suffix().str();
    return parts;
}

// The digit runs compared as the numbers they write, without limit on their length: -1, 0
// or 1.
int CompareNumbers(const std::wstring& a, const std::wstring& b) {
    const std::size_t sa = std::min(a.find_first_not_of(L'0'), a.size());
    const std::size_t sb = std::min(b.find_first_not_of(L'0'), b.size());
    const std::wstring_view va = std::wstring_view(a).substr(sa), vb = std::wstring_view(b).substr(sb);
    if (va.size() != vb.size()) return va.size() < vb.size() ? -1 : 1;
    const int c = va.compare(vb);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

const std::wstring& NameOf(const DataBase_DaYang* entry) {
    static const std::wstring kNone;
    return entry != nullptr && entry->drawing != nullptr ? entry->drawing->name : kNone;
}

std::uint64_t Magnitude(long value) {
    return value < 0 ? 0ULL - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

} // namespace

bool CompareDetailElevations(const DataBase_DaYang* a, const DataBase_DaYang* b) {
    const ZhuDaYang* da = DrawingAs<const ZhuDaYang>(a);
    const ZhuDaYang* db = DrawingAs<const ZhuDaYang>(b);
    const std::int32_t bottomA = da != nullptr ? da->bottomElevation : 0;
    const std::int32_t bottomB = db != nullptr ? db->bottomElevation : 0;
    if (bottomA != bottomB) return bottomA < bottomB;
    const std::int32_t topA = da != nullptr ? da->topElevation : 0;
    const std::int32_t topB = db != nullptr ? db->topElevation : 0;
    return topA < topB;
}

bool CompareDetailNames(const std::wstring& nameA, std::int32_t bottomA, std::int32_t topA,
                        const std::wstring& nameB, std::int32_t bottomB, std::int32_t topB) {
    const NameParts pa = SplitName(nameA);
    const NameParts pb = SplitName(nameB);
    if (!pa.matched || !pb.matched || pa.prefix != pb.prefix) return nameA < nameB;
    // Different texts of one number (KZ01, KZ1) compare equal.
    if (pa.number != pb.number) return CompareNumbers(pa.number, pb.number) < 0;
    if (pa.tail == pb.tail) return bottomA != bottomB ? bottomA < bottomB : topA < topB;
    const long ta = std::wcstol(pa.tail.c_str(), nullptr, 10);
    const long tb = std::wcstol(pb.tail.c_str(), nullptr, 10);
    if (Magnitude(ta) != Magnitude(tb)) return Magnitude(ta) < Magnitude(tb);
    // An empty tail counts as the code unit 0, so KZ1 comes before KZ1(a) and KZ1-a.
    const wchar_t ca = pa.tail.empty() ? L'\0' : pa.tail.front();
    const wchar_t cb = pb.tail.empty() ? L'\0' : pb.tail.front();
    return ca < cb;
}

bool CompareDetailNames(const DataBase_DaYang* a, const DataBase_DaYang* b) {
    const ZhuDaYang* da = DrawingAs<const ZhuDaYang>(a);
    const ZhuDaYang* db = DrawingAs<const ZhuDaYang>(b);
    return CompareDetailNames(NameOf(a), da != nullptr ? da->bottomElevation : 0, da != nullptr ? da->topElevation : 0,
                              NameOf(b), db != nullptr ? db->bottomElevation : 0, db != nullptr ? db->topElevation : 0);
}

void SortDetailsByName(std::vector<DataBase_DaYang*>& entries) {
    // A merge sort: hand-typed names cannot make it read outside the list, whatever the
    // order of mixed name forms comes to.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const DataBase_DaYang* a, const DataBase_DaYang* b) { return CompareDetailNames(a, b); });
}

} // namespace pellimor
