// Column-walls recognised in a framed range of the floor's imported drawing: the lines and
// polylines of the chosen layers go to the closed-path search, whose regions become polygonal
// column-walls, and circles (and polylines drawn as two half circles) become circular ones;
// regions and circles that meet a column-wall already on the floor are left out.
// The whole run is one transaction. Members made in one run are on the floor only after the
// commit, so the regions of one search are not tested against each other.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "plugins/durvane/recognition/closed_path.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {
class CadEntity;
struct Matrix44;
class Transaction;
class BlockTable;
class Database;
} // namespace sys

namespace durvane {

// The drawing layers whose entities the column-wall recognition takes; empty: every layer.
std::vector<std::wstring>& EdgeLayerFilter();

// A line, polyline or circle on a layer of the filter.
bool IsRecognitionEntity(sys::CadEntity* item);
bool CirclesOverlap(const sys::Point2d& centre1, double radius1, const sys::Point2d& centre2, double radius2);

// A circle as two half circles: the ends of one diameter, both with bulge 1.
using RecognisedCircle = std::pair<sys::PolyVertex, sys::PolyVertex>;

// Each closed region becomes a column-wall unless it meets one already on the floor.
class ClosedPathRes final : public sys::ClosedPath {
public:
    ~ClosedPathRes() override;
    void OnClosedPath(const sys::Point2d* points, int count) override;

    sys::Transaction* transaction = nullptr;
    sys::BlockTable* floor = nullptr;
    std::wstring material;
    std::wstring specification;
    int kind = 0;
    // The regions reported, in order, and the handles of the members made of them.
    std::vector<std::vector<sys::Point2d>> regions;
    std::vector<std::uint64_t> made;
};

// The selected entities through the matrix: segments into the search, circles into the list
// unless they overlap one already there.
void AddRecognitionEntities(const std::vector<sys::CadEntity*>& items, const sys::Matrix44& matrix,
                            sys::ClosedPath& search, std::vector<RecognisedCircle>& circles);

// A region meets a column-wall on the current floor: their boxes overlap and the host's path
// clipping finds a common part.
bool RegionMeetsColumnWall(const std::vector<sys::Point2d>& region);
// A circle overlaps a circular column-wall on the current floor.
bool CircleMeetsColumnWall(const RecognisedCircle& circle);

// Every circle that meets no column-wall becomes one, through the placement group.
void CreateCircularColumnWalls(const std::vector<RecognisedCircle>& circles, sys::Transaction& transaction,
                               sys::Database& database);

void CmdRecognizeColumnWalls();
// The layers recognition reads: each picked drawing entity adds its layer and hides it until
// the picking ends.
void CmdPickEdgeLayers();

} // namespace durvane
