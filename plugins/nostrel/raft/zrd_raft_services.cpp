// What the raft answers other modules and the module's commands: its typed queries, the
// outline and basic values the placement sets, its texts for lists and messages, its groups
// for the rebar list, and its transformation.
#include <cmath>
#include <cwchar>
#include <limits>

#include "plugins/nostrel/common/floor_levels.h"
#include "plugins/nostrel/raft/raft_top_and_outline.h"
#include "plugins/nostrel/raft/spec_pair.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/number_text.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"

namespace nostrel {

namespace {

// Other modules reach the raft through a numbered query that writes its answer into a buffer whose
// type depends on the key. The placement sets number, bars, offset and thickness from text, and
// the thickness in turn decides the hook of the middle bars. For lists, rafts are compared for
// grouping and then labelled with their count. The rebar list receives the groups held in tieBars,
// which are handed over as they are and not laid out here.
constexpr int kLabelCapacity = 200;
constexpr int kDeepHook = 2000; // from this thickness the middle bars hook

bool ZrdRaftServicesSameSpec(const sys::RebarAltSpacingSpec& a, const sys::RebarAltSpacingSpec& b) {
    return a.diameterByte == b.diameterByte && a.secondDiameterByte == b.secondDiameterByte &&
           a.word == b.word;
}

// Whole millimetres of a number text; beyond int (or none) 0.
int ZrdRaftServicesWholeNumber(const wchar_t* text) {
    const double v = sys::ParseDouble(text);
    // The limit keeps the cast defined and also shuts out the lowest int, so SetBand can take the
    // absolute value without overflow. A value of 3e9 gives 0, and -350.7 is cut to -350.
    if (!std::isfinite(v) || std::fabs(v) >= static_cast<double>(std::numeric_limits<int>::max())) return 0;
    return static_cast<int>(v);
}

} // namespace

// A null number text becomes an empty number. ParseMiddleBars also stores the layer count in
// flags, and SetBand also sets middleBarHook, so both change more than the value they are given.
void ZrdRaft::SetBasicParams(const wchar_t* numberText, const wchar_t* topBars, const wchar_t* middleBarsText,
                             const wchar_t* bottomBars, const wchar_t* topOffsetText,
                             const wchar_t* thicknessText) {
    number = numberText != nullptr ? numberText : L"";
    ParseSpecPair(topBars, &topBarsX, &topBarsY);
    ParseMiddleBars(middleBarsText);
    ParseSpecPair(bottomBars, &bottomBarsX, &bottomBarsY);
    SetBand(topOffsetText, thicknessText);
}

void ZrdRaft::SetBand(const wchar_t* topOffsetText, const wchar_t* thicknessText) {
    topOffset = ZrdRaftServicesWholeNumber(topOffsetText);
    // The sign is dropped and the result held to what 16 bits can store: -500 becomes 500, and
    // 70000 becomes 65535.
    const int t = std::abs(ZrdRaftServicesWholeNumber(thicknessText));
    thickness = static_cast<std::uint16_t>(t > 0xFFFF ? 0xFFFF : t);
    // The hook is set anew on each call, so an earlier text in middleBarHook is lost. A thickness
    // of 2000 gives 12D, 1999 an empty text.
    middleBarHook = thickness >= kDeepHook ? L"12D" : L"";
}

// The key fixes what out must point to, and nothing here can check it: a wrong pairing writes over
// foreign memory. False for a null out; keys not handled here go on to AnswerMemberQuery.
bool ZrdRaft::GetProperty(int key, void* out) const {
    if (out == nullptr) return false;
    switch (key) {
    case 1: {
        // Room for two values is needed, top first and then bottom. With a floor top of -3000, an
        // offset of -100 and a thickness of 500 they are -3100 and -3600.
        auto* levels = static_cast<std::int32_t*>(out);
        levels[0] = FloorTopElevation(BlockId()) + topOffset;
        levels[1] = levels[0] - thickness;
        return true;
    }
    case 2: {
        // The box is extended, not reset, so the caller decides what it starts from.
        auto* box = static_cast<sys::Bound2d*>(out);
        for (const RaftOutlineVertex& v : outline)
            box->Extend(v.point);
        return true;
    }
    case 3: {
        auto* box = static_cast<sys::Bound3d*>(out);
        const double top = TopElevation();
        // Each vertex enters twice, at the top and at the bottom of the slab, which gives the box
        // its height.
        for (const RaftOutlineVertex& v : outline) {
            box->Extend(sys::Point3d(v.point.x, v.point.y, top));
            box->Extend(sys::Point3d(v.point.x, v.point.y, top - thickness));
        }
        return true;
    }
    case 4: {
        auto* polylines = static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out);
        std::vector<sys::PolyVertex> polyline;
        for (const RaftOutlineVertex& v : outline)
            polyline.emplace_back(v.point, v.bulge);
        // One polyline is added behind those the caller's list already has.
        polylines->push_back(std::move(polyline));
        return true;
    }
    case 1009: {
        auto* answer = static_cast<RaftTopAndOutline*>(out);
        // The outline is optional: a caller that needs just the level leaves the pointer null.
        if (answer->outline != nullptr) GetOutline(answer->outline);
        answer->top = FloorTopElevation(BlockId()) + topOffset;
        return true;
    }
    default:
        return AnswerMemberQuery(key, out);
    }
}

