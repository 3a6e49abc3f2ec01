// The faces of a group's solid that carry one bar layer, arranged into panels: faces in one
// plane that touch each other, so that one run of parallel bars can be laid across a panel.
#pragma once

#include <vector>

#include "tolvek/sys/solid/solid2.h"

namespace nostrel {

struct RaftSeam;

// The first face stands for the panel (normal, member, first vertex).
using LayerPanel = std::vector<const sys::SolidFace*>;

// Appends the panels of the layer code found among the solid's faces.
void GatherLayerPanels(const sys::Solid2* solid, int code, int seamDistance, bool byNormalOnly,
                       const std::vector<RaftSeam>* seams, std::vector<LayerPanel>& out);

} // namespace nostrel
