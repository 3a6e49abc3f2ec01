// ZrdBasicModelClass: the foundation base model (基础模型) of a floor: a plan outline, its
// raft slabs with their levels and thicknesses, its sump pits, the three covers of its bars,
// the anchorage of the pit-mouth bars and the raft bar sets (ZrdRaftRebar) it owns.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/korvath/basemodel/model_solid_cache.h"
#include "plugins/korvath/foundation/raft_params.h"
#include "plugins/korvath/foundation/sump_pit_params.h"
#include "tolvek/sys/draw/pattern_fill.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace korvath {

class ZrdBasicModelClass : public sys::ZrRebarOwner {
public:
    static constexpr int kVersion = 5;
    static constexpr int kMaxCover = 200;
    static const sys::ClassDescriptor ClassDesc;

    bool locked = false;
    std::vector<RaftParams> slabs;
    std::vector<SumpPitParams> pits;
    bool rebuildPending = false;
    std::uint8_t topCover = 0;
    std::uint8_t bottomCover = 0;
    std::uint8_t sideCover = 0;
    std::wstring pitAnchorage = L"La";
    std::vector<std::uint64_t> rebarIds;
    std::vector<sys::Point2d> outline;
    // The white hatch of a locked model, built on its first plan drawing.
    sys::PatternFill lockHatch;
    // The display solid and its faces, built at the first 3D draw or key-9 query.
    mutable ModelSolidCache cache;

    ZrdBasicModelClass() = default;
    ~ZrdBasicModelClass() override;

    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override;
    // Another class: throws "ZrdBasicModelClass err !".
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // A record cut short leaves the model as it was.
    void Read(sys::ReadStream* stream) override;
    bool GetProperty(int key, void* out) const override;
    const wchar_t* DisplayName() const override { return L"基础模型"; }
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    // The export drawing: options record {leading word, flags}; flags bit 0 draws the outline.
    void DrawInPenColor(sys::WorldDraw* draw, void* argument) override;
    void GetProperties(sys::EntityPropertyList* list) override;
    bool SetProperty(const wchar_t* name, sys::Variant* value) override;
    void TransformBy(const sys::Matrix44& matrix) override;
    int Layer() const override { return 0; }

    void ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges,
                      sys::PartitionObj* partitions, int startTick) override;
    int CollectRebar(sys::HandledTableOnlyAdd* list, int option, const sys::PartitionObj* partition) override;
    // The bar sets the partition's own part holds, or every one without a partition; an id
    // that no longer opens is skipped.
    int CollectRebarIn(sys::HandledTableOnlyAdd* list, const sys::PartitionObj* partition) const;
    void ClearRebar(std::vector<std::uint64_t>* handles) override;
    void GetLabel(std::wstring* out) const override;
    bool SetLocked(bool value) override;
    bool IsLocked() const override { return locked; }

    // The three covers, a 0 replaced by the project's (top: kind 1; bottom and side: kind 0).
    void Covers(int* top, int* bottom, int* side) const;
    // The value, or "按工程(%d)" with the project's cover of the kind for 0.
    static std::wstring FormatCover(int value, int kind);
    // The outline as vertices of bulge 0 (the beam supports stand on it).
    void OutlineVertices(std::vector<sys::PolyVertex>* out) const;
    // The first slab whose outline holds the point (border included), or null.
    const RaftParams* SlabAt(const sys::Point2d& point) const;
    // The display solid (no cover deduction) and its faces anew; a factory that answers no
    // solid leaves the faces empty, and anything thrown on the way is dropped.
    void RebuildFaces() const;
    void DrawFaceEdges(sys::WorldDraw* draw) const;

private:
    void ReadRecord(sys::ReadStream& s);
};

} // namespace korvath
