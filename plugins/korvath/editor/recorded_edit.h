// One undoable step of the beam editor: the change runs with the shapes lock held, inside one
// record of the canvas, the plan views follow what it did, and the canvas is drawn again once
// the lock is let go. A change that returns early still closes its record.
#pragma once

#include <utility>

#include "plugins/korvath/editor/beam_edit_canvas.h"
#include "plugins/korvath/editor/editor_state.h"

namespace korvath {

enum class EditSelection {
    // A change of picked shapes drops the pick first: the shapes it held may go.
    kCleared,
    // A shape added beside the others leaves what the user picked.
    kKept,
};

template <class F>
void RecordedEdit(BeamEditCanvas& canvas, EditSelection selection, F&& change) {
    EditorState().WithShapes([&] {
        if (selection == EditSelection::kCleared) canvas.ClearSelection();
        canvas.BeginRecord();
        std::forward<F>(change)();
        canvas.SyncPlanViews();
        canvas.EndRecord();
    });
    canvas.Redraw();
}

} // namespace korvath
