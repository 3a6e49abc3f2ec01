// The bottom-bar layout of a roof-slab panel (ZrdRoofDiJin): stations stepped across the
// panel in each direction, keeping the spacing measured along a sloping face; each station's
// line cut against the bottom-bar layer of the panel's faces, pieces over coplanar faces
// merged; pieces of one station joined over folds that open outward, crossed with a leg at
// re-entrant folds; bar ends anchored into the beams and walls or columns under the faces'
// edges, or pulled back by the cover at a free edge.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/korvath/roof/offset_surface.h"
#include "plugins/korvath/roof/roof_bar_line.h"
#include "plugins/korvath/roof/roof_bar_trimming.h"
#include "plugins/korvath/specs/roof_slab_bar_set.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class Transaction;
}

namespace korvath {

class ZrdRoofDiJin;
struct RoofSlabProjectSettings;

// Where one station's line enters and leaves one face.
struct StationPiece {
    RoofBarVertex start;
    RoofBarVertex end;
};
using Station = std::vector<StationPiece>;

struct FaceChange {
    static constexpr int kNone = -2147483647;
    RoofBarVertex vertex;
    int distance = kNone;
    bool IsNone() const { return distance == kNone; }
};

struct BeamEdgeSupport {
    int face = 0;
    int edge = 0;
    RoofBeamSegment segment;
};

struct ObstacleEdgeSupport {
    int face = 0;
    int edge = 0;
    std::size_t obstacle = 0;
};

void FindFaceEdgeSupports(const std::vector<SlopedFace>& faces, const std::vector<RoofBeamStrip>& beams,
                          const std::vector<std::vector<sys::Point2d>>& obstacles,
                          std::vector<BeamEdgeSupport>* beamSupports,
                          std::vector<ObstacleEdgeSupport>* obstacleSupports);
Station CutFacesAtStation(const std::vector<SlopedFace>& faces, const sys::Point3d& p, const sys::Point2d& t,
                          const sys::Point2d& w);
bool FindFaceChange(const Station& earlier, const Station& later, FaceChange* change);
void LayBottomBarStations(sys::Point3d p, int available, std::vector<Station>* out, int spacing,
                          const std::vector<SlopedFace>& faces, const sys::Point2d& t, const sys::Point2d& w);
// One station's pieces into the list: pieces that meet join over a fold opening outward to
// the faces' normals, and cross with a leg of c at a re-entrant one.
void AddBottomBarStation(RoofBarList& list, int kind, const Station& station, int index, RebarSpec bar, double c,
                         const std::vector<SlopedFace>& topFaces);
void BuildBottomBarList(RoofBarList& list, int kind, const std::vector<Station>& stations, const AltBarSpec& spec,
                        int hookA, int hookB, const std::vector<SlopedFace>& topFaces);
void AnchorBottomBarEnds(const std::vector<BeamEdgeSupport>& beamSupports,
                         const std::vector<ObstacleEdgeSupport>& obstacleSupports, int cover, RoofBarList& list,
                         const RoofSlabProjectSettings& settings);

// The bar lines of both directions of the member (kind 2 X, 3 Y), before grouping.
std::vector<RoofBarList> LayBottomBarLines(const ZrdRoofDiJin& member, const RoofSlabBarSet& settings,
                                           const sys::Point2d& direction, int cover,
                                           const std::vector<RoofBeamStrip>& beams,
                                           const std::vector<std::vector<sys::Point2d>>& obstacles,
                                           const RoofSlabProjectSettings& project);

// Appends the ids of the new bar entities to rebarIds.
void LayRoofBottomBars(const ZrdRoofDiJin& member, const RoofSlabBarSet& settings, const sys::Point2d& direction,
                       sys::Transaction* transaction, std::vector<std::uint64_t>* rebarIds);

} // namespace korvath