// The buffer must hold 200 wide characters, and the result is the text's length. Number FB1 with
// thickness 500 and a count of 3 gives "FB1(3个) 500 "; a null count or a count of 1 leaves the
// bracket out.
int ZrdRaft::FormatGroupLabel(wchar_t* out, const int* count) const {
    if (out == nullptr) return 0;
    const wchar_t* lock = IsLocked() ? L"[锁]" : L"";
    const int n = count == nullptr || *count == 1
                      ? std::swprintf(out, kLabelCapacity, L"%ls %d %ls", number.c_str(), thickness, lock)
                      : std::swprintf(out, kLabelCapacity, L"%ls(%d个) %d %ls", number.c_str(), *count,
                                      thickness, lock);
    // swprintf answers with a negative number when the text does not fit, so the length has to be
    // measured after the cut.
    if (n < 0) {
        // A number too long for the buffer is cut at its end.
        out[kLabelCapacity - 1] = L'\0';
        return static_cast<int>(std::wcslen(out));
    }
    return n;
}

// The outline and the U, side, tie and chair bars take no part, so rafts of different shape can
// fall into one group.
bool ZrdRaft::SameGroupAs(const ZrdBase* other) const {
    if (other == nullptr || other->MemberKind() != MemberKind()) return false;
    const auto& o = static_cast<const ZrdRaft&>(*other);
    return thickness == o.thickness && topOffset == o.topOffset &&
           gradeAndTiePattern == o.gradeAndTiePattern && number == o.number &&
           ZrdRaftServicesSameSpec(topBarsX, o.topBarsX) && ZrdRaftServicesSameSpec(topBarsY, o.topBarsY) &&
           ZrdRaftServicesSameSpec(bottomBarsX, o.bottomBarsX) && ZrdRaftServicesSameSpec(bottomBarsY, o.bottomBarsY) &&
           middleBars.diameterByte == o.middleBars.diameterByte && middleBars.word == o.middleBars.word;
}

void ZrdRaft::AppendModelError(std::wstring* text, int stage) const {
    if (text == nullptr) return;
    text->append(L"基础筏板【").append(number).append(L"】");
    ZrdBase::AppendModelError(text, stage);
}

int ZrdRaft::CollectRebar(sys::HandledTableOnlyAdd* list, int, const sys::PartitionObj* partition) {
    return CollectRebarIn(list, partition);
}

int ZrdRaft::CollectRebarIn(sys::HandledTableOnlyAdd* list, const sys::PartitionObj* partitions) const {
    // Without a list the call just answers how many groups there are. The same total comes back
    // below, even if the partition test passes over some of them.
    if (list == nullptr) return static_cast<int>(tieBars.size());
    const std::int32_t current = partitions != nullptr ? partitions->Selected() : 0;
    for (LGRebar& group : tieBars) {
        if (partitions != nullptr) {
            // The first row's first point places a group in a partition, so a group without rows
            // cannot be placed and is left out. Without partitions every group is added.
            if (group.rows.empty()) continue;
            const sys::Point2d first = group.rows.front().first;
            if (partitions->IndexOfPoint(&first) != current) continue;
        }
        list->AddRebar(&group);
    }
    return static_cast<int>(tieBars.size());
}

// The points move in plan; topOffset and thickness, which give the raft's levels, stay as they
// are.
void ZrdRaft::TransformBy(const sys::Matrix44& m) {
    for (RaftOutlineVertex& v : outline)
        v.point = m.TransformPoint2d(v.point);
}

} // namespace nostrel
