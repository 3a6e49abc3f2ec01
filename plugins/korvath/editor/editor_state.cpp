#include "plugins/korvath/editor/editor_state.h"

namespace korvath {

int BeamEditorState::ClassifyY(double y) const {
    if (y > bandTop - 199) {
        return 1;
    }
    if (y < bandBottom + 11) {
        return -1;
    }
    return 0;
}

BeamEditorState& EditorState() {
    static BeamEditorState state;
    return state;
}

} // namespace korvath
