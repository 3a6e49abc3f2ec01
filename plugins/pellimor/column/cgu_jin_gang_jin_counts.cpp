// A column's stirrup set in the host's rebar list: its count with the floor's count
// adjustment (箍筋数量调整), its shape for the sketch, the edits of its cells and its leg text.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "plugins/pellimor/column/cgu_jin_gang_jin.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/typed_refusal.h"
#include "plugins/pellimor/geometry/bar_shape_sketches.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace pellimor {

namespace {

// Turns a stirrup set's heights, paths, leg lengths and text into what the rebar list shows, and
// takes typed cells back into the same fields. AdjustCounts stores one count per group, choosing
// the floor's entry by the spacings it reads out of the text; GetCount later sums those counts, or
// the bare heights where no adjustment applies. FormatLegs, DescribeShape and ApplyListEdit all
// read legLengths by shapeKind, so a change in the order of the legs touches all three. The owning
// column is looked up through the database when needed and may be absent.
constexpr int kSetCount = 10000;

bool SameBar(const sys::GradeDiameter& a, const sys::GradeDiameter& b) {
    return a.grade == b.grade && a.diameter == b.diameter;
}

// Coordinates and bulges must be exactly equal, with no tolerance: a group's path matches a
// section stirrup only while it holds the same values, and one recomputed with rounding may not.
bool SamePath(const std::vector<sys::PolyVertex>& a, const std::vector<sys::PolyVertex>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!(a[i].point.x == b[i].point.x && a[i].point.y == b[i].point.y && a[i].bulge == b[i].bulge)) return false;
    return true;
}

// A full circle is three vertices whose first two arcs have a bulge of 1, each a half circle, as a
// bulge is the tangent of a quarter of the arc's angle. CGuJin_GangJin::IsCircular makes the same
// test and has to stay in step.
bool IsCircularPath(const std::vector<sys::PolyVertex>& path) {
    return path.size() == 3 && std::fabs(path[0].bulge - 1) < 0.01 && std::fabs(path[1].bulge - 1) < 0.01;
}

// The number in the (at most) three characters after position p; 0 when p is one of the
// last two characters of the text.
int NumberAfter(const std::wstring& text, std::size_t p) {
    if (p == std::wstring::npos || p + 2 >= text.size()) return 0;
    // In "@80/150" the three characters after the @ are "80/", and wcstol stops at the slash with
    // 80.
    const std::wstring digits = text.substr(p + 1, 3);
    return static_cast<int>(std::wcstol(digits.c_str(), nullptr, 10));
}

// A leg's length or the count typed into the list: the whole number at the start of the text,
// 0 (none) refusing the edit. A negative one is refused too, and said: a leg of -400 would fold
// the stirrup back over itself, and no count is below 0.
std::int32_t IntegerOf(const wchar_t* field, const wchar_t* text) {
    const std::int32_t v = sys::ReadTypedLeadingInt32(text);
    if (v < 0) SayTypedOutOfRange(field, text, L"1～2147483647");
    return v > 0 ? v : 0;
}

} // namespace

const CZhuGouJian* CGuJin_GangJin::OwnerColumn() const {
    sys::Database* database = OpenDatabase();
    sys::HandledObject* owner = database != nullptr ? database->GetObject(OwnerId()) : nullptr;
    return owner != nullptr && owner->IsKindOf(&CZhuGouJian::ClassDesc) ? static_cast<const CZhuGouJian*>(owner)
                                                                          : nullptr;
}

// ComputeLegLengths writes 1 as the first entry of a circular set made of separate hoops; a
// greater first entry marks a spiral.
bool CGuJin_GangJin::IsSpiral() const {
    return !paths.empty() && IsCircularPath(paths.front()) && !legLengths.empty() && legLengths.front() > 1;
}

