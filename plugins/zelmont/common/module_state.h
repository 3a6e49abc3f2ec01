// The module-wide state that the member drawing, the commands and the recognition share:
// the two annotation display toggles, the recognition layer lists, the last notation typed,
// and the beam module's published counterparts, which replace the module's own outside the
// formwork edition when that module is loaded. One command runs at a time, so there is no
// lock.
#pragma once

#include <cstdint>
#include <set>
#include <string>

namespace sys {
class Application;
class Variant;
} // namespace sys

namespace zelmont {

// The same type as the beam module's published layer lists, read through their address.
using LayerNameSet = std::set<std::wstring>;

struct ModuleState {
    std::uint8_t showCollectiveAnnotation = 1;
    std::uint8_t showInSituAnnotation = 1;
    LayerNameSet beamLineLayers;
    LayerNameSet annotationLayers;
    std::wstring lastBeamNotation = L"KL1 300*600";
    // The beam module's variables "beamshowjz", "beamshowbz", "sblinelayer" and
    // "sbfouceslayer"; null when not found.
    const sys::Variant* borrowedCollective = nullptr;
    const sys::Variant* borrowedInSitu = nullptr;
    const sys::Variant* borrowedBeamLineLayers = nullptr;
    const sys::Variant* borrowedAnnotationLayers = nullptr;
};

ModuleState& Module();

// At every project opening outside the formwork edition: the beam module's four variables,
// each null when that module is absent or did not publish it. Nothing in the formwork
// edition.
void BorrowBeamModuleVariables(sys::Application& app, bool formworkEdition);

// The switches and lists in force: the beam module's when borrowed, else the module's own.
bool CollectiveAnnotationShown();
bool InSituAnnotationShown();
LayerNameSet& EffectiveBeamLineLayers();
LayerNameSet& EffectiveAnnotationLayers();

} // namespace zelmont
