// CCTLBX_GouJian: the hexagonal pile cap (六边形承台), placed on a floor at a position and an
// angle. It draws itself, lists and edits its properties, answers other modules' queries and
// computes its bottom mesh as bar sets in the floor, keeping only their handles.
#pragma once

#include <string>
#include <vector>

#include "plugins/haldric/pilecap/cap_prism_drawing.h"
#include "plugins/haldric/pilecap/ct_lbx_data.h"
#include "plugins/haldric/pilecap/single_list_pile_cap.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/geometry/point2d.h"

namespace haldric {

class CCTLBX_GouJian final : public SingleListPileCap {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();

    CCTLBX_GouJian();
    explicit CCTLBX_GouJian(const CT_LBX_Data& record);

    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    // Outside the formwork edition also the cover and the bar rows.
    void GetProperties(sys::EntityPropertyList* list) override;
    // A locked cap refuses every edit but the base's rows.
    bool SetProperty(const wchar_t* name, sys::Variant* value) override;
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // A version above 7 or a record cut short throws "err" and leaves the cap as it was;
    // fields an older version lacks keep their values.
    void Read(sys::ReadStream* stream) override;
    // Plan (filled by the beam module's settings, hatched white while locked), 3D solids and
    // 3D edges by the sink's render mode.
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    // In the pen's colour, the bars too when the options' flag word asks for them.
    void DrawInPenColor(sys::WorldDraw* draw, void* argument) override;
    CapPrism Prism() const;
    // The middle of the first edge follows the matrix and the inside stays left of it; the
    // bars are erased.
    void TransformBy(const sys::Matrix44& matrix) override;
    // By rows, or by columns when the first two caps lie more apart in y than in x.
    void SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) override;
    // Unless locked: the old sets erased through the transaction, the new ones stored in the
    // current floor; a cover of 0 becomes the project's.
    void ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges,
                      sys::PartitionObj* partitions, int startTick) override;
    std::vector<sys::Point2d> PlanOutline() const override;
    std::vector<sys::Point2d> FrameOutline() const override;
    sys::Matrix44 FramePlacement() const override;
    int CapHeight() const override;

    CT_LBX_Data params;
    sys::Point2d position;
    double angle = 0;
};

} // namespace haldric
