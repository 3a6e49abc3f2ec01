// What the module's commands share: the open document's database and editor, the step
// hints on the status bar, and storing a new member on the current floor.
#pragma once

#include <cstdint>

#include "tolvek/sys/plugin/host_editor.h"

namespace sys {
class Database;
class DrawJig;
class Editor;
class Entity;
class PromptPointResult;
class Transaction;
struct Point2d;
} // namespace sys

namespace zelmont {

using sys::OpenEditor;
// 1 clears the hint; 2 connect, 3 break, 5 edge alignment, 6 straight/arc.
void ShowBeamFormStepHint(int code);
void ShowPromptText(const wchar_t* text);
// One point prompt with the jig: true with the point of a pick (status 1). Any other answer, a
// typed text too (coordinates are no point here), is false and left in `answer`.
bool PickedPoint(sys::Editor& editor, const wchar_t* prompt, sys::DrawJig* jig, sys::PromptPointResult& answer,
                 sys::Point2d* point);
// Adds the entity through the transaction and lists it on the current floor; its id, or 0.
std::uint64_t StoreOnCurrentFloor(sys::Database& database, sys::Transaction& transaction,
                                  sys::Entity* entity);

} // namespace zelmont
