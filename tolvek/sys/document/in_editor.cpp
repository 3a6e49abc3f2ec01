#include "tolvek/sys/document/in_editor.h"

namespace sys {

InEditor::InEditor(DocumentA* document) : document_(document), uiThreadId_(GetCurrentThreadId()) {}

void InEditor::SignalPendingPrompt() {
    // The prompt may close the event between the load and the signal; handle values are
    // never reused, so a late signal reaches a closed handle and fails harmlessly.
    if (HANDLE event = PendingPointEvent())
        SetEvent(event);
}

} // namespace sys
