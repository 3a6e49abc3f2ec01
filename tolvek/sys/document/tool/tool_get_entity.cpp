/*
 * Serves the entity prompts by picking into the document's selection and signalling the prompt
 * when an answer is ready. A left press ends an open box if there is one; otherwise it picks at
 * the cursor, and in the two several modes a miss opens a box. Single mode ends on a hit, mode 2
 * on a hit or a box that picks, and mode 1 on the right button. A key or typed text ends any mode
 * with status 3 or 2.
 */
#include "tolvek/sys/document/tool/tool_get_entity.h"

#include "tolvek/sys/document/document_a.h"

namespace sys {

const char Tool_GetEntity::kTypeTag = 0;

Tool_GetEntity::Tool_GetEntity(bool several, const wchar_t* prompt, HANDLE event, PromptFilter filter)
    : mode_(several ? kSeveral : kSingle), signal_(event), filter_(filter) {
    if (HasBoxMark(prompt)) {
        // Steps past the mark in either case, but the mode changes only with several: "^Pick"
        // shows "Pick" and gives mode 2 with several, mode 0 without.
        ++prompt;
        if (several) mode_ = kSeveralWithBox;
    }
    prompt_ = prompt ? prompt : L"";
}

void Tool_GetEntity::Activate() {
    if (!document) return;
    document->SetRubberCursor(nullptr);
    if (!prompt_.empty()) document->SetToolLabel(prompt_.c_str());
    // Starts the prompt with an empty selection, so the count tested on the right button covers
    // what was picked during this prompt.
    document->ClearSelection(false);
    document->SetCursorStyle(-1);
}

void Tool_GetEntity::Finish(int status) {
    status_ = status;
    signal_.Signal();
}

bool Tool_GetEntity::Cancel() {
    // Keeps an answer already recorded; a prompt still waiting gets 0.
    if (status_ == -1) status_ = 0;
    signal_.Signal();
    return false;
}

bool Tool_GetEntity::EndBox(int x, int y, bool click) {
    RECT rect{};
    int pickMode = 2;
    if (!box_drag_.Rectangle(*document, x, y, &rect, &pickMode)) {
        // On a release the small box stays open to be ended by a second click; on that click it is
        // dropped, so the user cannot get stuck in it.
        if (click) {
            box_drag_.Close(*document);
            document->SetCursorStyle(-1);
        }
        return false;
    }
    const POINT point{x, y};
    const bool picked = document->SelectAt(&point, &rect, pickMode, false, filter_);
    box_drag_.Close(*document);
    document->SetCursorStyle(-1);
    return picked;
}

void Tool_GetEntity::FinishWithBox(int x, int y) {
    Point3d corner;
    document->ScreenToWorld(static_cast<float>(x), static_cast<float>(y), 0.0f, &corner);
    // EndBox has already closed the box by now, so this relies on the start point remaining
    // readable after Close.
    box_ = Bound3d(box_drag_.StartPoint(), corner);
    Finish(1);
}

bool Tool_GetEntity::OnButtonDown(int flags, int x, int y) {
    if (!document) return false;
    if (flags & MK_LBUTTON) {
        if (box_drag_.IsOpen(*document)) {
            const bool picked = EndBox(x, y, true);
            if (picked && mode_ == kSeveralWithBox) FinishWithBox(x, y);
            return true;
        }
        const POINT point{x, y};
        const RECT pickBox = PickBoxAt(x, y);
        const bool hit = document->SelectAt(&point, &pickBox, 0, false, filter_);
        if (mode_ == kSingle) {
            if (hit) {
                document->ScreenToWorld(static_cast<float>(x), static_cast<float>(y), 0.5f, &pickPoint_);
                Finish(1);
            }
            return true;
        }
        if (!hit) {
            box_drag_.Start(*document, x, y);
            document->SetCursorStyle(0);
        } else if (mode_ == kSeveralWithBox) {
            Point3d at;
            document->ScreenToWorld(static_cast<float>(x), static_cast<float>(y), 0.0f, &at);
            // A direct hit has no dragged rectangle, so the recorded box is built from the clicked
            // point alone.
            box_ = Bound3d(at);
            Finish(1);
        }
        return true;
    }
    if (flags & MK_RBUTTON) {
        box_drag_.Close(*document);
        // In single mode a right press answers 0; in mode 1 it answers 1 once something is
        // selected.
        Finish(mode_ == kSingle || document->SelectionCount() == 0 ? 0 : 1);
        return true;
    }
    return false;
}

bool Tool_GetEntity::OnButtonUp(int, int x, int y) {
    if (document && box_drag_.IsOpen(*document) && box_drag_.ReleaseEnds()) {
        const bool picked = EndBox(x, y, false);
        if (picked && mode_ == kSeveralWithBox) FinishWithBox(x, y);
    }
    return true;
}

void Tool_GetEntity::OnKey(int key) {
    key_ = key;
    Finish(3);
}

void Tool_GetEntity::OnText(const wchar_t* text) {
    CopyPromptText(typed_, kPromptTextChars + 1, text);
    Finish(2);
}

} // namespace sys
