// The beam recognition commands of the beam drawing panel: the three pick loops that tell
// which drawing layers hold beam lines, annotation leaders and hanger marks, and the box
// recognition that turns the imported entities inside a box into beams in one undoable step.
// Each runs on the document's command thread.
#pragma once

namespace korvath {

// "梁边线": beam lines, then leaders when none are known, then hanger marks when none are.
void PickBeamLineLayers();
// "集中标注": leaders, then hanger marks when none are known.
void PickLeaderLineLayers();
// "吊筋吊箍": hanger marks (not in the formwork edition).
void PickHangerMarkLayers();
// The three loops in one run.
void PickRecognitionLayers();
// "自动识别".
void AutoRecognizeBeams();
// With checkLayers, no known beam-line layer first runs the pick loops.
void RecognizeBeams(bool checkLayers);

} // namespace korvath
