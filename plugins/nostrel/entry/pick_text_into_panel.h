// The command of every "》" button of the raft panel: one text of the imported drawing goes
// into the box beside the button that started it.
#pragma once

#include <functional>
#include <string>

namespace sys {
class Editor;
}

namespace nostrel {

void PickTextIntoPanel();
// Asks for one drawing text and hands it (at most 255 characters) on; false when none was
// picked.
bool PickOneText(sys::Editor& editor, const std::function<void(const std::wstring&)>& deliver);

} // namespace nostrel
