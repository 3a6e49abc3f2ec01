// The wall's top and bottom faces are built in horzbars/wall_faces. STUB: the sections along a
// cut line and the face groups come with the wall's section queries; until then a line
// crosses nothing and a wall has no face groups.
#include "plugins/durvane/horzbars/wall_faces.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"

namespace durvane {

void CQiangGouJian::TopProfile(std::vector<std::vector<QiangBarPath>>& out, int mergedLoop) const {
    WallTopVertices(*this, out, mergedLoop);
}

void CQiangGouJian::BottomProfile(std::vector<std::vector<QiangBarPath>>& out, int stamp, int mergedLoop) const {
    WallBottomVertices(*this, out, stamp, mergedLoop);
}

void CQiangGouJian::SectionCrossings(const sys::Line3d&, std::vector<sys::Point3d>&, int) const {}

void CQiangGouJian::FirstSection(const sys::Line3d&, std::vector<sys::Point3d>&, int) const {}

void CQiangGouJian::FaceGroups(std::vector<WallFaceGroup>&) const {}

} // namespace durvane
