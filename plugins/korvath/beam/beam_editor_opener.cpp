/*
 * Keeps the opener in a function-local static returned by reference, so assigning to the result
 * registers it for OpenEditor.
 */
#include "plugins/korvath/beam/beam_editor_opener.h"

#include "plugins/korvath/beam/zrd_foucs.h"

namespace korvath {

BeamEditorOpener& BeamEditorOpenerOfModule() {
    static BeamEditorOpener opener = nullptr;
    return opener;
}

void ZrdFoucs::OpenEditor() {
    if (BeamEditorOpener open = BeamEditorOpenerOfModule()) open(*this);
}

} // namespace korvath
