/*
 * Collects picked edges into a list owned by the prompt and signals when the prompt is answered. A
 * left press picks at the cursor, and a miss opens a box that the next left press ends; button
 * release plays no part here. Mouse moves feed the document's pick thread, so the search follows
 * the cursor between clicks.
 */
#include "tolvek/sys/document/tool/tool_get_entity_line.h"

#include "tolvek/sys/document/document_a.h"

namespace sys {

const char Tool_GetEntityLine::kTypeTag = 0;

// The edge list is kept as a bare pointer and used unchecked on the right button, so it must not
// be null and must outlive the tool.
Tool_GetEntityLine::Tool_GetEntityLine(bool single, const wchar_t* prompt, HANDLE event, int withDrawing,
                                       std::vector<SegmentRecord>* edges, DrawJig* jig)
    : single_(single), prompt_(prompt ? prompt : L""), signal_(event), withDrawing_(withDrawing),
      edges_(edges), jig_(jig) {}

void Tool_GetEntityLine::Activate() {
    if (!document) return;
    document->ClearSelection(false);
    document->SetRubberCursor(jig_);
    if (!prompt_.empty()) document->SetToolLabel(prompt_.c_str());
    document->SetCursorStyle(-1);
}

void Tool_GetEntityLine::Finish(int status) {
    // Set before the signal, because the prompt may read it as soon as it wakes.
    status_ = status;
    signal_.Signal();
}

bool Tool_GetEntityLine::Cancel() {
    if (status_ == -1) status_ = 0;
    signal_.Signal();
    return false;
}

bool Tool_GetEntityLine::OnButtonDown(int flags, int x, int y) {
    if (!document) return false;
    const POINT point{x, y};
    if (flags & MK_LBUTTON) {
        if (box_drag_.IsOpen(*document)) {
            RECT rect{};
            int pickMode = 2;
            if (box_drag_.Rectangle(*document, x, y, &rect, &pickMode) &&
                document->PickCadSegments(&point, &rect, pickMode, withDrawing_ != 0, edges_))
                status_ = 1;
            // The box took the jig's place; neither stays.
            document->SetRubberCursor(nullptr);
            document->SetCursorStyle(-1);
            return true;
        }
        const RECT pickBox = PickBoxAt(x, y);
        // The pick mode follows the prompt: 0 for a single edge, 1 when edges collect.
        if (!document->PickCadSegments(&point, &pickBox, single_ ? 0 : 1, withDrawing_ != 0, edges_)) {
            box_drag_.Start(*document, x, y);
            document->SetCursorStyle(0);
        } else if (single_) {
            Finish(1);
        }
        return true;
    }
    if (flags & MK_RBUTTON) {
        box_drag_.Close(*document);
        // In several mode the list itself decides: two collected edges answer 1, an empty list 0.
        // Single mode answers 0.
        Finish(single_ || edges_->empty() ? 0 : 1);
        return true;
    }
    return false;
}

bool Tool_GetEntityLine::OnMouseMove(int, int x, int y) {
    if (document) document->StartPickThread(nullptr, nullptr, x, y);
    return false;
}

void Tool_GetEntityLine::OnKey(int key) {
    key_ = key;
    Finish(3);
}

} // namespace sys
