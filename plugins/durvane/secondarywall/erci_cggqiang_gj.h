// ErCiCGGQiangGj: the secondary-structure wall (二次结构墙), a brick, concrete or block wall on a
// floor along one straight or arc segment, with a width, levels relative to the floor,
// openings, and bar items the user lays out (its bars are not computed by the calculation).
// Other modules find it by its class name and read it through GetProperty.
//
// STUB: the wall's geometry (outline, length and height, grips, transforms), its drawing,
// numbering, the editing form and the derived items of arc walls come with the secondary-wall
// work that follows this record; until then those operations keep the base behaviour and the
// derived list stays empty.
//
// Index: construction, record, queries (erci_cggqiang_gj.cpp) - property rows and edits
// (erci_cggqiang_gj_properties.cpp) - bar items (erci_bar_items.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/durvane/secondarywall/erci_bar_items.h"
#include "tolvek/sys/draw/pattern_fill.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace durvane {

// A hole in the wall on the segment that starts at its node.
struct ErCiOpening {
    static constexpr int kVersion = 1;
    double start = 0; // along the segment from its first node, mm
    double end = 0;
    std::int32_t height = 0;
    std::int32_t bottom = 0;
    bool operator==(const ErCiOpening&) const = default;
};

// One vertex of the wall's axis with the openings of the segment that starts there.
struct ErCiPathNode {
    sys::PolyVertex vertex;
    std::vector<ErCiOpening> openings;
};

class ErCiCGGQiangGj final : public sys::ZrRebarOwner {
public:
    static constexpr int kVersion = 6;
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();

    // Every default; the colour is the wall settings' "二次颜色".
    ErCiCGGQiangGj();
    // One node per vertex, no openings.
    explicit ErCiCGGQiangGj(const std::vector<sys::PolyVertex>& vertices);
    // The items point at the wall that holds them, never at the one copied from.
    ErCiCGGQiangGj(const ErCiCGGQiangGj&) = delete;
    ErCiCGGQiangGj& operator=(const ErCiCGGQiangGj&) = delete;

    // ---- sys::HandledObject ----
    // 1 the absolute top and bottom levels, 1001 the floor's seismic grade, 1002 the wall
    // grade, 0x4C54414D the material text.
    bool GetProperty(int key, void* out) const override;
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    // Into another secondary wall or a new one ("err" for another class); the copy's hatch is
    // empty and its items point at the copy.
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // Versions 0 to 6; "err" above, for an item or opening of a later version, and when the
    // data end early. A record that does not read leaves the wall as it was.
    void Read(sys::ReadStream* stream) override;

    // ---- sys::Entity ----
    const wchar_t* DisplayName() const override { return L"墙"; }
    // 图元 rows, then 构件名, 材质, 规格, 墙宽 under 结构墙 and the two levels under 构件.
    void GetProperties(sys::EntityPropertyList* list) override;
    // The base edits, then (unless locked) the rows above; true when applied.
    bool SetProperty(const wchar_t* name, sys::Variant* value) override;

    // ---- sys::ZrRebarOwner ----
    void GetLabel(std::wstring* out) const override;
    bool SetLocked(bool value) override;
    bool IsLocked() const override { return locked; }
    // The floor's wall-family grade; the project's when the floor is gone.
    int ConcreteGrade() const override;
    // Numbering is the one rebar edit offered.
    int SupportedEdits() const override { return 256; }

    // ---- levels (mm) ----
    int BottomLevel() const; // floor bottom + bottom offset
    int TopLevel() const;    // floor bottom + storey height + top offset

    // ---- fields ----
    ErCiLaGou ties;
    std::vector<ErCiXYJ> barItems;
    std::vector<ErCiXYJ> derivedItems; // never stored
    std::wstring name = L"GGQ_1";
    bool locked = false;
    sys::PatternFill lockHatch; // emptied by every read
    sys::Point2d labelOffset;
    std::int32_t bottomOffset = 0;
    std::int32_t topOffset = 0;
    std::vector<ErCiPathNode> path;
    std::int32_t width = 200;
    std::wstring material = L"混凝土";
    std::wstring spec = L"默认";

private:
    void PointItemsHere();
};

} // namespace durvane
