// RaftRebarCalculation: the raft edge bars of a foundation model, laid over its solid with
// the covers deducted: U-shaped edge bars and side bars along the stretches where a slab
// meets a slab of another level, and pit-mouth bars around every sump pit. It lives for one
// compute call of the model.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "plugins/korvath/basemodel/foundation_solid_builder.h"
#include "plugins/korvath/basemodel/raft_bar_group.h"
#include "plugins/korvath/basemodel/zrd_raft_rebar.h"
#include "tolvek/sys/export/solid_factory.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {
class PartitionObj;
class Transaction;
struct PartitionEdge;
} // namespace sys

namespace korvath {

class ModelFace;

// A point where a plane cut a face edge, linked to its face and the edge's index.
struct FaceCut {
    sys::Point3d point;
    double position = 0.0;
    const ModelFace* face = nullptr;
    int edge = 0;
};

struct FaceInterval {
    FaceCut a;
    FaceCut b;
};

class ModelFace {
public:
    struct Edge {
        sys::Point3d a;
        sys::Point3d b;
    };
    std::vector<Edge> edges;
    sys::Point3d normal;
    sys::Bound3d box;

    explicit ModelFace(const sys::SolidFaceRecord& face);
    // Appends the intervals where the plane through origin with normal m cuts the face;
    // positions along measure when given, else distances from origin.
    void PlaneCut(const sys::Point3d& origin, const sys::Point3d& m, const sys::Point3d* measure,
                  std::vector<FaceInterval>* out) const;
};

class RaftRebarCalculation {
public:
    static constexpr int kUBar = 7;
    static constexpr int kSideBar = 8;
    static constexpr int kPitBar = 9;

    // The factory may be null (the host's answers no solid): then only pit-mouth bars,
    // which need no faces, are laid. The batch's partition edges and partitions may be null;
    // bars other than U-bars are cut where they cross a boundary.
    RaftRebarCalculation(const ZrdBasicModelClass& model, sys::SolidFactory* factory,
                         const std::vector<sys::PartitionEdge>* partitionEdges = nullptr,
                         const sys::PartitionObj* partitions = nullptr);

    // Lays the bars and makes the bar sets, owned by the model (not yet stored).
    void Layout(const std::wstring& pitAnchorage);
    // Appends the sets through the transaction and their ids to the list.
    void Store(sys::Transaction* transaction, std::vector<std::uint64_t>* rebarIds);

    // The bars as laid, before they were grouped into sets.
    const std::vector<RaftBarPath>& Bars() const { return bars_; }
    std::vector<ZrdRaftRebar>& Sets() { return sets_; }
    const std::vector<ModelFace>& Faces() const { return faces_; }
    const FoundationSolidBuilder& Builder() const { return *builder_; }

private:
    void SlabBars(const SolidItem& item);
    void PitBars(const SolidItem& item, const std::wstring& pitAnchorage);
    void MakeSets();
    // Folds a side bar's end X (its neighbour along the bar next) round the corner face that
    // meets X's face, or runs it on straight by the anchorage.
    void TurnSideBarEnd(RaftBarVertex* x, const RaftBarVertex& next, int anchorage, bool atStart,
                        std::vector<RaftBarVertex>* bar) const;
    int StockLength(RebarSpec spec) const;
    // The face other than own that meets it along its edge, holding the point in its box.
    const ModelFace* CornerFace(const ModelFace& own, int edge, const sys::Point3d& x) const;

    const ZrdBasicModelClass& model_;
    int covers_[3] = {0, 0, 0};
    std::unique_ptr<FoundationSolidBuilder> builder_;
    std::vector<ModelFace> faces_;
    std::vector<RaftBarPath> bars_;
    std::vector<ZrdRaftRebar> sets_;
    const std::vector<sys::PartitionEdge>* partitionEdges_ = nullptr;
    const sys::PartitionObj* partitions_ = nullptr;
    int sequence_ = 0;
    std::int64_t edgeGroup_ = 0;
};

// The kind of raft bar set for a bar type: 17 U-bars, 16 side bars, 18 pit-mouth bars.
int RaftBarKind(int type);

} // namespace korvath
