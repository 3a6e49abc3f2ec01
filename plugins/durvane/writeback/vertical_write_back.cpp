/*
 * Rewrites the marks of bars that are no foot bars, decides whether a partner bar's level follows
 * an edit, and merges a segment's bars. The merging runs in MergeBarList, to which VerticalTraits
 * supplies the lengths, comparisons and mark access for vertical bars. A length there is a
 * record's own extent plus the part continued by the bar above, so the result depends on the
 * storey height handed to MergeVerticalBars.
 */
#include "plugins/durvane/writeback/vertical_write_back.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

#include "plugins/durvane/writeback/graded_bar_merge.h"

namespace durvane {

namespace {

constexpr std::int32_t kNoHook = CQiang_LiJin::kStraightEnd;

struct VerticalTraits {
    std::int32_t storey = 0;

    // With a storey of 3000, an ordinary bar with bottom and top both at 0 is 3000 long. A dowel's
    // top is taken as it stands: from -600 to 500 it is 1100.
    double RecordLength(const CQiang_LiJin& b, std::size_t i) const {
        const QiangBarPoint& p = b.points[i];
        return p.top.z + (b.IsDowel() ? 0 : storey) - p.bottom.z;
    }
    // The part of the bar above that continues record i without a joint: one bar with this one.
    double ContinuedPart(const CQiang_LiJin& b, std::size_t i) const {
        // j receives the record index within the bar above. An index outside that bar's records
        // counts as no continuation.
        int j = 0;
        const CQiang_LiJin* above = b.ContinuingBarAbove(static_cast<int>(i), j);
        if (above == nullptr || j < 0 || static_cast<std::size_t>(j) >= above->points.size()) return 0.0;
        return above->TopElevation(j) - above->points[static_cast<std::size_t>(j)].bottom.z;
    }
    std::int32_t Rounded(const CQiang_LiJin& b, std::size_t i) const {
        // The two parts are rounded separately, the own part to the nearest and the continued part
        // downwards: 2999.6 and 500.9 give 3000 + 500 = 3500. The clamp comes before the cast
        // because converting a double outside the int range is undefined.
        const double own = std::trunc(RecordLength(b, i) + 0.5);
        return static_cast<std::int32_t>(std::clamp(own + std::trunc(ContinuedPart(b, i)), -2147483648.0, 2147483647.0));
    }
    bool CanMerge(const CQiang_LiJin& into, const CQiang_LiJin& other) const { return into.CanMergeWith(&other) == 1; }
    void Absorb(CQiang_LiJin& into, CQiang_LiJin& other) const { into.AppendPointsOf(other); }
    bool Candidate(const CQiang_LiJin& b) const { return !b.points.empty(); }
    int GroupKey(const CQiang_LiJin& b) const { return static_cast<int>(b.points.size()); }
    // Reads record 0 without a check, so it may be asked only for bars that pass Candidate.
    double Length(const CQiang_LiJin& b) const { return RecordLength(b, 0) + ContinuedPart(b, 0); }
    bool Similar(const CQiang_LiJin& a, const CQiang_LiJin& b) const {
        return a.spec.grade == b.spec.grade && a.spec.diameter == b.spec.diameter &&
               a.jointKind == b.jointKind && a.jointLength == b.jointLength && a.topLeg == b.topLeg &&
               a.bottomLeg == b.bottomLeg && a.dowelDepth == b.dowelDepth && a.dowelStub == b.dowelStub &&
               a.IsDowel() == b.IsDowel() && a.name == b.name;
    }
    std::int32_t FirstLength(const CQiang_LiJin& b) const { return b.points.empty() ? 0 : Rounded(b, 0); }
    std::int32_t LastLength(const CQiang_LiJin& b) const {
        return b.points.empty() ? 0 : Rounded(b, b.points.size() - 1);
    }
    int Records(const CQiang_LiJin& b) const { return static_cast<int>(b.points.size()); }
    // The records of the first length: the graded sequence repeats them at every step.
    int PerLength(const CQiang_LiJin& b) const {
        // Counts matching records anywhere in the bar, not just the leading run: 3000, 3000, 2800,
        // 3000 gives 3.
        int n = 0;
        for (std::size_t i = 0; i < b.points.size(); ++i) n += Rounded(b, i) == Rounded(b, 0) ? 1 : 0;
        return n;
    }
    std::wstring& Mark(CQiang_LiJin& b) const { return b.name; }
    void BeforeGradedMark(CQiang_LiJin&) const {}
};

} // namespace

// Rebuilds the mark from the number after the key, dropping any other text: "立筋@200,下插500" with a
// dowel length of 600 becomes "立筋@200,下插600". Without a readable number the spacing is written as
// 0.
std::wstring WrittenBackMark(const std::wstring& mark, std::int32_t dowelLength, std::int32_t bottomLeg) {
    const std::size_t p = mark.find(L"立筋");
    if (p == std::wstring::npos) return mark;
    // A mark ending right after "立筋" has only p + 2 characters, and substr would throw for a start
    // beyond the end.
    const std::wstring after = p + 3 <= mark.size() ? mark.substr(p + 3) : std::wstring();
    const long spacing = std::wcstol(after.c_str(), nullptr, 10);
    // Both 0 and the straight-end value count as no hook; another leg value suppresses the dowel
    // part of the mark.
    const bool hooked = bottomLeg != 0 && bottomLeg != kNoHook;
    std::wstring text = L"立筋@" + std::to_wstring(spacing);
    if (dowelLength != 0 && !hooked) text += L",下插" + std::to_wstring(dowelLength);
    return text;
}

bool IsFootBar(const CQiang_LiJin& bar) {
    return !bar.IsDowel();
}

void MarkWrittenBackBars(std::vector<std::vector<std::unique_ptr<CQiang_LiJin>>>& segments) {
    for (auto& list : segments)
        for (auto& bar : list)
            if (bar != nullptr && !IsFootBar(*bar)) bar->name = WrittenBackMark(bar->name, bar->dowelDepth, bar->bottomLeg);
}

// The limit is exclusive: levels exactly 10 apart stay, 10.5 apart move.
bool PartnerLevelMoves(double partnerLevel, double editedLevel) {
    return std::fabs(partnerLevel - editedLevel) > 10;
}

void MergeVerticalBars(std::vector<std::unique_ptr<CQiang_LiJin>>& list, std::int32_t storeyHeight) {
    VerticalTraits traits{storeyHeight};
    MergeBarList(list, traits, true);
}

} // namespace durvane
