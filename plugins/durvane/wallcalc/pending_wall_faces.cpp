// STUB: the wall's top and bottom faces, flat until the faces that follow slopes, foundations
// below and roofs above land with the horizontal bars: per merged loop one top polygon at the
// storey height plus the wall's top offset and one bottom polygon at its bottom offset; no
// sections along a cut line and no face groups yet.
#include "plugins/durvane/wall/cqiang_gou_jian.h"

namespace durvane {

namespace {

void FlatProfile(const WallLoopList& loops, std::int32_t mark, int mergedLoop,
                 std::vector<std::vector<QiangBarPath>>& out) {
    for (std::size_t i = 0; i < loops.size(); ++i) {
        if (mergedLoop >= 0 && static_cast<std::size_t>(mergedLoop) != i) continue;
        QiangBarPath polygon;
        for (const sys::PolyVertex& v : loops[i]) polygon.push_back(QiangBarVertex::FromPolyVertex(v, mark));
        out.push_back({std::move(polygon)});
    }
}

} // namespace

void CQiangGouJian::TopProfile(std::vector<std::vector<QiangBarPath>>& out, int mergedLoop) const {
    FlatProfile(MergedLoops(), StoreyHeight() + topOffset, mergedLoop, out);
}

void CQiangGouJian::BottomProfile(std::vector<std::vector<QiangBarPath>>& out, int, int mergedLoop) const {
    FlatProfile(MergedLoops(), bottomOffset, mergedLoop, out);
}

void CQiangGouJian::SectionCrossings(const sys::Line3d&, std::vector<sys::Point3d>&, int) const {}

void CQiangGouJian::FirstSection(const sys::Line3d&, std::vector<sys::Point3d>&, int) const {}

void CQiangGouJian::FaceGroups(std::vector<WallFaceGroup>&) const {}

} // namespace durvane
