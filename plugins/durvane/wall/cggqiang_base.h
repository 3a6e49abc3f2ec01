// CGGQiangBase: what the column-wall (CGGQiangGj) and the secondary wall (ErCiCGGQiangGj)
// both are: a named wall member on a floor with a label offset, a lock and its hatch, levels
// as offsets from the floor, a material and a specification. The base holds those fields and
// what they answer alike: the levels, the floor grade queries, the name, material and level
// rows of the property pane, the numbering, and the parts of the record they fill.
//
// The base has no class descriptor: each wall keeps its own (whose parent is ZrRebarOwner's)
// and its own record, which calls on the parts below in its own order, so nothing stored
// names the base.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/draw/pattern_fill.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace sys {
class EntityPropertyList;
class ReadStream;
class Variant;
class WorldDraw;
class WriteStream;
} // namespace sys

namespace durvane {

class CGGQiangBase : public sys::ZrRebarOwner {
public:
    // ---- sys::Entity ----
    // The pen takes the member's colour whatever the colour mode; DrawInMode draws the render
    // mode with it.
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    // The drawing export, in black, and nothing unless the options ask for outlines: the name
    // when they ask for names too, then the outline (on layer 墙边框 in a CAD export).
    void DrawInPenColor(sys::WorldDraw* draw, void* argument) override;

    // ---- sys::ZrRebarOwner ----
    void GetLabel(std::wstring* out) const override;
    bool SetLocked(bool value) override;
    bool IsLocked() const override { return locked; }
    int SupportedEdits() const override { return kEditNumber; }
    // The members of this wall's class among `members` take the pattern's next names: along
    // rows, or down columns when the first two members' numbering points stand more above
    // each other than side by side.
    void SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) override;

    // ---- levels (mm) ----
    int FloorBottom() const;
    int StoreyHeight() const;
    int BottomLevel() const; // floor bottom + bottom offset
    int TopLevel() const;    // floor bottom + storey height + top offset

    // The plan box of the wall; numbering orders the members by it.
    virtual sys::Bound2d PlanBox() const = 0;

    // ---- fields ----
    std::wstring name = L"GGQ_1";
    bool locked = false;
    sys::PatternFill lockHatch; // emptied by every read
    sys::Point2d labelOffset;
    std::int32_t bottomOffset = 0;
    std::int32_t topOffset = 0;
    std::wstring material = L"混凝土";
    std::wstring spec = L"默认";

protected:
    // The colour is the wall settings' "二次颜色".
    CGGQiangBase();

    virtual void DrawInMode(sys::WorldDraw* draw, int renderMode, int colorMode) = 0;
    // The export's name label, where the wall shows one, and its outline.
    virtual void DrawExportLabel(sys::WorldDraw* draw) const = 0;
    virtual void DrawExportOutline(sys::WorldDraw* draw) const = 0;
    // Where a member stands for the numbering's choice of rows or columns.
    virtual sys::Point2d NumberingPoint() const = 0;
    // The plan ring that the lock hatch fills.
    virtual void HatchRing(std::vector<sys::Point2d>& out) const = 0;

    // The base's fields into another wall; the copy's lock hatch is empty, as after a read.
    void CopyWallFieldsTo(CGGQiangBase& wall) const;
    bool SameWallFields(const CGGQiangBase& other) const;

    // The base's part of a record, read apart so that a record that does not read changes
    // nothing. The head is: text name | byte locked | byte layer | var bottomOffset |
    // var topOffset; the material: text material | text spec; the tail: uint32 colour word |
    // point labelOffset.
    struct WallFields {
        std::wstring name;
        bool locked = false;
        int layer = 0;
        std::int32_t bottomOffset = 0;
        std::int32_t topOffset = 0;
        std::wstring material;
        std::wstring spec;
        std::uint32_t colour = 0;
        sys::Point2d labelOffset;
    };
    void WriteWallHead(sys::WriteStream& s) const;
    void WriteWallMaterial(sys::WriteStream& s) const;
    void WriteWallTail(sys::WriteStream& s) const;
    static void ReadWallHead(sys::ReadStream& s, WallFields& fields);
    static void ReadWallMaterial(sys::ReadStream& s, WallFields& fields);
    // A record older than `colourFrom` (or `labelFrom`) lacks that field: it keeps this wall's.
    void ReadWallTail(sys::ReadStream& s, int version, int colourFrom, int labelFrom, WallFields& fields) const;
    // Takes what was read, and empties the lock hatch.
    void TakeWallFields(WallFields&& fields);

    // The keys 1 (top and bottom levels), 1001 (the floor's seismic grade), 1002 (the
    // member's grade) and 0x4C54414D (the material text); false for another key.
    bool WallQuery(int key, void* out) const;

    // 构件名, 材质, 规格 under 结构墙.
    void AddNameRows(sys::EntityPropertyList* list);
    // 顶标高(m) and 底标高(m) under 构件.
    void AddLevelRows(sys::EntityPropertyList* list) const;
    static bool IsLevelRow(const wchar_t* row);
    // A typed level into its offset, and the row's text shown again; false without a text.
    bool EditLevelRow(const wchar_t* row, const wchar_t* text, sys::Variant* value);
    static constexpr const wchar_t* kWallRowCategory = L"结构墙";

    // White, over the hatch of HatchRing, built on the first draw after a read.
    void DrawLockHatch(sys::WorldDraw* draw);
};

} // namespace durvane
