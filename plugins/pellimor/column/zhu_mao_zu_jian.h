// CZhuMao_ZuJian: the column-cap component every column holds by value. The column has a
// cap exactly when the component names it as owner. It holds the cap's parameter set, the
// ids of the bars made for the cap and the plan outline cut in the cap editor (empty: the
// kind's standard outline).
//
// Record (version 3): u8 3 | ZhuMao_Data record | u16 n, n u64 bar ids | u16 k, k {f64 x,
// f64 y, f32 bulge} cut-outline vertices. Version 2 and older end after the ids.
//
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "plugins/pellimor/caps/zhu_mao_data.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {
struct PartitionEdge;
class PartitionObj;
struct Bound2d;
class HandledTableOnlyAdd;
struct Matrix44;
class ReadStream;
class Solid2;
class Transaction;
class WorldDraw;
class WriteStream;
} // namespace sys

namespace pellimor {

class CZhuGouJian;
struct CapRebarContext;

class CZhuMao_ZuJian {
    // The first field: the column's plan frame asks for it, and there it shares a cache line
    // with the column's own drawn fields.
    CZhuGouJian* owner_ = nullptr;

public:
    static constexpr int kRecordVersion = 3;

    CZhuMao_ZuJian() = default;
    // A cap of the parameters for the column: no bars, no cut outline.
    CZhuMao_ZuJian(const ZhuMao_Data& parameters, CZhuGouJian* column);
    virtual ~CZhuMao_ZuJian() = default;
    CZhuMao_ZuJian(const CZhuMao_ZuJian&) = default;
    CZhuMao_ZuJian& operator=(const CZhuMao_ZuJian&) = default;
    void Assign(const CZhuMao_ZuJian& other) { *this = other; }

    CZhuGouJian* Owner() const { return owner_; }
    void SetOwner(CZhuGouJian* owner) { owner_ = owner; }
    // Both with or both without a cap, and equal parameters, bar ids and cut outlines (each
    // column's cap points at its own column, so the owners themselves are not compared).
    bool Equals(const CZhuMao_ZuJian& other) const;
    void Write(sys::WriteStream& stream) const;
    // Sets the owner first; "err" above version 3 (also from the parameter set).
    void Read(sys::ReadStream& stream, CZhuGouJian* owner);

    // ---- bars ----
    // Marks the cap's bars erased through the transaction and empties their list (without a
    // transaction only the list).
    void ClearBars(sys::Transaction* transaction);
    // The ids the database still returns; nothing without an owner. The number added.
    int CollectRebar(sys::HandledTableOnlyAdd* list) const;
    const std::vector<std::uint64_t>& BarIds() const { return rebarIds; }
    // Replaces the cap's bars by the ones its kind calls for, made in the transaction and put
    // on the column's floor. The edges and partitions of the column's computation are passed
    // along unused. Nothing without an owner.
    void GenerateRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges = nullptr,
                       sys::PartitionObj* partitions = nullptr);
    // The passes by kind; the parameters a kind changes for its passes are its own again
    // when they return.
    void GenerateSingleSlopeBars(sys::Transaction* transaction, CapRebarContext& context);
    void GenerateVariableSlopeBars(sys::Transaction* transaction, CapRebarContext& context);
    void GeneratePanelBars(sys::Transaction* transaction, CapRebarContext& context);
    void GenerateSlopeAndPanelBars(sys::Transaction* transaction, CapRebarContext& context);
    // The drop panel's U-bars ("X向", "Y向"; a cage's upright stirrups) on rows across the
    // outer outline.
    void GenerateGridBars(sys::Transaction* transaction, const CapRebarContext& context);
    // The panel's (or cage's) horizontal hoops "水平筋" on levels across its depth.
    void GeneratePanelHoops(sys::Transaction* transaction, const CapRebarContext& context);
    // One hoop "环" per level of the sloped parts, the cover from the sloped face.
    void GenerateSlopeHoops(sys::Transaction* transaction, const CapRebarContext& context);
    // The radial bars down the sloped faces of one slope (the parameters tell which), anchored
    // into the slab at the top and the column at the bottom.
    void GenerateRadialBars(sys::Transaction* transaction, const CapRebarContext& context);

