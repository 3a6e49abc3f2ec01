// CCTSZ_GouJian: the three-pile cap (三桩承台): a prism over the outline of its parameter
// record, placed on a floor at a position and an angle. It draws itself, lists and edits
// its properties, answers other modules' queries and computes its bottom and distribution
// bars as bar sets in the floor, keeping only their handles.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "plugins/haldric/pilecap/ct_sz_data.h"
#include "plugins/haldric/pilecap/pile_cap.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/geometry/point2d.h"

namespace haldric {

class CCTSZ_GouJian final : public PileCap {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();

    // A default three-pile record; the raft's bottom bars run through (a cap being read).
    CCTSZ_GouJian();
    // A copy of record (the placement dialog's); the raft's bottom bars stop at the cap.
    explicit CCTSZ_GouJian(const CT_SZ_Data& record);

    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    // Outside the formwork edition also the cover and the bar rows.
    void GetProperties(sys::EntityPropertyList* list) override;
    // A locked cap refuses every edit but the base's rows.
    bool SetProperty(const wchar_t* name, sys::Variant* value) override;
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // A version above 8 or below 2 (no record), a record kind other than 0 to 2, or a record
    // cut short throws "err" and leaves the cap as it was.
    void Read(sys::ReadStream* stream) override;
    // Plan (filled by the beam module's settings, hatched white while locked), 3D solids and
    // 3D edges by the sink's render mode.
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    // In black, the bars too when the options' flag word asks for them.
    void DrawInPenColor(sys::WorldDraw* draw, void* argument) override;
    // The middle of the first edge follows the matrix and the inside stays left of it (a
    // mirrored cap is placed, not mirrored); the bars are erased.
    void TransformBy(const sys::Matrix44& matrix) override;
    // Unless locked: the old sets erased through the transaction, then the bottom strips
    // stored in the current floor; a cover of 0 becomes the project's.
    void ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges,
                      sys::PartitionObj* partitions, int startTick) override;
    int CollectRebarIn(sys::HandledTableOnlyAdd* list, const sys::PartitionObj* partition) const override;
    std::vector<sys::Point2d> PlanOutline() const override;
    std::vector<sys::Point2d> FrameOutline() const override;
    sys::Matrix44 FramePlacement() const override;
    int CapHeight() const override;
    // Forgets the sets, handing their handles out when asked (copies).
    void ClearRebar(std::vector<std::uint64_t>* handles) override;
    // Erases both lists' sets through the transaction and empties the lists.
    void EraseBars(sys::Transaction* transaction);
    // By rows, or by columns when the first two caps lie more apart in y than in x.
    void SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) override;

    const CT_SZ_Data* Parameters() const { return params.get(); }
    // The record's outline and piles in the plan; false without an outline.
    bool WorldOutline(sys::Point2d vertices[6], sys::Point2d piles[3]) const;

    std::unique_ptr<CT_SZ_Data> params;
    std::vector<std::uint64_t> bottomBarIds;
    std::vector<std::uint64_t> distributionBarIds;
    double angle = 0;
    sys::Point2d position;
};

// The record of a stored kind: 0 CT_SZ_Data, 1 CT_FB_Data, 2 CT_WYSZ_Data; null for another.
std::unique_ptr<CT_SZ_Data> NewThreePileRecord(std::int32_t kind);

} // namespace haldric
