/*
 * Turns clicks in the view into entries of a prompt's result and wakes the prompt once there is an
 * answer. A left click goes through PickParts, which appends hits to the shared result; unless
 * flags_ bit 1 is set, a hit also sets the status and raises the signal. With bit 1 set the hits
 * pile up until the right button closes the pick. A click that hits nothing may start a box, and
 * the next left click picks with its rectangle.
 */
#include "tolvek/sys/document/tool/tool_get_entity_parts.h"

#include "tolvek/sys/document/document_a.h"

namespace sys {

const char Tool_GetEntityParts::kTypeTag = 0;

Tool_GetEntityParts::Tool_GetEntityParts(const wchar_t* prompt, HANDLE event, PromptPartsResult* result,
                                         int flags, CadEntityFilter filter)
    : prompt_(prompt), signal_(event), result_(result), flags_(flags), filter_(filter) {}

void Tool_GetEntityParts::Activate() {
    if (!document) return;
    document->SetRubberCursor(nullptr);
    if (prompt_ && prompt_[0]) document->SetToolLabel(prompt_);
    document->SetHighlightedPart(DepthHit());
    document->SetCursorStyle(-1);
}

// A status of -1 means still waiting, so an answer already given survives a later cancel.
bool Tool_GetEntityParts::Cancel() {
    if (status_ == -1) status_ = 0;
    signal_.Signal();
    return false;
}

void Tool_GetEntityParts::SetStatusFromParts() {
    status_ = result_->Parts().empty() ? 0 : 1;
    result_->Set(status_, nullptr, result_->Key());
}

// The matrix goes in as the result's current one, and whatever the call leaves in it is stored
// back. The parts hold plain entity addresses and take no ownership.
void Tool_GetEntityParts::TakeDrawingPicks() {
    int count = 0;
    Matrix44 matrix = result_->Matrix();
    CadEntry** picks = document->TakeCadSelection(&count, &matrix);
    for (int i = 0; picks && i < count; ++i) {
        if (picks[i] && picks[i]->entity)
            result_->Parts().push_back(DepthHit{0, reinterpret_cast<std::uint64_t>(picks[i]->entity.get())});
    }
    result_->SetMatrix(matrix);
}

bool Tool_GetEntityParts::PickParts(const RECT& rect, int x, int y) {
    const POINT point{x, y};
    bool statusSet = false;
    const bool parts = document->PickEntitiesAt(&point, &rect, &result_->Parts());
    if (parts && !(flags_ & 2)) {
        SetStatusFromParts();
        statusSet = true;
    }
    bool items = false;
    if (flags_ & 4) {
        items = document->SelectCadEntities(&point, &rect, flags_ & 1, filter_);
        if (items && !(flags_ & 2)) {
            TakeDrawingPicks();
            SetStatusFromParts();
            statusSet = true;
        }
    }
    // Signalled once, after both picks, so the woken prompt finds entity parts and drawing items
    // together.
    if (statusSet) signal_.Signal();
    return parts || items;
}

bool Tool_GetEntityParts::OnButtonDown(int flags, int x, int y) {
    if (!document) return false;
    if (flags & MK_LBUTTON) {
        if (document->RubberCursor()) {
            RECT rect{};
            if (box_drag_.IsOpen(*document) && box_drag_.Rectangle(*document, x, y, &rect, nullptr))
                PickParts(rect, x, y);
            document->SetRubberCursor(nullptr);
            document->SetCursorStyle(-1);
            document->Redraw();
            return false;
        }
        // A click at (100, 50) searches 90..110 by 40..60.
        if (!PickParts(PickBoxAt(x, y), x, y) && (flags_ & 1)) {
            box_drag_.Start(*document, x, y);
            document->SetCursorStyle(0);
        }
        return true;
    }
    if (flags & MK_RBUTTON) {
        box_drag_.Close(*document);
        TakeDrawingPicks();
        SetStatusFromParts();
        signal_.Signal();
        return true;
    }
    return false;
}

bool Tool_GetEntityParts::OnMouseMove(int, int x, int y) {
    if (!document) return false;
    const POINT point{x, y};
    const RECT pickBox = PickBoxAt(x, y);
    // Hovering collects into its own list, so the result gains nothing from a mere move.
    std::vector<DepthHit> scratch;
    const DepthHit before = document->HighlightedPart();
    if (document->PickEntitiesAt(&point, &pickBox, &scratch) && !scratch.empty()) {
        document->SetHighlightedPart(scratch.back());
        // True only when the highlight changed, so moving within one part asks for no redraw.
        return !(scratch.back() == before);
    }
    if (before == DepthHit()) return false;
    document->SetHighlightedPart(DepthHit());
    return true;
}

void Tool_GetEntityParts::OnKey(int key) {
    key_ = key;
    status_ = 3;
    signal_.Signal();
}

void Tool_GetEntityParts::OnText(const wchar_t*) {
    signal_.Signal();
}

} // namespace sys
