/*
 * Clones a bar row once, lays the clone out in white at height 0, and shifts it by the clamped
 * cursor height on each draw.
 */
#include "plugins/korvath/editor/rebar_shape_jig.h"

#include <algorithm>

#include "plugins/korvath/editor/editor_state.h"
#include "tolvek/sys/quick/quick_render.h"

namespace korvath {

RebarShapeJig::RebarShapeJig(QuickRebarRowShape& row) {
    row.Clone(&copy);
    copy.barRecord.y = 0;
    copy.colour = 0xFFFFFF;
    copy.Rebuild(true);
}

double RebarShapeJig::PreviewHeight(double cursorY) { return std::min(cursorY, EditorState().rowsTop); }

void RebarShapeJig::Draw(sys::QuickDraw::IRender* renderer, const sys::Point2d& cursorWorld, const POINT&) {
    if (renderer == nullptr) return;
    // The push and pop keep the shift off whatever is drawn next with this renderer.
    renderer->PushMatrix();
    renderer->Translate(0.0, PreviewHeight(cursorWorld.y));
    copy.Draw(renderer, false);
    renderer->PopMatrix();
}

} // namespace korvath
