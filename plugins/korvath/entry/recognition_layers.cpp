#include "plugins/korvath/entry/recognition_layers.h"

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

} // namespace korvath
