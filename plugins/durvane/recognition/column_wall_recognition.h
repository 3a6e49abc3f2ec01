// Column-walls recognised in a framed range of the floor's imported drawing: the lines and
// polylines of the chosen layers go to the closed-path search, whose regions become polygonal
// column-walls, and circles (and polylines drawn as two half circles) become circular ones;
// regions and circles that meet a column-wall already on the floor are left out.
//
// STUB: making the members (CGGQiangGj with its outline, material, specification, kind, name
// and bottom elevation, and the overlap test against the floor's column-walls) belongs to the
// column-wall member, which the secondary-wall work owns. Until then the collector keeps the
// regions it is handed and the command stores nothing; the "快速绘制" button stays pending.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "plugins/durvane/recognition/closed_path.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {
class CadEntity;
class Matrix44;
class Transaction;
class BlockTable;
} // namespace sys

namespace durvane {

// The drawing layers whose entities the column-wall recognition takes; empty: every layer.
std::vector<std::wstring>& EdgeLayerFilter();

// A line, polyline or circle on a layer of the filter.
bool IsRecognitionEntity(sys::CadEntity* item);
bool CirclesOverlap(const sys::Point2d& centre1, double radius1, const sys::Point2d& centre2, double radius2);

// A circle as two half circles: the ends of one diameter, both with bulge 1.
using RecognisedCircle = std::pair<sys::PolyVertex, sys::PolyVertex>;

class ClosedPathRes final : public sys::ClosedPath {
public:
    ~ClosedPathRes() override;
    void OnClosedPath(const sys::Point2d* points, int count) override;

    sys::Transaction* transaction = nullptr;
    sys::BlockTable* floor = nullptr;
    std::wstring material;
    std::wstring specification;
    int kind = 0;
    // STUB: the regions reported, in order, until they become members.
    std::vector<std::vector<sys::Point2d>> regions;
};

// The selected entities through the matrix: segments into the search, circles into the list
// unless they overlap one already there.
void AddRecognitionEntities(const std::vector<sys::CadEntity*>& items, const sys::Matrix44& matrix,
                            sys::ClosedPath& search, std::vector<RecognisedCircle>& circles);

void CmdRecognizeColumnWalls();

} // namespace durvane
