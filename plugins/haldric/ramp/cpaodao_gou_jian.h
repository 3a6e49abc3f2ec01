// CPaoDao_GouJian: the ramp slab (坡道板), a sloped slab over a closed plan outline whose top
// follows the elevations of the track points on its centre line (the slope line). It keeps
// its thickness, its four bar specs, its chair and tie specs and the handles of the bars the
// calculation made for it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/haldric/ramp/ramp_track_point.h"
#include "tolvek/sys/draw/pattern_fill.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"
#include "tolvek/sys/plugin/rebar_tie_spec.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace haldric {

class CPaoDao_GouJian final : public sys::ZrRebarOwner {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();
    static constexpr std::uint8_t kVersion = 4;

    CPaoDao_GouJian();

    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    // 1 (top and bottom of the first track point), 2 and 3 (the plan box, arcs included, and
    // the box between those levels), 4 (the outline), 5 (thickness), 1001 (seismic grade) and
    // 1002 (foundation concrete grade); 1 to 3 only with track points;
    // 9 (in: a plan point as two doubles; out: the slab's top and bottom there, written over
    // it; false outside every piece or on a degenerate stretch).
    bool GetProperty(int key, void* out) const override;
    const wchar_t* DisplayName() const override { return L"坡道板"; }
    // The concrete grade of the foundation family on the ramp's floor, as a pile cap's.
    int ConcreteGrade() const override;
    // Field k (1-based) is the elevation text of track point k − 1: metres of the slab top,
    // and on every point but the last "B:" and "T:" with the stretch's bar overrides.
    void SetTextField(int field, const wchar_t* text, int option) override;
    // The formwork edition lists only the base rows, 编号, 名称 and 板厚.
    void GetProperties(sys::EntityPropertyList* list) override;
    // A locked ramp refuses all but the base rows; bar and tie texts that do not parse are
    // refused and the member keeps its values.
    bool SetProperty(const wchar_t* name, sys::Variant* value) override;
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // A version above 4, or a record cut short, throws "err" and leaves the ramp as it was.
    // Version 2 and older end after the bar handles (colour, ties and chairs kept), version 3
    // after the colour; a track point of its own version below 3 has no overrides.
    void Read(sys::ReadStream* stream) override;
    // In plan the pieces with the elevation texts (keys 1..n), or the translucent outline
    // before there is a slope line, hatched while locked; the slope line in blue. Edges in
    // render modes 2 and 3, solids in mode 1.
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    // Grips 0..n-1 on the outline's vertices, n..2n-1 on its edges' middles.
    void GetGrips(sys::GripArray* grips) override;
    // A vertex grip moves its vertex; an edge grip bends its edge through the dragged middle,
    // the sweep snapped to right angles within 9 degrees; no circle or a sweep above 320
    // degrees leaves the edge.
    void MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool snapped, bool commit) override;
    int Layer() const override { return 0; }
    int SupportedEdits() const override { return kEditNumber; }
    // Unless locked or without a slope line: the old bars erased through the transaction, the
    // new bar sets, ties and chairs stored in the current floor. A piece steeper than 1:1
    // throws "err" (the batch reports the member as failed).
    void ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges,
                      sys::PartitionObj* partitions, int startTick) override;
    // The bar entities the database still holds.
    int CollectRebar(sys::HandledTableOnlyAdd* list, int option, const sys::PartitionObj* partition) override;
    void ClearRebar(std::vector<std::uint64_t>* handles) override;
    // The outline and the slope line follow the matrix (bulges as stored); the bars are
    // erased until the next calculation.
    void TransformBy(const sys::Matrix44& matrix) override;
    // The members in the order given, each taking the pattern's next number.
    void SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) override;
    int IsCalcExcluded() const override { return 0; }
    void GetLabel(std::wstring* out) const override;
    bool SetLocked(bool locked) override;
    bool IsLocked() const override { return locked != 0; }

    std::wstring name;
    std::wstring number;
    std::uint8_t locked = 0;
    // The locked drawing's hatch; never stored, dropped at every read.
    sys::PatternFill hatchCache;
    std::int32_t thickness = 500;
    std::vector<sys::PolyVertex> outline;
    std::vector<sys::PolyVertex> centreLine;
    std::vector<RampTrackPoint> trackPoints;
    sys::RebarSpacingSpec topDistributionBar;
    sys::RebarSpacingSpec bottomDistributionBar;
    sys::RebarSpacingSpec topMainBar;
    sys::RebarSpacingSpec bottomMainBar;
    sys::RebarTieSpec chairSpec;
    sys::RebarTieSpec tieSpec;
    std::vector<std::uint64_t> rebarIds;

private:
    bool ElevationAt(double (&point)[2]) const;
};

} // namespace haldric
