// Interim bodies of the document's pick-thread and snapping members. The pick thread (a
// ±10 pixel hit test around the cursor on every mouse move) and the display of a snap arrive
// with picking and snapping; until then no pick thread is ever started, so stopping one has
// nothing to do, and a snap record that reaches the view only becomes the snap state. The
// picking code replaces this file.
#include "tolvek/sys/document/document_a.h"

namespace sys {

void DocumentA::StopPickThread() {}

void DocumentA::RestartPickThread() {}

void DocumentA::ShowSnap(const SnapRecord& record) {
    snap_.kind = record.kind;
    snap_.point = record.point;
    snap_.second = record.second;
}

} // namespace sys
