// sys::MoldFaceIndex: the collected faces grouped by the plane they lie in, with a grid of their
// boxes inside each group, so that the faces that may cover a face are found without testing
// every face of the storey.
#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/solid/loop_face.h"

namespace sys {

class MoldMember;
struct MoldFace;

// A face covers another only when the two face each other in planes at most 10 mm apart
// (sys::MoldCollector::ContactArea) and their outlines overlap. Candidates answers a superset of
// those faces, in the order of collection, so that deducting them one after another gives what
// testing every face in order gives.
//
// Faces are filed by their unit normal, quantised, and their plane offset in 32 mm steps; a
// query looks in the few groups within the contact tolerance of the opposite normal and offset.
// Inside a group the faces' boxes lie in 4 m cells of the plane's two main axes; a face that
// spans too many cells is kept in the group's list of large faces, which every query scans.
// Faces whose normal is not of unit length, or whose numbers are not finite or are beyond the
// grid, are answered for every query; a face of that kind asks about all faces.
class MoldFaceIndex {
public:
    // Every face of every piece of the members, numbered members first, then pieces, then faces.
    explicit MoldFaceIndex(const std::vector<std::unique_ptr<MoldMember>>& members);

    // The faces that may cover f, in collection order, f's own face among them when it is
    // collected; with `owners`, the entity handle of each one's member beside it (0 for a
    // member of no entity).
    void Candidates(const LoopFace& f, std::vector<const MoldFace*>& out,
                    std::vector<std::uint64_t>* owners = nullptr) const;

    std::size_t FaceCount() const { return faces_.size(); }

private:
    struct Face {
        const MoldFace* face;
        Bound3d box;
        std::uint64_t owner;
    };
    struct Group {
        int axis = 2; // the coordinate the plane is flattened along (sys::ProjectionAxis)
        std::vector<std::uint32_t> faces;
        std::vector<std::uint32_t> large;
    };
    struct GroupKey {
        std::int64_t nx, ny, nz, d;
        bool operator==(const GroupKey&) const = default;
    };
    struct GroupKeyHash {
        std::size_t operator()(const GroupKey& k) const;
    };
    // One face in one cell of its group, sorted by group, cell and face.
    struct CellEntry {
        std::uint32_t group;
        std::int32_t u, v;
        std::uint32_t face;
        auto operator<=>(const CellEntry&) const = default;
    };

    static constexpr std::uint32_t kNoGroup = UINT32_MAX;
    // The cells a face is filed in; no group when it is not filed in the grid.
    struct CellRange {
        std::uint32_t group = kNoGroup;
        std::int32_t u0 = 0, u1 = -1, v0 = 0, v1 = -1;
    };

    // Files the face in its group; the cells it is to be entered in.
    CellRange File(std::uint32_t number);
    void Search(std::uint32_t group, const Bound3d& box, std::vector<std::uint32_t>& found) const;

    std::vector<Face> faces_;
    std::unordered_map<GroupKey, std::uint32_t, GroupKeyHash> groupNumbers_;
    std::vector<Group> groups_;
    std::vector<CellEntry> cells_;
    std::vector<std::uint32_t> strays_; // answered for every query
};

} // namespace sys
