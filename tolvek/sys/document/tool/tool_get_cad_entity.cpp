/*
 * Runs an imported-drawing prompt from the view's input and reports the outcome through a status
 * and a signal. The status starts at -1 and becomes 1 for a pick, 0 for none or a cancel, 2 for
 * typed text and 3 for a key. Results such as the pick point, key or text are stored first, then
 * Finish sets the status and signals, and the handlers touch no member after that.
 */
#include "tolvek/sys/document/tool/tool_get_cad_entity.h"

#include "tolvek/sys/document/document_a.h"

namespace sys {

const char Tool_GetCadEntity::kTypeTag = 0;

Tool_GetCadEntity::Tool_GetCadEntity(bool single, const wchar_t* prompt, HANDLE event, CadEntityFilter filter)
    : single_(single), signal_(event), filter_(filter) {
    CopyPromptText(prompt_, kPromptTextChars + 1, prompt);
}

void Tool_GetCadEntity::Activate() {
    if (!document) return;
    document->SetRubberCursor(nullptr);
    if (prompt_[0]) document->SetToolLabel(prompt_);
    document->SetCursorStyle(-1);
}

void Tool_GetCadEntity::Finish(int status) {
    // Must precede the signal: the prompt woken by it may read the status at once.
    status_ = status;
    signal_.Signal();
}

bool Tool_GetCadEntity::Cancel() {
    // Replaces just the waiting value, so an answer already given survives the tool's removal.
    if (status_ == -1) status_ = 0;
    signal_.Signal();
    return false;
}

void Tool_GetCadEntity::EndBox(int x, int y, bool click) {
    RECT rect{};
    int pickMode = 2;
    if (box_drag_.Rectangle(*document, x, y, &rect, &pickMode)) {
        const POINT point{x, y};
        document->SelectCadEntities(&point, &rect, pickMode, filter_);
    } else if (!click) {
        return;
    }
    box_drag_.Close(*document);
    document->SetCursorStyle(-1);
}

bool Tool_GetCadEntity::OnButtonDown(int flags, int x, int y) {
    if (!document) return false;
    if (flags & MK_LBUTTON) {
        if (box_drag_.IsOpen(*document)) {
            EndBox(x, y, true);
            return true;
        }
        const POINT point{x, y};
        const RECT pickBox = PickBoxAt(x, y);
        const bool hit = document->SelectCadEntities(&point, &pickBox, 0, filter_);
        if (single_) {
            if (hit) {
                document->ScreenToWorld(static_cast<float>(x), static_cast<float>(y), 0.5f, &pickPoint_);
                Finish(1);
            }
        } else if (!hit) {
            box_drag_.Start(*document, x, y);
            document->SetCursorStyle(0);
        }
        return true;
    }
    if (flags & MK_RBUTTON) {
        box_drag_.Close(*document);
        // Reads as (single or no picks) ? 0 : 1. Right-clicking with three picks in several mode
        // accepts them; in single mode it answers 0.
        Finish(single_ || document->CadPicks().empty() ? 0 : 1);
        return true;
    }
    return false;
}

bool Tool_GetCadEntity::OnButtonUp(int, int x, int y) {
    if (document && box_drag_.IsOpen(*document) && box_drag_.ReleaseEnds()) EndBox(x, y, false);
    return true;
}

void Tool_GetCadEntity::OnKey(int key) {
    key_ = key;
    Finish(3);
}

void Tool_GetCadEntity::OnText(const wchar_t* text) {
    CopyPromptText(typed_, kPromptTextChars + 1, text);
    Finish(2);
}

} // namespace sys
