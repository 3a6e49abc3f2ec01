// What a placement command does with the answer at "指定插入点": place the cap at a pick, ask
// again (the space bar moved the base point, or a key that means nothing here), or end (a
// cancel, Esc or any typed text); F1 asks for two points of its own that give the cap's
// direction.
#pragma once

namespace sys {
class Editor;
class PromptPointResult;
} // namespace sys

namespace haldric {

class CCT_Jig;

enum InsertionStep : int { kEndPlacement = 0, kPlaceCap = 1, kAskAgain = 2 };

// The answer may be replaced by the answers of F1's prompts.
int InterpretInsertionAnswer(sys::PromptPointResult& answer, CCT_Jig& jig, sys::Editor& editor);

} // namespace haldric
