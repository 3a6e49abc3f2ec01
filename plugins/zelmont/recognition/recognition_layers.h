// The drawing layers that hold beam lines and collective-annotation leaders, as picked by
// the user; outside the formwork edition the beam module's lists stand in for them.
#pragma once

#include <string>

namespace zelmont {

// 1 beam-line layer, 2 annotation layer, 0 neither (exact comparison).
int ClassifyLayer(const std::wstring& layer);
// which 1: whether beam-line layers were picked; 0: annotation layers.
bool HasPickedLayers(int which);
// Appends to the module's own list; false when the name is there already.
bool AddBeamLineLayer(const std::wstring& layer);
bool AddAnnotationLayer(const std::wstring& layer);

} // namespace zelmont
