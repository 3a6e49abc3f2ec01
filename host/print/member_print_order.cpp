#include "host/print/member_print_order.h"

#include <cstring>

namespace host::print {
namespace {

struct SlabClass {
    const char* className;
    int rank;
    const wchar_t* barName;
};

constexpr SlabClass kSlabClasses[] = {
    {"ZDJSteel", 20, L"底筋"},  {"ZGJSteel", 21, L"盖筋"},   {"ZMJSteel", 22, L"面筋"},
    {"ZFBJSteel", 23, L"分布筋"}, {"ZJQJSteel", 24, L"加强筋"}, {"ZMaDengSteel", 25, L"马凳"},
};

const SlabClass* FindSlabClass(const char* className) {
    if (!className) return nullptr;
    for (const auto& c : kSlabClasses)
        if (std::strcmp(c.className, className) == 0) return &c;
    return nullptr;
}

} // namespace

int MemberPrintRank(const wchar_t* displayName, const char* className) {
    if (!displayName || !*displayName) return 255;
    switch (displayName[0]) {
    case L'柱': return 1;
    case L'墙': return 2;
    case L'梁': return 3;
    case L'板': {
        const SlabClass* c = FindSlabClass(className);
        return c ? c->rank : 26;
    }
    default: return 0;
    }
}

const wchar_t* SlabBarKindName(const char* className) {
    const SlabClass* c = FindSlabClass(className);
    return c ? c->barName : L"板筋";
}

bool MemberPrintLess(const MemberPrintKey& a, const MemberPrintKey& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    return a.label.Less(b.label);
}

} // namespace host::print