int CGuJin_GangJin::GetCount(std::uint16_t* multiplier, int) const {
    if (multiplier != nullptr) *multiplier = 1;
    // Each list of heights counts as one spiral, however many heights it holds.
    if (IsSpiral()) return static_cast<int>(heights.size());
    const CZhuGouJian* column = OwnerColumn();
    const bool adjust = column != nullptr && GetFloorSettings(column->BlockId()).adjustStirrupCount;
    // Base-zone sets, texts without a spacing and core stirrups (核心) keep the count as laid. The
    // test reads the text as it stands now, so an edit of the text cell can switch the adjusted
    // counts off or on.
    const bool plain = baseZone == 1 || !adjust || text.find(L'@') == std::wstring::npos ||
                       text.find(L"核心") != std::wstring::npos;
    long long count = 0;
    for (std::size_t i = 0; i < heights.size(); ++i) {
        // A set read from the model file has no adjusted counts until the column's rebar
        // collection makes them: its stirrups are counted as they lie.
        if (plain || i >= adjustedCounts.size())
            count += static_cast<long long>(heights[i].size());
        else
            count += adjustedCounts[i];
    }
    return static_cast<int>(std::clamp<long long>(count, 0, INT_MAX));
}

// Tells which of its section stirrup's two bars the group uses: 1 for the first, 2 for the second,
// 0 when both are the same, the group has no path or no stirrup matches. The first stirrup that
// agrees in both bar and path decides.
int CGuJin_GangJin::DiameterRole(const CZhuGouJian& column, std::size_t group) const {
    if (group >= paths.size()) return 0;
    for (const GuJin_Base& stirrup : column.sectionStirrups) {
        const sys::GradeDiameter first = stirrup.GetSpec().Spec();
        const sys::GradeDiameter second = stirrup.GetSpec().SecondSpec();
        if (!SameBar(first, gradeDiameter) && !SameBar(second, gradeDiameter)) continue;
        if (!SamePath(stirrup.Path(), paths[group])) continue;
        if (SameBar(second, first)) return 0;
        return SameBar(gradeDiameter, first) ? 1 : 2;
    }
    return 0;
}

void CGuJin_GangJin::AdjustCounts(const StirrupCountList& entries, const CZhuGouJian& column) {
    const bool adjust = GetFloorSettings(column.BlockId()).adjustStirrupCount;
    // Each group gets a count even when the floor adjusts nothing: d then stays 0 and the number
    // laid is stored, so afterwards this list is as long as heights.
    adjustedCounts.assign(heights.size(), 0);
    const std::size_t at = text.find(L'@');
    const bool core = text.find(L"核心") != std::wstring::npos;
    const std::size_t slash = text.find(L'/');
    for (std::size_t i = 0; i < heights.size(); ++i) {
        long long d = 0;
        if (baseZone == 0 && adjust && at != std::wstring::npos && !core) {
            const int densified = NumberAfter(text, at);
            const int normal = NumberAfter(text, slash);
            const StirrupCountEntry* entry = nullptr;
            for (const StirrupCountEntry& e : entries) {
                // The spacings match in either order, so an entry for 200 and 100 serves
                // "@100/200". A text without a slash gives normal = 0 and needs an entry with a 0
                // in it.
                if ((e.Spacing == densified && e.SecondSpacing == normal) ||
                    (e.Spacing == normal && e.SecondSpacing == densified)) {
                    entry = &e;
                    break;
                }
            }
            // The entry with both spacings 0 is the fallback. It is searched for only after the
            // exact match has failed, so its place among the entries does not matter.
            if (entry == nullptr) {
                for (const StirrupCountEntry& e : entries) {
                    if (e.Spacing == 0 && e.SecondSpacing == 0) {
                        entry = &e;
                        break;
                    }
                }
            }
            if (entry != nullptr) {
                d = entry->Count;
                const int role = DiameterRole(column, i);
                // Two sets share the count of a stirrup with two bars: 7 becomes 3 for the first
                // and 4 for the second, 7 together. Halving has to come before the switch, or the
                // offset of mode 1 would be halved too.
                if (role == 1) d = static_cast<long long>(std::trunc(d * 0.5));
                if (role == 2) d = static_cast<long long>(std::trunc(d * 0.5 + 0.5));
                switch (entry->Mode) {
                case 0: d = -d; break;
                case 1: d += kSetCount; break;
                case 2: break;
                default: d = 0; break;
                }
            }
        }
        const long long n = static_cast<long long>(heights[i].size());
        // Below kSetCount d is a difference, from there on a replacement. With 30 stirrups laid
        // and a Count of 12, mode 0 gives 30 - 12 = 18, mode 2 gives 42 and mode 1 gives 10012 -
        // 10000 = 12. The clamp stops a large deduction at 0.
        const long long adjusted = d < kSetCount ? n + d : d - kSetCount;
        adjustedCounts[i] = static_cast<std::int32_t>(std::clamp<long long>(adjusted, 0, INT32_MAX));
    }
}

