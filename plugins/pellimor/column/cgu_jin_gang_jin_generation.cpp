// The pieces of a column's stirrup sets as the generation makes them: the base-zone stirrups
// over and inside the foundation, the split of the stirrups below a level into a base-zone
// set, the bar and hooks, the spacing text and the count texts of the zones.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cwchar>
#include <map>
#include <tuple>

#include "plugins/pellimor/column/cgu_jin_gang_jin.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/geometry/stirrup_path_measures.h"
#include "plugins/pellimor/rules/column_formulas.h"
#include "plugins/pellimor/settings/column_settings.h"

namespace pellimor {

namespace {

// Builds and reshapes a column's stirrup sets: it lays heights in the foundation, measures legs
// from the path, moves heights into sets of their own, writes counts into the text and joins like
// sets. The paths must be in place before the legs are measured, and SetSpecAndHooks has to run
// before ComputeLegLengths, which reads the diameter and may replace the hooks. PrefixZoneCounts
// needs the spacing text already there, as it reads both spacings around the slash. CanMerge only
// judges; Merge joins without checking, so the first has to be asked before the second.
constexpr std::int32_t kPositioningStep = 10;
constexpr std::int32_t kFoundationTopGap = 100;
// Under this limit GenerateFoundationHeights takes its argument s as a number of stirrups, from it
// on as a spacing.
constexpr int kCountNotation = 50;
constexpr std::size_t kCountTextUnits = 50;

// Limits the value before the cast, because converting a double outside the range of int32 is
// undefined. Fractions are cut towards zero, so a caller that wants rounding adds 0.5 first.
std::int32_t Clamped(double v) {
    return static_cast<std::int32_t>(std::clamp(std::trunc(v), -2147483648.0, 2147483647.0));
}

// The heights of the set's first list that `moves` picks go to a copy of the set of their
// own, without adjusted counts; null, and nothing moved, when it picks none.
template <class Moves>
std::unique_ptr<CGuJin_GangJin> SplitOffFirstHeights(CGuJin_GangJin& set, Moves moves) {
    std::vector<std::int32_t> moved, kept;
    // Both parts keep the order of the heights. Callers first make sure that heights holds at
    // least one list, which front() needs.
    for (std::int32_t h : set.heights.front())
        (moves(h) ? moved : kept).push_back(h);
    if (moved.empty()) return nullptr;
    set.heights.front() = std::move(kept);
    auto split = std::make_unique<CGuJin_GangJin>();
    set.Clone(split.get());
    split->heights = {std::move(moved)};
    split->adjustedCounts.clear();
    return split;
}

} // namespace

bool CGuJin_GangJin::IsCircular() const {
    return !paths.empty() && paths.front().size() == 3 && std::fabs(paths.front()[0].bulge - 1) < 0.01 &&
           std::fabs(paths.front()[1].bulge - 1) < 0.01;
}

void CGuJin_GangJin::SetSpecAndHooks(const sys::GradeDiameter& bar, std::uint8_t start, std::uint8_t end) {
    gradeDiameter = bar;
    startHook = start;
    endHook = end;
}

void CGuJin_GangJin::AppendSpacingText(const sys::RebarAltDenseSpacingSpec& notation) {
    wchar_t buffer[sys::RebarAltDenseSpacingSpec::kFormatCapacity] = {};
    notation.Format(buffer, true);
    // Only the part from the @ on is kept, so whatever the notation prints before it does not
    // enter the text; a notation without @ adds nothing.
    if (const wchar_t* at = std::wcschr(buffer, L'@')) text += at;
}

void CGuJin_GangJin::GenerateFoundationHeights(int kind, std::int32_t depth, std::int32_t b, std::int32_t s,
                                               bool constructionColumn) {
    const ColumnProjectSettings& settings = CurrentColumnSettings();
    // Marks the set so that GetCount and AdjustCounts take its stirrups as laid, whatever the
    // floor's adjustment says.
    baseZone = 1;
    const std::int32_t N = settings.positioningStirrupCount;
    const std::int32_t F = settings.foundationStirrupOffset;
    std::vector<std::int32_t> group;
    const auto positioning = [&] {
        // This kind of column gets a single stirrup at b, whatever number the settings ask for,
        // and none inside the foundation.
        if (constructionColumn) {
            group.push_back(b);
            return;
        }
        // The stirrups start at b and go up in steps of 10: with N = 3 and b = 50 they lie at 50,
        // 60 and 70.
        for (std::int32_t k = 0; k < N; ++k)
            group.push_back(Clamped(static_cast<double>(b) + static_cast<double>(kPositioningStep) * k));
    };
    positioning();
    if (kind == 2 && depth >= 1 && !constructionColumn) {
        // G is the stretch left inside the foundation after the offset F and the fixed gap. With
        // depth 800 and F = 100 it is 600. When nothing is left, only the stirrups from b upwards
        // remain.
        const std::int64_t G = std::int64_t{depth} - F - kFoundationTopGap;
        if (G > 0) {
            const double top = static_cast<double>(b) - F;
            // Both ends of the stretch go in first and the ones between follow, so the finished
            // list is not sorted by height.
            group.push_back(Clamped(top));
            group.push_back(Clamped(top - static_cast<double>(G)));
            std::int64_t m = 0;
            // m counts the stirrups between the two ends. As a number, s = 5 gives m = 3, five
            // with the ends. As a spacing over G = 600, s = 240 gives trunc(2.5 + 0.6 - 1) = 2 and
            // s = 260 gives trunc(2.31 + 0.6 - 1) = 1. A spacing of G or more leaves just the
            // ends.
            if (s < kCountNotation)
                m = s - 2;
            else if (s < G)
                m = static_cast<std::int64_t>(std::trunc(static_cast<double>(G) / s + 0.6 - 1.0));
            // The stretch is divided evenly, so the real step can differ from s: two stirrups
            // between the ends of 600 lie 200 apart even when s is 240.
            const double step = static_cast<double>(G) / static_cast<double>(m + 1);
            for (std::int64_t k = 1; k <= m; ++k)
                group.push_back(Clamped(top - static_cast<double>(k) * step));
        }
    }
    heights = {std::move(group)};
    shapeKind = static_cast<std::uint8_t>(paths.empty() ? static_cast<int>(kOtherPath) : StirrupPathKindCode(paths.front()));
}

void CGuJin_GangJin::ComputeLegLengths(const std::vector<sys::PolyVertex>& outline, const GuJin_Base& detail,
                                       std::int32_t cover, std::int32_t tieCover, const CZhuGouJian& column) {
    shapeKind = static_cast<std::uint8_t>(paths.empty() ? static_cast<int>(kOtherPath) : StirrupPathKindCode(paths.front()));
    // Lengths that the detail brings along win over measured ones, and the hooks then stay as they
    // were set.
    if (!detail.WrappedBars().empty()) {
        legLengths = detail.WrappedBars();
        return;
    }
    legLengths.clear();
    if (paths.empty()) return;
    const std::vector<sys::PolyVertex>& path = paths.front();
    const bool outer = StirrupTouchesOutlineCorners(path, outline);
    const ColumnProjectSettings& settings = CurrentColumnSettings();
    switch (shapeKind) {
    case kStraightTie:
        if (path.size() < 2) return;
        legLengths = {SectionTieLength(outline, path[0], path[1], cover, tieCover)};
        // Up to the diameter set in tieBoth135, a start hook of 3 becomes 2; HookCode then gives 1
        // for it instead of 2.
        if (settings.tieBoth135 >= gradeDiameter.DiameterInt() && startHook == 3) startHook = 2;
        return;
    case kClosedHoop:
        if (path.size() < 3) return;
        // Two neighbouring sides describe the hoop, which is why three vertices are enough here.
        legLengths = {SectionStirrupSide(outer, outline, path[0], path[1], cover, true),
                      SectionStirrupSide(outer, outline, path[1], path[2], cover, true)};
        return;
    default:
        break;
    }
    if (IsCircular()) {
        // The diameter is taken from the y difference of the first two vertices, so the second has
        // to lie straight above the first. A difference of 520 with a cover of 30 gives 520 + 80 -
        // 60 = 540; the 0.5 makes the cut in Clamped round to the nearest.
        const std::int32_t D =
            Clamped(path[1].point.y - path[0].point.y + 80 - 2.0 * cover + 0.5);
        const int d = gradeDiameter.DiameterInt();
        std::int32_t J = 0;
        // A welded circle has no hooks and takes its third entry from the weld formula; a lapped
        // one gets hook 2 at both ends and at least 300.
        if (settings.circularStirrupWelded) {
            startHook = endHook = 0;
            J = EvalWideFormulaWithD(d, settings.weldLength);
        } else {
            startHook = endHook = 2;
            J = std::max(QueryColumnLae(column.BlockId(), column.SeismicGrade(), column.ConcreteGrade(),
                                        gradeDiameter.grade, d, !column.IsFrameColumn()),
                         300);
        }
        // The order matters to the readers: IsSpiral and DescribeShape test the leading 1, and
        // FormatLegs prints the second entry.
        legLengths = {1, D, J};
        return;
    }
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
        legLengths.push_back(SectionStirrupSide(outer, outline, path[i], path[i + 1], cover, false));
}

std::unique_ptr<CGuJin_GangJin> CGuJin_GangJin::SplitOffBaseZone(std::int32_t low, std::int32_t high) {
    if (heights.empty()) return nullptr;
    // Both limits belong to the zone. The text is emptied afterwards because the spacing of the
    // remaining set does not describe these stirrups.
    auto split = SplitOffFirstHeights(*this, [&](std::int32_t h) { return low <= h && h <= high; });
    if (split == nullptr) return nullptr;
    split->baseZone = 1;
    split->text.clear();
    return split;
}

void CGuJin_GangJin::AppendBaseZoneCounts(std::int32_t bottomOffset) {
    if (heights.empty()) return;
    long long k = 0, a = 0;
    for (const auto& group : heights)
        for (std::int32_t h : group)
            (h < bottomOffset ? k : a) += 1;
    const long long positioning = CurrentColumnSettings().positioningStirrupCount;
    long long j = a, u = 0;
    // With stirrups on both sides, the upper ones are shown as positioning stirrups plus the rest:
    // 3 below, 5 above and a setting of 2 give 下3+上(2+3). With none below, the upper ones stay one
    // number, 上5.
    if (k > 0) {
        j = positioning;
        u = a - positioning;
    }
    wchar_t buffer[kCountTextUnits + 1] = {};
    if (k == 0 && u == 0)
        std::swprintf(buffer, kCountTextUnits + 1, L"上%lld", j);
    else if (j == 0 && u == 0)
        std::swprintf(buffer, kCountTextUnits + 1, L"下%lld", k);
    else if (u == 0)
        std::swprintf(buffer, kCountTextUnits + 1, L"下%lld+上(%lld)", k, j);
    else if (j == 0)
        std::swprintf(buffer, kCountTextUnits + 1, L"下%lld+上(%lld)", k, u);
    else
        std::swprintf(buffer, kCountTextUnits + 1, L"下%lld+上(%lld+%lld)", k, j, u);
    text += buffer;
}

void CGuJin_GangJin::PrefixZoneCounts(std::int32_t lowerTop, std::int32_t upperBottom, std::int32_t jointStart) {
    const std::size_t slash = text.find(L'/');
    if (slash == std::wstring::npos) return;
    const int normal = static_cast<int>(std::wcstol(text.c_str() + slash + 1, nullptr, 10));
    // The three characters before the slash hold the first spacing: in "@100/200" the slash is at
    // 4 and reading starts at 1, giving 100.
    const int densified = slash >= 3 ? static_cast<int>(std::wcstol(text.c_str() + slash - 3, nullptr, 10)) : 0;
    const int t = GetCountRoundingThreshold();
    // Stirrups slightly above the lower zone still count to it. For 100/200 and a threshold of 5
    // the allowance is 100 * (1 - 0.5) = 50.
    const std::int64_t tol = static_cast<std::int64_t>(std::trunc(std::min(densified, normal) * (1 - t * 0.1)));
    // {lower, upper, middle, joint} per group, and how many groups share each pattern.
    std::map<std::tuple<int, int, int, int>, int> patterns;
    for (const auto& group : heights) {
        int lower = 0, upper = 0, middle = 0, joint = 0;
        for (std::int32_t h : group) {
            // The order of the tests settles overlaps: lower comes first, then joint, and what
            // lies from upperBottom up to jointStart falls through to upper.
            if (h <= lowerTop + tol)
                ++lower;
            else if (h >= jointStart)
                ++joint;
            else if (h < upperBottom)
                ++middle;
            else
                ++upper;
        }
        ++patterns[{lower, upper, middle, joint}];
    }
    std::wstring prefix;
    for (const auto& [counts, groups] : patterns) {
        const auto [lower, upper, middle, joint] = counts;
        std::wstring entry;
        // Counts are printed from bottom to top, unlike the order in the key. Two groups with 10
        // lower, 12 middle, 8 upper and 4 joint stirrups give (10+12+8+4)x2；, and a zone without
        // stirrups is left out.
        for (int c : {lower, middle, upper, joint})
            if (c != 0) entry += std::to_wstring(c) + L"+";
        if (!entry.empty()) entry.pop_back();
        if (groups == 1)
            prefix += entry + L"；";
        else
            prefix += L"(" + entry + L")x" + std::to_wstring(groups) + L"；";
    }
    // The prefix holds neither @ nor /, so later searches for the spacings still find the same
    // ones. Each call adds another prefix.
    text = prefix + text;
}

std::unique_ptr<CGuJin_GangJin> CGuJin_GangJin::SplitOffCoreStirrups(const std::vector<ColumnZone>& joints,
                                                                     const sys::RebarSpacingSpec& core) {
    if (!core.IsValid() || joints.empty() || heights.empty()) return nullptr;
    auto split = SplitOffFirstHeights(*this, [&joints](std::int32_t h) {
        return std::any_of(joints.begin(), joints.end(),
                           [h](const ColumnZone& z) { return z.bottom <= h && h <= z.top; });
    });
    if (split == nullptr) return nullptr;
    split->gradeDiameter = core.Spec();
    // The word 核心 in this text matters beyond the list: GetCount and AdjustCounts look for it and
    // leave these stirrups unadjusted in spite of the @.
    split->text = L"核心箍@" + std::to_wstring(core.Spacing());
    return split;
}

namespace {

bool Closed(const std::vector<sys::PolyVertex>& path) {
    return path.size() >= 2 && std::fabs(path.front().point.x - path.back().point.x) < 0.01 &&
           std::fabs(path.front().point.y - path.back().point.y) < 0.01;
}

double Cross(const sys::Point2d& a, const sys::Point2d& b) {
    return a.x * b.y - a.y * b.x;
}

double SquaredLength(const sys::Point2d& a, const sys::Point2d& b) {
    return (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
}

// The turns of a path: cross(v_i - v_i+1, v_i+1 - v_i+2), and for a closed path the turn at
// its first vertex.
std::vector<double> Turns(const std::vector<sys::PolyVertex>& path) {
    std::vector<double> turns;
    const std::size_t n = path.size();
    for (std::size_t i = 0; i + 2 < n; ++i)
        turns.push_back(Cross(path[i].point.Subtract(path[i + 1].point), path[i + 1].point.Subtract(path[i + 2].point)));
    if (Closed(path) && n >= 2)
        turns.push_back(Cross(path[0].point.Subtract(path[1].point), path[n - 2].point.Subtract(path[0].point)));
    return turns;
}

// Whether the first count turns of m match h, or match it turned the other way.
bool TurnsMatch(const std::vector<double>& h, const std::vector<double>& m, std::size_t count) {
    if (h.size() < count || m.size() < count) return false;
    std::size_t same = 0, mirrored = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (std::fabs(m[i] - h[i]) < 0.001 * std::fabs(h[i])) ++same;
        if (std::fabs(m[i] + h[i]) < 0.001 * std::fabs(h[i])) ++mirrored;
    }
    // One sign has to hold for the whole path: as soon as a single turn matches directly, the
    // mirrored matches no longer count.
    return (same != 0 ? same : mirrored) == count;
}

} // namespace

bool CGuJin_GangJin::IsEqualEntity(const CGuJin_GangJin& other) const {
    return sys::Entity::IsEqual(&other);
}

// Heights are not compared, so sets that differ only in where their stirrups lie can be joined.
bool CGuJin_GangJin::CanMerge(const CGuJin_GangJin& other) const {
    if (&other == this) return true;
    if (!IsEqualEntity(other)) return false;
    if (!(gradeDiameter.grade == other.gradeDiameter.grade && gradeDiameter.diameter == other.gradeDiameter.diameter) ||
        startHook != other.startHook || endHook != other.endHook || baseZone != other.baseZone)
        return false;
    if (paths.empty() || other.paths.empty()) return false;
    const std::vector<sys::PolyVertex>& a = paths.front();
    const std::vector<sys::PolyVertex>& b = other.paths.front();
    if (a.size() != b.size() || shapeKind != other.shapeKind) return false;
    if (legLengths.size() != other.legLengths.size() || text != other.text) return false;
    // Legs listed from the other end count as equal, such as 400, 600 and 600, 400.
    if (other.legLengths != legLengths &&
        !std::equal(legLengths.rbegin(), legLengths.rend(), other.legLengths.begin()))
        return false;
    switch (shapeKind) {
    case kStraightTie: {
        if (a.size() < 2) return false;
        const double own = SquaredLength(a[0].point, a[1].point), theirs = SquaredLength(b[0].point, b[1].point);
        return std::fabs(own - theirs) < 0.001 * theirs && std::fabs(a[0].bulge - b[0].bulge) < 0.001;
    }
    case kClosedHoop: {
        if (a.size() < 3) return false;
        const double e = SquaredLength(a[0].point, a[1].point), g = SquaredLength(a[1].point, a[2].point);
        const double x = SquaredLength(b[0].point, b[1].point), y = SquaredLength(b[1].point, b[2].point);
        // Squared sides are compared within a thousandth, and in either order, so a hoop turned by
        // a quarter still matches.
        return (std::fabs(e - x) < 0.001 * e && std::fabs(g - y) < 0.001 * y) ||
               (std::fabs(e - y) < 0.001 * y && std::fabs(g - x) < 0.001 * x);
    }
    case kOtherPath: {
        if (Closed(a) != Closed(b) || a.size() < 3) return false;
        std::vector<double> h = Turns(a);
        const std::vector<double> m = Turns(b);
        const std::size_t count = a.size() - 2;
        // The first pass tries the turns from different starting vertices, the second does so with
        // their order reversed, for a path drawn from its other end.
        for (int pass = 0; pass < 2; ++pass) {
            for (std::size_t r = 0; r < count; ++r) {
                if (TurnsMatch(h, m, count)) return true;
                if (!h.empty()) std::rotate(h.begin(), h.begin() + 1, h.end());
            }
            std::reverse(h.begin(), h.end());
        }
        return false;
    }
    default:
        return false;
    }
}

// Groups are appended in the same order to all three lists, because AdjustCounts and DiameterRole
// find a group's heights, count and path by one index. Bar, hooks, legs and text stay those of
// this set.
void CGuJin_GangJin::Merge(const CGuJin_GangJin& other) {
    heights.insert(heights.end(), other.heights.begin(), other.heights.end());
    adjustedCounts.insert(adjustedCounts.end(), other.adjustedCounts.begin(), other.adjustedCounts.end());
    paths.insert(paths.end(), other.paths.begin(), other.paths.end());
}

} // namespace pellimor
