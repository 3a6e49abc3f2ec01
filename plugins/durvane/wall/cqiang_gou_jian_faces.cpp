// The wall's top and bottom faces are built in horzbars/wall_faces, its sections and surface
// polygons in horzbars/wall_section_queries.
#include "plugins/durvane/horzbars/wall_faces.h"
#include "plugins/durvane/horzbars/wall_section_queries.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"

namespace durvane {

void CQiangGouJian::TopProfile(std::vector<std::vector<QiangBarPath>>& out, int mergedLoop) const {
    WallTopVertices(*this, out, mergedLoop);
}

void CQiangGouJian::BottomProfile(std::vector<std::vector<QiangBarPath>>& out, int stamp, int mergedLoop) const {
    WallBottomVertices(*this, out, stamp, mergedLoop);
}

void CQiangGouJian::SectionCrossings(const sys::Line3d& line, std::vector<sys::Point3d>& out, int mergedLoop) const {
    LineCrossingsWithSection(*this, line, out, mergedLoop);
}

void CQiangGouJian::FirstSection(const sys::Line3d& line, std::vector<sys::Point3d>& polygon, int mergedLoop) const {
    (void)mergedLoop; // the section is taken through every loop
    SectionAlongLine(*this, line, polygon);
}

void CQiangGouJian::FaceGroups(std::vector<WallFaceGroup>& out) const { WallSurfacePolygons(*this, out); }

} // namespace durvane