void CGuJin_GangJin::FormatLegs(std::wstring& out) const {
    out.clear();
    wchar_t buffer[32];
    const auto leg = [this](std::size_t i) { return i < legLengths.size() ? legLengths[i] : 0; };
    switch (shapeKind) {
    case kClosedHoop:
        std::swprintf(buffer, 32, L"%dx%d", leg(0), leg(1));
        out = buffer;
        return;
    case kStraightTie:
        std::swprintf(buffer, 32, L"L%d", leg(0));
        out = buffer;
        return;
    case kOtherPath:
        if (!paths.empty() && IsCircularPath(paths.front())) {
            // Entry 1 is the diameter, since ComputeLegLengths fills a circular set as {1, D, J}.
            std::swprintf(buffer, 32, L"D=%d", leg(1));
            out = buffer;
            return;
        }
        if (legLengths.empty()) return;
        out = std::to_wstring(legLengths[0]);
        for (std::size_t i = 1; i < legLengths.size(); ++i)
            out += L"+" + std::to_wstring(legLengths[i]);
        return;
    default:
        return;
    }
}

// Hooks 0 and 1 both give 0, 2 gives 1 and 3 gives 2. For column types 1 and 2 the last two become
// 14 and 15 instead.
int CGuJin_GangJin::HookCode(std::uint8_t hook, const CZhuGouJian* column) {
    int c = hook != 0 ? hook - 1 : 0;
    const bool construction = column != nullptr && (column->ColumnType() == 1 || column->ColumnType() == 2);
    if (construction && std::abs(c) == 1) c = c < 0 ? -14 : 14;
    if (construction && std::abs(c) == 2) c = c < 0 ? -15 : 15;
    return c;
}

void CGuJin_GangJin::DescribePolygonShape(sys::ZrRebarBase::Perform* visitor, int, int) const {
    const CZhuGouJian* column = OwnerColumn();
    if (visitor == nullptr || column == nullptr || paths.empty()) return;
    const sys::Matrix44 placement = CurrentColumnSettings().layoutUpright ? sys::Matrix44() : column->placement;
    DescribePolygonStirrup(paths.front(), std::vector<int>(legLengths.begin(), legLengths.end()), *visitor,
                           HookCode(startHook, column), HookCode(endHook, column), placement);
}