    // ---- levels (from the floor's bottom) and elevations; 0 for the column's part without
    // an owner ----
    std::uint64_t FloorId() const;
    std::uint64_t ColumnId() const;
    std::int32_t ColumnTopOffset() const;
    std::int32_t ColumnTopLevel() const;
    std::int32_t TopLevel() const { return ColumnTopLevel() - data.slabThickness; }
    std::int32_t ColumnTopElevation() const;
    std::int32_t TopElevation() const { return ColumnTopElevation() - data.slabThickness; }
    // The cap's depth below the slab by kind.
    std::int32_t CapHeight() const;
    std::int32_t BottomElevation() const { return TopElevation() - CapHeight(); }
    // The bottom of the cap as a level on the column's floor.
    std::int32_t BottomLevel() const { return TopLevel() - CapHeight(); }

    // Key 1 {column top elevation, cap bottom elevation}, 2 the plan box (sys::Bound2d) of
    // the outer outline; other keys go to the column. False without an owner.
    bool GetProperty(int key, void* out) const;
    // The column's first outline in plan and, unless the cap is cut (or the standard ones
    // are asked for), the kind's standard outer and (kinds 1 and 3) middle outlines offset
    // from it; a cut cap gives its cut outline as the outer one. Nothing without an owner.
    void GetOutlines(std::vector<sys::PolyVertex>* outer, std::vector<sys::PolyVertex>* middle,
                     std::vector<sys::PolyVertex>* columnOutline, bool forceStandard) const {
        GetOutlines(outer, middle, columnOutline, nullptr, forceStandard);
    }
    // The same; a cut two-part cap given its cut solid takes as its middle outline the
    // solid's section at the drop panel's underside (without a solid the middle is left).
    void GetOutlines(std::vector<sys::PolyVertex>* outer, std::vector<sys::PolyVertex>* middle,
                     std::vector<sys::PolyVertex>* columnOutline, const sys::Solid2* section,
                     bool forceStandard) const;
    // The box of the outer outline, its arcs included; false without one.
    bool PlanBox(sys::Bound2d* box) const;
    // The thickness (key 5) of the first slab ("Gravik") on the floor whose top is the column
    // top and whose box meets the cap's; out is left alone when none is.
    void FindSlabThickness(std::int32_t* out) const;
    // The beam spans ("ZrdFoucs") whose boxes meet the cap's and that reach into it from
    // above: their plan outlines and, alongside, their {top, bottom} levels on the floor.
    void FindBeams(std::vector<std::vector<sys::PolyVertex>>& polygons,
                   std::vector<std::pair<std::int32_t, std::int32_t>>& levels) const;
    // Replaces the cut outline by a copy (empty: the kind's standard outline again).
    void SetCutOutline(const std::vector<sys::PolyVertex>& outline) { cutOutline = outline; }
    // The cut outline moved by the matrix; its arcs become straight edges.
    void TransformOutline(const sys::Matrix44& matrix);
    // ---- solid and sections (levels: t the column top, s the slab's underside) ----
    // The uncut cap with the slab over its footprint: the kind's standard outlines stacked
    // as layers from t down. Empty without an owner or for an unknown kind.
    void BuildStandardSolid(sys::Solid2& out, int t, int s) const;
    // The prism of the cut outline from 10 above top to 10 below bottom.
    void BuildCutPrism(sys::Solid2& out, int top, int bottom) const;
    // The cut cap: the standard solid within the cut prism, by the host's solid booleans;
    // empty when the cap is not cut or the host has none.
    void BuildSolid(sys::Solid2& out) const;
    // The counter-clockwise outline where the solid's side faces cross the level; empty
    // when they do not.
    void SectionAtLevel(const sys::Solid2& solid, int level, std::vector<sys::PolyVertex>& out) const;
    // The section moved inwards so that faces inclined at the angle (radians) keep the
    // cover across them.
    void InsetSection(const sys::Solid2& solid, int level, int cover, double angle,
                      std::vector<sys::PolyVertex>& out) const;
    // In the column's own colour, by the sink's render mode: the outer outline in plan (with
    // the lock hatch over it when the column is locked), the solid's edges, or its faces with
    // their tags as face flags (0x80 added on the last face).
    void Draw(sys::WorldDraw* draw) const;
    // The cap editor, modal through the current document's editor; it writes back into the
    // column only when the user saves on closing.
    void OpenEditor();

    ZhuMao_Data data;
    std::vector<std::uint64_t> rebarIds;
    std::vector<sys::PolyVertex> cutOutline;
};

// The standard outer outline the edited cap would have with the trial parameters.
void TrialOuterOutline(const CZhuMao_ZuJian& edited, const ZhuMao_Data& trial, std::vector<sys::PolyVertex>& out);

// Removes repeated points and the straight vertices of straight runs (bulge below 0.001)
// from a cut outline read back.
void CleanOutline(std::vector<sys::PolyVertex>& outline);

} // namespace pellimor
