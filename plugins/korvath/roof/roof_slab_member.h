// RoofSlabMember: what the three roof-slab members (ZrdRoofBan, ZrdRoofPlate, ZrdRoofDiJin)
// hold and do alike: their bar set, the ids of the bar entities their last calculation made
// and the hand-over of those ids, the layout drawing's option record and the drawing of each
// bar entity's layout, the floor keys they answer, and the property rows they show and edit
// alike. It writes and reads nothing: each member keeps its own record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/korvath/specs/roof_slab_bar_set.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace sys {
class EntityPropertyList;
class ReadStream;
class Variant;
class WriteStream;
} // namespace sys

namespace korvath {

class RoofSlabMember : public sys::ZrRebarOwner {
public:
    RoofSlabBarSet barSettings;
    std::vector<std::uint64_t> rebarIds;

    int CollectRebar(sys::HandledTableOnlyAdd* list, int option, const sys::PartitionObj* partition) override;
    void ClearRebar(std::vector<std::uint64_t>* handles) override;
    // The layout drawing (排布图): the options record is a leading word, then the flags word.
    void DrawInPenColor(sys::WorldDraw* draw, void* argument) override;
    virtual void DrawLayout(sys::WorldDraw* draw, std::uint32_t flags) = 0;

protected:
    RoofSlabMember() = default;
    explicit RoofSlabMember(const RoofSlabBarSet& settings) : barSettings(settings) {}

    // Before a new calculation the bar entities of the last one go.
    void EraseComputedRebar(sys::Transaction* transaction);
    // Each bar entity's layout with the member's name, under the drawing-export layer
    // `cadLayer` ("Layer:…") when one is given.
    void DrawBarLayouts(sys::WorldDraw* draw, const wchar_t* cadLayer) const;
    // Key 7 the bar set, 1001 the floor's seismic grade, 1002 the floor's slab concrete grade.
    bool GetFloorProperty(int key, void* out) const;
    // Keys 2 (the plan box) and 4 (the plan outline as one polyline) of a plan outline.
    static bool GetPlanProperty(int key, const std::vector<sys::Point2d>& plan, void* out);
    // The layer field, or `none` while it is 0.
    int LayerOr(int none) const;
    // The plan direction at whole degrees from x, as the stored angle byte gives it.
    static sys::Point2d DirectionAt(int degrees);

    // The part of each member's record the three write alike: the bar entity ids (a count,
    // then 8 bytes each) and then the bar set. A reader keeps the member as it is until its
    // whole record is read, so these read into the caller's values; more ids than a record
    // holds throw "err". `level` is the bar set's format level.
    void WriteIdsAndBars(sys::WriteStream& stream) const;
    static void ReadIdsAndBars(sys::ReadStream& stream, int level, std::vector<std::uint64_t>* ids,
                               RoofSlabBarSet* settings);

    void CopySlabPart(RoofSlabMember& to) const;
    bool SameSlabPart(const RoofSlabMember& other) const;

    // The rows "构件"/"类型" (`type`, not editable) and "构件"/"编号".
    void AddNameRows(sys::EntityPropertyList* list, const wchar_t* type) const;
    void AddThicknessRow(sys::EntityPropertyList* list) const;
    static void AddBarsRow(sys::EntityPropertyList* list, const wchar_t* name, const AltBarSpec& spec);

    // The edits of those rows; each puts the kept value back into `value`.
    void EditNumber(const std::wstring& typed, sys::Variant* value);
    // The number at the text's front, its fraction dropped, through the settings' thickness
    // setter (below 50 it keeps 50, above 800 500); never refused.
    void EditThickness(sys::Variant* value);
    // A text that does not parse empties the bars; true when it parsed.
    static bool EditBars(const std::wstring& typed, AltBarSpec* spec, sys::Variant* value);
    // The number at the text's front, its fraction dropped, held to 0..180 (a word is 0);
    // the row then shows it.
    static int TakeAngle(sys::Variant* value);
};

// The plan direction (unit) of the edge a roof face's X bars run along: its longest edge at
// the face's lowest height, else its longest edge along x, else its longest edge; each edge
// from the previous corner to the current one. (0, 0) for fewer than two corners.
sys::Point2d LowestEdgeDirection(const std::vector<sys::Point3d>& corners);

// The text of a member's bars: empty for none.
std::wstring RoofBarsText(const AltBarSpec& spec);

} // namespace korvath
