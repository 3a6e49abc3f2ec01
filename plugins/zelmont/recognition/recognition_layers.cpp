/*
 * Sorts drawing layers by looking their names up in the effective layer sets, while newly picked
 * names go into the module's own sets.
 */
#include "plugins/zelmont/recognition/recognition_layers.h"

#include "plugins/zelmont/common/module_state.h"

namespace zelmont {

int ClassifyLayer(const std::wstring& layer) {
    // Beam lines are asked first, so a layer in both sets gives 1.
    if (EffectiveBeamLineLayers().count(layer) != 0) return 1;
    if (EffectiveAnnotationLayers().count(layer) != 0) return 2;
    return 0;
}

bool HasPickedLayers(int which) {
    return which == 1 ? !EffectiveBeamLineLayers().empty() : !EffectiveAnnotationLayers().empty();
}

bool AddBeamLineLayer(const std::wstring& layer) {
    return Module().beamLineLayers.insert(layer).second;
}

bool AddAnnotationLayer(const std::wstring& layer) {
    return Module().annotationLayers.insert(layer).second;
}

} // namespace zelmont