void CGuJin_GangJin::DescribeShape(sys::ZrRebarBase::Perform* visitor, int a, int b) const {
    if (visitor == nullptr) return;
    const CZhuGouJian* column = OwnerColumn();
    const int s = HookCode(startHook, column), e = HookCode(endHook, column);
    const auto leg = [this](std::size_t i) { return i < legLengths.size() ? legLengths[i] : 0; };
    switch (shapeKind) {
    case kStraightTie:
        visitor->StraightBar(static_cast<std::uint32_t>(leg(0)), s, e, 90);
        return;
    case kClosedHoop:
        // The sides go out in the reverse of FormatLegs' order: a hoop listed as 400x600 is passed
        // as 600, 400.
        visitor->Stirrup(static_cast<std::uint32_t>(leg(1)), static_cast<std::uint32_t>(leg(0)), s, e,
                         sys::ZrRebarBase::Perform::kStirrupRatio);
        return;
    case kOtherPath:
        if (!paths.empty() && IsCircularPath(paths.front())) {
            // The code below indexes entries 0 to 2 directly, so a shorter list is not drawn.
            if (legLengths.size() < 3) return;
            // Taking -abs instead of flipping the sign keeps repeated drawing stable: 300 becomes
            // -300 and stays there. The set changes here although the method is const.
            if (CurrentColumnSettings().circularStirrupWelded) {
                // The welded joint is marked in the set itself, as the sketch shows it.
                legLengths[2] = -std::abs(legLengths[2]);
            }
            if (legLengths[0] == 1) {
                const int values[4] = {legLengths[1], legLengths[2], 0, 0};
                visitor->Special(values, 3);
            } else {
                // The rise is the last height of the first list less its first, so it relies on
                // that list running upwards.
                const int rise = heights.empty() || heights.front().empty()
                                     ? 0
                                     : heights.front().back() - heights.front().front();
                const int values[4] = {legLengths[1], legLengths[0], rise, 0};
                visitor->Special(values, 4);
            }
            return;
        }
        DescribePolygonShape(visitor, a, b);
        return;
    default:
        return;
    }
}

bool CGuJin_GangJin::ApplyListEdit(int code, const wchar_t* edit) {
    // The cached drawing is dropped before the edit is judged, so a refused edit drops it as well.
    if (sys::Editor* editor = sys::OpenEditor()) editor->DropCachedDrawing(this);
    if (edit == nullptr) return false;
    const int row = code & 0xFF;
    // The second byte of code picks the cell and the lowest byte the row: 0x0102 edits
    // legLengths[2] of a set with a free path.
    switch ((code >> 8) & 0xFF) {
    case 1: {
        const std::int32_t v = IntegerOf(L"长度", edit);
        if (v == 0) return false;
        if (shapeKind == kStraightTie) {
            if (legLengths.empty()) return false;
            legLengths[0] = v;
        } else if (shapeKind == kClosedHoop || shapeKind == kOtherPath) {
            if (static_cast<std::size_t>(row) >= legLengths.size()) return false;
            legLengths[static_cast<std::size_t>(row)] = v;
        }
        return true;
    }
    case 4: {
        const sys::GradeDiameter bar = sys::GradeDiameter::FromText(edit);
        if (!bar.IsValid()) return false;
        gradeDiameter = bar;
        return true;
    }
    case 5: {
        std::wstring t(edit);
        const std::size_t first = t.find_first_not_of(L' ');
        // Only spaces are trimmed. Once a first non-space is found the search from the end finds
        // one too, so the length is never computed from npos; a blank cell empties the text.
        text = first == std::wstring::npos ? std::wstring() : t.substr(first, t.find_last_not_of(L' ') - first + 1);
        return true;
    }
    case 6: {
        const std::int32_t v = IntegerOf(L"根数", edit);
        if (v <= 0) return false;
        if (adjustedCounts.empty()) return true;
        long long counted = 0;
        bool reached = false;
        // The typed total is filled from the front: with groups of 10, 10 and 10, a 15 leaves 10,
        // 5 and 0.
        for (std::int32_t& group : adjustedCounts) {
            if (reached) {
                group = 0;
                continue;
            }
            if (counted + group >= v) {
                group = static_cast<std::int32_t>(v - counted);
                reached = true;
            }
            counted += group;
        }
        // A total above the present sum puts the whole excess on the last group: 40 over 10, 10
        // and 10 gives 10, 10 and 20.
        if (!reached) adjustedCounts.back() += static_cast<std::int32_t>(v - counted);
        return true;
    }
    default:
        return false;
    }
}

} // namespace pellimor
