/*
 * Keeps the two layer-name sets as function statics and refills them by assignment, so their
 * contents change while their published addresses stay the same.
 */
#include "plugins/korvath/entry/recognition_layers.h"

#include "plugins/korvath/rules/beam_settings.h"

namespace korvath {

LayerNameSet& BeamLineLayers()
{
    static LayerNameSet layers;
    return layers;
}

LayerNameSet& AnnotationLeaderLayers()
{
    static LayerNameSet layers;
    return layers;
}

void PublishRecognitionLayers()
{
    const BeamSettings& settings = ModuleBeamSettings();
    // A name listed twice in the settings appears once in the set.
    BeamLineLayers() = LayerNameSet(settings.beamLineLayers.begin(), settings.beamLineLayers.end());
    AnnotationLeaderLayers() = LayerNameSet(settings.leaderLineLayers.begin(), settings.leaderLineLayers.end());
}

} // namespace korvath
