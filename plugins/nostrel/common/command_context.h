// What a drawing command of the module works with: the open document's database and its
// editor (both null without a document), the host's status line and the plan point of a pick.
#pragma once

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/plugin/answered_plan_point.h"

namespace sys {
class Database;
class Editor;
class PromptPointResult;
} // namespace sys

namespace nostrel {

struct CommandContext {
    sys::Database* database = nullptr;
    sys::Editor* editor = nullptr;
};

CommandContext OpenCommandContext();

// The text on the host's status line; nothing without a host.
void ShowCommandStatus(const wchar_t* text);

// The picked point, its x and y.
using sys::PlanPointOf;

} // namespace nostrel
