#include "tolvek/sys/document/tool_default.h"

#include "tolvek/sys/document/document_a.h"

namespace sys {

const char Tool_Default::kTypeTag = 0;

void Tool_Default::Activate() {
    if (document)
        document->SetCursorStyle(3);
}

// Interim: the default tool's picking and boxes arrive with the tools.
bool Tool_Default::OnButtonDown(int, int, int) { return false; }
bool Tool_Default::OnButtonUp(int, int, int) { return false; }
bool Tool_Default::OnMouseMove(int, int, int) { return false; }
bool Tool_Default::OnDoubleClick(int, int, int) { return false; }
void Tool_Default::OnKey(int) {}
void Tool_Default::OnText(const wchar_t*) {}

} // namespace sys
