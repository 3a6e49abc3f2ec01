// What the raft rebar object answers: its kind from the calculation's layer code, its layer,
// name and list line, its typed queries and its groups for the rebar list.
#include <cmath>
#include <cwchar>

#include "plugins/nostrel/common/floor_grade.h"
#include "plugins/nostrel/common/floor_levels.h"
#include "plugins/nostrel/raft/zrd_add_rebar.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"

namespace nostrel {

namespace {

// ListText writes up to this many characters, so its caller's buffer must hold 200 wchar_t.
constexpr int kListCapacity = 200;
constexpr int kCurrentLayer = -1;

struct KindRow {
    const wchar_t* name;
    int layer; // kCurrentLayer: the document's current layer
};

// Indexed by kind. Kinds 11 to 13 go to the document's current layer; 14 and 15 have no name, so
// DisplayName is empty for them.
constexpr KindRow kKinds[16] = {
    {L"筏板:筏板面筋", 2},   {L"筏板:筏板中层筋", 3}, {L"筏板:筏板底筋", 1},    {L"筏板:基坑底筋", 1},
    {L"筏板:基坑坑口筋", 3}, {L"筏板:筏板侧面纵筋", 3}, {L"筏板:筏板U型筋", 3},  {L"筏板:基坑水平筋", 3},
    {L"筏板:柱墩放射筋", 3}, {L"筏板:柱墩底筋", 3},   {L"筏板:柱墩水平筋", 3},  {L"筏板:面加筋", kCurrentLayer},
    {L"筏板:底加筋", kCurrentLayer}, {L"筏板:其它钢筋", kCurrentLayer}, {L"", 3}, {L"", 3},
};

// The kind of a layer code of the calculation below 25.
int KindOfLayerCode(int code) {
    // Needs a code from 0 to 24, which SetKindFromLayerCode checks. SetUpRange's 21 and 22 become
    // kinds 11 and 12.
    static constexpr int kByCode[25] = {0, 0, 2, 2, 1, 1, 3, 3, 4, 4, 5, 6, 3, 3, 8, 8, 9, 9, 10, 10, 15, 11, 12, 4, 4};
    return kByCode[code];
}

} // namespace

void ZrdAddRebar::SetKindFromLayerCode(int code) {
    if (code < 0) {
        kindFlags = 0;
        return;
    }
    if (code < 25) kindFlags = static_cast<std::uint8_t>(KindOfLayerCode(code));
    // Odd codes mark the Y direction: 2 and 3 both give kind 2, the second with the flag. 11 and
    // 21 are exempt; for 21 SetUpRange sets the flag from the bar's own direction.
    if (code % 2 == 1 && code != 11 && code != 21) kindFlags = static_cast<std::uint8_t>(kindFlags | kYDirection);
}

// The higher end decides, cut to a whole number and counted from the floor: 3000.6 over a floor at
// 2500 gives 500. The range test keeps the cast inside int.
int ZrdAddRebar::TopElevation() const {
    const double top = std::max(firstStart.z, lastStart.z);
    const int whole = std::fabs(top) < 2e9 ? static_cast<int>(top) : 0;
    return whole - FloorElevation(BlockId());
}

void ZrdAddRebar::ListText(wchar_t* out, int count) const {
    if (out == nullptr) return;
    const wchar_t* what = RebarKind() == kAddedTopBars ? L"面加筋" : L"底加筋";
    const int n = count == 1 ? std::swprintf(out, kListCapacity, L"%ls %ls 图层%d", what, label.c_str(), Layer())
                             : std::swprintf(out, kListCapacity, L"%ls %ls(%d个) 图层%d", what, label.c_str(), count,
                                             Layer());
    // A label too long for the line is cut at the buffer's end.
    if (n < 0) out[kListCapacity - 1] = L'\0';
}

// Position, lengths and groups are left out, so objects in different places can share one entry.
bool ZrdAddRebar::SameListEntry(const ZrdAddRebar& other) const {
    return label == other.label && RebarKind() == other.RebarKind() && spec.diameterByte == other.spec.diameterByte &&
           spec.secondDiameterByte == other.spec.secondDiameterByte && spec.word == other.spec.word &&
           Layer() == other.Layer();
}

const wchar_t* ZrdAddRebar::DisplayName() const { return kKinds[RebarKind()].name; }

// Ignores its argument and takes the layer from the kind, so the kind must be set first, as
// SetUpRange does. For kinds on the current layer, a missing application or document means layer
// 0.
void ZrdAddRebar::SetLayer(int) {
    int layer = kKinds[RebarKind()].layer;
    if (layer == kCurrentLayer) {
        sys::Application* app = sys::AppInstance();
        sys::Document* document = app != nullptr ? app->GetDocument() : nullptr;
        layer = document != nullptr ? static_cast<int>(document->CurrentLayer()) : 0;
    }
    sys::ZrRebarOwner::SetLayer(layer);
}

// key decides what out must point at: a Bound2d for 2, a list of polylines for 4, an int32 for
// 1001 and 1002. Keys 2 and 4 add to what is already there, so a caller wanting this object alone
// starts with an empty one.
bool ZrdAddRebar::GetProperty(int key, void* out) const {
    if (out == nullptr) return false;
    switch (key) {
    case 2: {
        std::vector<sys::Point2d> corners;
        Outline(&corners);
        for (const sys::Point2d& p : corners) static_cast<sys::Bound2d*>(out)->Extend(p);
        return true;
    }
    case 4: {
        std::vector<sys::Point2d> corners;
        Outline(&corners);
        std::vector<sys::PolyVertex> polyline;
        for (const sys::Point2d& p : corners) polyline.emplace_back(p, 0.0f);
        static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out)->push_back(std::move(polyline));
        return true;
    }
    case 1001:
        *static_cast<std::int32_t*>(out) = FloorSeismicGrade(BlockId());
        return true;
    case 1002:
        *static_cast<std::int32_t*>(out) = FloorConcreteGrade(BlockId(), kFoundationFamily);
        return true;
    default:
        return false;
    }
}

int ZrdAddRebar::CollectRebar(sys::HandledTableOnlyAdd* list, int, const sys::PartitionObj* partition) { return CollectRebarIn(list, partition); }

// Without partitions every group is listed untested. With them, a radial field goes by whether its
// label point lies in the selected partition, and other kinds by a hit test per group. The return
// value is the number added.
int ZrdAddRebar::CollectRebarIn(sys::HandledTableOnlyAdd* list, const sys::PartitionObj* partitions) {
    if (list == nullptr) return 0;
    if (partitions == nullptr) {
        if (groups.empty()) {
            defaultGroup.owner = this;
            list->AddRebar(&defaultGroup);
            return 1;
        }
        for (ChildRebar& group : groups) list->AddRebar(&group);
        return static_cast<int>(groups.size());
    }
    if (RebarKind() == kRadialBars) {
        const sys::Point2d at = LabelPoint();
        if (partitions->IndexOfPoint(&at) != partitions->Selected()) return 0;
        list->AddRebar(&defaultGroup);
        return 1;
    }
    // Built once and shared by all the hit tests below.
    std::vector<BarLine> lines;
    BarLines(&lines, false);
    int added = 0;
    auto offer = [&](ChildRebar& group) {
        group.owner = this;
        if (!group.HitTest(*partitions, lines)) return;
        list->AddRebar(&group);
        ++added;
    };
    if (groups.empty()) {
        offer(defaultGroup);
    } else {
        for (ChildRebar& group : groups) offer(group);
    }
    return added;
}

} // namespace nostrel
