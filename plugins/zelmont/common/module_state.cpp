/*
 * Holds the module's single state object and lets the beam module's live settings take precedence
 * over its own. BorrowBeamModuleVariables stores the variables it finds, and the getters follow
 * them anew on each call, falling back to the module's own field when there is nothing to follow.
 */
#include "plugins/zelmont/common/module_state.h"

#include <cstdint>

#include "tolvek/sys/app/application.h"
#include "tolvek/sys/entity/variant.h"

namespace zelmont {

namespace {

// The variable's value is the address of the beam module's object.
template <typename T> T* Borrowed(const sys::Variant* variable) {
    if (variable == nullptr) return nullptr;
    // The cast is unchecked, so T must match the object stored at that address; a stored 0 becomes
    // null and selects the fallback.
    return reinterpret_cast<T*>(static_cast<std::uintptr_t>(variable->ToUInt64()));
}

} // namespace

ModuleState& Module() {
    static ModuleState state;
    return state;
}

void BorrowBeamModuleVariables(sys::Application& app, bool formworkEdition) {
    // Leaves the borrowed pointers as they were; it doesn't clear them.
    if (formworkEdition) return;
    auto find = [&app](const char* key) {
        return static_cast<const sys::Variant*>(app.FindModuleData("Korvath", key));
    };
    ModuleState& state = Module();
    state.borrowedCollective = find("beamshowjz");
    state.borrowedInSitu = find("beamshowbz");
    state.borrowedBeamLineLayers = find("sblinelayer");
    state.borrowedAnnotationLayers = find("sbfouceslayer");
}

bool CollectiveAnnotationShown() {
    const std::uint8_t* borrowed = Borrowed<std::uint8_t>(Module().borrowedCollective);
    // Only a null address falls back: a borrowed 0 hides the annotation even if the module's own
    // flag is 1.
    return (borrowed != nullptr ? *borrowed : Module().showCollectiveAnnotation) != 0;
}

bool InSituAnnotationShown() {
    const std::uint8_t* borrowed = Borrowed<std::uint8_t>(Module().borrowedInSitu);
    return (borrowed != nullptr ? *borrowed : Module().showInSituAnnotation) != 0;
}

LayerNameSet& EffectiveBeamLineLayers() {
    // No copy is made, so a caller's edits land in whichever set is in effect.
    LayerNameSet* borrowed = Borrowed<LayerNameSet>(Module().borrowedBeamLineLayers);
    return borrowed != nullptr ? *borrowed : Module().beamLineLayers;
}

LayerNameSet& EffectiveAnnotationLayers() {
    LayerNameSet* borrowed = Borrowed<LayerNameSet>(Module().borrowedAnnotationLayers);
    return borrowed != nullptr ? *borrowed : Module().annotationLayers;
}

} // namespace zelmont
