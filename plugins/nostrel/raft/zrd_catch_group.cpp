// How the raft panel's member list shows and groups sump pits, and how a failed foundation
// model names the pit.
#include <cwchar>

#include "plugins/nostrel/common/whole_millimetres.h"
#include "plugins/nostrel/raft/zrd_catch.h"

namespace nostrel {

namespace {

constexpr int kLabelCapacity = 200;

} // namespace

int ZrdCatch::FormatGroupLabel(wchar_t* out, const int* count) const {
    if (out == nullptr) return 0;
    const wchar_t* lock = IsLocked() ? L"[锁]" : L"";
    const int n = count == nullptr || *count == 1
                      ? std::swprintf(out, kLabelCapacity, L"%ls %d %ls", number.c_str(), depth, lock)
                      : std::swprintf(out, kLabelCapacity, L"%ls(%d个) %d %ls", number.c_str(), *count, depth, lock);
    if (n >= 0) return n;
    // A name too long for the list's line is cut at its end.
    out[kLabelCapacity - 1] = L'\0';
    return static_cast<int>(std::wcslen(out));
}

bool ZrdCatch::SameGroupAs(const ZrdBase* other) const {
    if (other == nullptr || other->MemberKind() != MemberKind()) return false;
    const auto& o = static_cast<const ZrdCatch&>(*other);
    return slopeOffset == o.slopeOffset && number == o.number && slopeAngle == o.slopeAngle &&
           slabThickness == o.slabThickness && depth == o.depth;
}

void ZrdCatch::AppendModelError(std::wstring* text, int stage) const {
    if (text == nullptr) return;
    text->append(L"集水坑【").append(number).append(L"】");
    ZrdBase::AppendModelError(text, stage);
    text->append(L"构件坐标位置\n");
    for (const CatchVertex& v : vertices) {
        wchar_t where[64];
        std::swprintf(where, 64, L"(%d，%d)\n", WholeMillimetres(v.point.x), WholeMillimetres(v.point.y));
        text->append(where);
    }
}

} // namespace nostrel
