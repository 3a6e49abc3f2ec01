// How the raft panel's member list shows and groups sump pits.
#include <cwchar>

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
    return number == o.number && depth == o.depth && slopeAngle == o.slopeAngle && slopeOffset == o.slopeOffset &&
           bottomCover == o.bottomCover && slabThickness == o.slabThickness && hook == o.hook &&
           rebarLayers == o.rebarLayers;
}

} // namespace nostrel
