// The commands that put beam formwork members into a floor: span drawing by points after
// the collective annotation is chosen, window recognition of the imported drawing, and the
// picking of the recognition's layers.
#pragma once

namespace zelmont {

void OnMBBDrawPT();
void OnMBAutoDraw();
void PickBeamLineLayers();
void PickAnnotationLayers();

} // namespace zelmont
