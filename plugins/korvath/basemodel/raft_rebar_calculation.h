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
#include "plugins/korvath/basemodel/zrd_raft_rebar.h"
#include "tolvek/sys/export/solid_factory.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {
class Transaction;
}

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

// One raft bar as the calculation lays it: its points, the first and last flagged as bent
// legs for U-bars.
struct RaftBarPath {
    std::vector<sys::Point3d> points;
    int sequence = 0;
    int type = 0; // 7 U-shaped edge bar, 8 side bar, 9 pit-mouth bar
    RebarSpec spec;
    bool bentEnds = false;
};

class RaftRebarCalculation {
public:
    static constexpr int kUBar = 7;
    static constexpr int kSideBar = 8;
    static constexpr int kPitBar = 9;

    // The factory may be null (the host's answers no solid): then only pit-mouth bars,
    // which need no faces, are laid.
    RaftRebarCalculation(const ZrdBasicModelClass& model, sys::SolidFactory* factory);

    // Lays the bars and makes the bar sets, owned by the model (not yet stored).
    void Layout(const std::wstring& pitAnchorage);
    // Appends the sets through the transaction and their ids to the list.
    void Store(sys::Transaction* transaction, std::vector<std::uint64_t>* rebarIds);

    const std::vector<RaftBarPath>& Bars() const { return bars_; }
    std::vector<ZrdRaftRebar>& Sets() { return sets_; }
    const std::vector<ModelFace>& Faces() const { return faces_; }
    const FoundationSolidBuilder& Builder() const { return *builder_; }

private:
    void SlabBars(const SolidItem& item);
    void PitBars(const SolidItem& item, const std::wstring& pitAnchorage);
    void MakeSets();

    const ZrdBasicModelClass& model_;
    int covers_[3] = {0, 0, 0};
    std::unique_ptr<FoundationSolidBuilder> builder_;
    std::vector<ModelFace> faces_;
    std::vector<RaftBarPath> bars_;
    std::vector<ZrdRaftRebar> sets_;
    int sequence_ = 0;
};

// The kind of raft bar set for a bar type: 17 U-bars, 16 side bars, 18 pit-mouth bars.
int RaftBarKind(int type);

} // namespace korvath
