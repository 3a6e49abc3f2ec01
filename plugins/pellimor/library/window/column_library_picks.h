// The column detail library's picks in the imported drawing: the layer of the steel
// sections, a core-stirrup text for the shown detail, and the selections from which details
// are recognised (a box around whole details, an outline clicked around one with its texts,
// a box around a column table). Each runs as a command on the document's command thread
// while the library window is hidden; a selection is handed to the window with its private
// message, sent, so that recognition runs on the window's thread while the command waits.
// The drawing scale is picked from two points and the real length between them.
#pragma once

#include <string>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"

namespace sys {
class CadEntity;
class CadText;
} // namespace sys

namespace pellimor {

// What the selection commands hand over to the recognition.
struct LibraryPickState {
    sys::PromptCadEntitysResult selection;
    std::vector<const sys::CadText*> pickedTexts; // the outline mode's texts, not owned
    std::vector<sys::Point2d> outlinePoints;       // the outline mode's corners, drawing units
    // The layer of the steel sections in the imported drawing; empty: none chosen.
    std::wstring steelSectionLayer;
};

// The module's one state.
LibraryPickState& LibraryPicks();

bool CadTextFilter(sys::CadEntity* item);
bool NonTextFilter(sys::CadEntity* item);

// "选择型钢，获取图层": a cancel clears the layer, a pick takes the entity's layer.
void PickSteelLayerCommand();
// "选择名称": a text holding a core-stirrup notation sets the row and the shown detail's.
void PickCoreStirrupCommand();
// "选择大样" and "选择柱表": a box selection; one holding something is handed over (wParam 1
// and 2).
void SelectDetailsCommand();
void SelectColumnTableCommand();
// "选择柱大样文字信息", then the outline's corners with "指定柱大样外框起点" until a point
// comes back within √10 of the first; with three corners or more the entities inside their
// box are handed over (wParam 3).
void EncloseDetailCommand();
// "选择第一点", "选择第二点" (with a rubber line), then the length in the dialog 拾取比例:
// a scale strictly between 0.01 and 10.01 becomes the drawing scale and the window's scale
// box is refreshed (wParam 4).
void PickDetailScaleCommand();
// Completions: the window shown again; the "核心箍" row refilled.
void ShowDetailLibraryAgain();
void RefreshCoreStirrupRow();

} // namespace pellimor
