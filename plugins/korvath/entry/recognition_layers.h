// The two sets of drawing-layer names that the beam recognition commands pick: the layers of
// beam lines (拾取梁线) and of concentrated-annotation leaders (拾取集中标注引线). Other
// modules read them through their published addresses, so each lives at a fixed address from
// module load to unload. UI and command thread of the module only.
#pragma once

#include <set>
#include <string>

namespace korvath {

using LayerNameSet = std::set<std::wstring>;

LayerNameSet& BeamLineLayers();
LayerNameSet& AnnotationLeaderLayers();

// The two sets made equal to the beam settings' beam-line and leader layer lists, after the
// pick commands have changed them.
void PublishRecognitionLayers();

} // namespace korvath
