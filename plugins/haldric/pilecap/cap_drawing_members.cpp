// The hexagonal and the irregular cap drawn: the hexagon in its own frame at its position
// and angle, the irregular outline as it lies in the plan.
#include <cstdint>
#include <vector>

#include "plugins/haldric/pilecap/cap_prism_drawing.h"
#include "plugins/haldric/pilecap/cctlbx_gou_jian.h"
#include "plugins/haldric/pilecap/cctyx_gou_jian.h"
#include "tolvek/sys/draw/world_draw.h"

namespace haldric {

namespace {

// The hexagon's sides face these ways whatever its proportions.
const std::vector<sys::Point3d> kHexagonNormals = {{0, -1, 0},    {0.866, -0.5, 0}, {0.866, 0.5, 0},
                                                   {0, 1, 0},     {-0.866, 0.5, 0}, {-0.866, -0.5, 0}};

std::uint32_t FlagWord(const void* argument) { return static_cast<const std::uint32_t*>(argument)[1]; }

} // namespace

CapPrism CCTLBX_GouJian::Prism() const {
    sys::Point2d v[6];
    params.Outline(v);
    CapPrism prism = PrismOver({v, v + 6}, params.height);
    prism.normals = kHexagonNormals;
    return prism;
}

void CCTLBX_GouJian::WorldDraw(sys::WorldDraw* draw, int) {
    if (draw == nullptr) return;
    draw->PushMatrix();
    draw->Translate(position.x, position.y, 0);
    draw->Rotate(angle, sys::Point3d(0, 0, 1));
    DrawCapPrism(draw, Prism(), lockHatch);
    draw->PopMatrix();
}

void CCTLBX_GouJian::DrawInPenColor(sys::WorldDraw* draw, void* argument) {
    if (draw == nullptr || argument == nullptr || (FlagWord(argument) & 1) == 0) return;
    draw->PushMatrix();
    draw->Translate(position.x, position.y, 0);
    draw->Rotate(angle, sys::Point3d(0, 0, 1));
    draw->SetColor(0, 0, 0);
    DrawCapPrismInPen(draw, Prism());
    draw->PopMatrix();
    if ((FlagWord(argument) & 2) != 0) DrawCapBarsInPen(draw, rebarIds, 0);
}

CapPrism CCTYX_GouJian::Prism() const {
    return PrismOver(data.outline, data.height);
}

void CCTYX_GouJian::WorldDraw(sys::WorldDraw* draw, int) {
    if (draw == nullptr) return;
    draw->PushMatrix();
    DrawCapPrism(draw, Prism(), lockHatch);
    draw->PopMatrix();
}

void CCTYX_GouJian::DrawInPenColor(sys::WorldDraw* draw, void* argument) {
    if (draw == nullptr || argument == nullptr || (FlagWord(argument) & 1) == 0) return;
    DrawCapPrismInPen(draw, Prism());
    if ((FlagWord(argument) & 2) != 0) DrawCapBarsInPen(draw, rebarIds, +1); // bottom bars
    if ((FlagWord(argument) & 4) != 0) DrawCapBarsInPen(draw, rebarIds, -1); // top bars
}

} // namespace haldric
