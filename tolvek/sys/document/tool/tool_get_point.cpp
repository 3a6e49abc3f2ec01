/*
 * Answers one prompt with a point, a typed text, a key or nothing. status_ is -1 while waiting and
 * becomes 0 for a cancel or the right button, 1 for a click, 2 for text and 3 for a key. Each
 * answer is stored before the signal is raised, because the prompt reads the fields once woken.
 */
#include "tolvek/sys/document/tool/tool_get_point.h"

#include "tolvek/sys/document/document_a.h"

namespace sys {

const char Tool_GetPoint::kTypeTag = 0;

Tool_GetPoint::Tool_GetPoint(const wchar_t* prompt, HANDLE event, DrawJig* jig) : signal_(event), jig_(jig) {
    CopyPromptText(prompt_, kPromptTextChars + 1, prompt);
}

void Tool_GetPoint::Activate() {
    if (!document) return;
    if (prompt_[0]) document->SetToolLabel(prompt_);
    document->SetRubberCursor(jig_);
    document->SetCursorStyle(-2);
}

bool Tool_GetPoint::Cancel() {
    if (status_ == -1) status_ = 0;
    signal_.Signal();
    return false;
}

bool Tool_GetPoint::OnButtonDown(int flags, int x, int y) {
    if (!document) return false;
    if (flags & MK_LBUTTON) {
        document->SetRubberCursor(nullptr);
        status_ = 1;
        document->CursorPoint(&point_, x, y, true);
        pixel_ = Point2d(x, y);
        signal_.Signal();
        return true;
    }
    if (flags & MK_RBUTTON) {
        status_ = 0;
        signal_.Signal();
    }
    return false;
}

bool Tool_GetPoint::OnButtonUp(int, int, int) {
    return true;
}

bool Tool_GetPoint::OnMouseMove(int, int x, int y) {
    // GetBasePoint below writes into point_, the same field that holds the answer, so once an
    // answer is in, moves must stop here or they could overwrite it.
    if (status_ != -1 || !document) return false;
    Point3d second;
    const bool hasBase = jig_ && jig_->GetBasePoint(point_);
    const bool hasSecond = jig_ && jig_->GetSecondBasePoint(second);
    document->StartPickThread(hasBase ? &point_ : nullptr, hasSecond ? &second : nullptr, x, y);
    return true;
}

void Tool_GetPoint::TakeCursorPoint() {
    // Keys and text arrive without a position, so the cursor is read in screen pixels and turned
    // into the view's client pixels.
    POINT cursor{0, 0};
    GetCursorPos(&cursor);
    ScreenToClient(document->ViewWindow(), &cursor);
    document->CursorPoint(&point_, cursor.x, cursor.y, true);
    pixel_ = Point2d(cursor.x, cursor.y);
}

void Tool_GetPoint::OnKey(int key) {
    if (!document) return;
    key_ = key;
    status_ = 3;
    TakeCursorPoint();
    signal_.Signal();
}

void Tool_GetPoint::OnText(const wchar_t* text) {
    if (!document) return;
    CopyPromptText(typed_, kPromptTextChars + 1, text);
    status_ = 2;
    TakeCursorPoint();
    signal_.Signal();
}

} // namespace sys
