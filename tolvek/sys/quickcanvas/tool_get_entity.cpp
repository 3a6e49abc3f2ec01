/*
 * Answers a waiting command with picked items, typed text or nothing. SetUp stores the output
 * pointers and the event, Install readies the canvas, and the input handlers fill the outputs
 * before Signal wakes the command. A non-null event means the prompt is still open, so input after
 * the answer is ignored.
 */
#include "tolvek/sys/quickcanvas/tool_get_entity.h"

#include <algorithm>
#include <cstdlib>

#include "platform/windows.h"
#include "tolvek/sys/quick/quick_render.h"

namespace sys {

void Tool_GetEntity::SetUp(HANDLE e, const wchar_t* prompt, QuickDraw::Filter f, QuickDraw::IShape** shape,
                           Point2d* point, std::vector<QuickDraw::IShape*>* list, std::wstring* text, Bound2d* bound) {
    // Must precede the new event's assignment, or a command waiting on the old one would never be
    // woken.
    Signal();
    event = e;
    prompt_ = prompt;
    filter = f;
    outShape = shape;
    outPoint = point;
    outList = list;
    outText = text;
    outBox = bound;
    status = 0;
}

void Tool_GetEntity::Install() {
    canvas->SetTipText(prompt_);
    canvas->jig = nullptr;
    if (outShape != nullptr) canvas->StopHoverThread();
    canvas->hover = QuickDraw::HoverResult{};
}

void Tool_GetEntity::Signal() {
    if (event == nullptr) return;
    HANDLE answered = event;
    // Cleared before SetEvent because the woken thread may destroy this object at once; nothing
    // here touches a member afterwards.
    event = nullptr;
    SetEvent(answered);
}

bool Tool_GetEntity::BoxActive() const {
    return canvas->jig == &box;
}

bool Tool_GetEntity::OnButtonDown(int button, int x, int y) {
    if (event == nullptr) return false;
    if (button == 2) {
        Finish();
        return true;
    }
    if (button != 1) return false;
    if (BoxActive()) {
        FinishBox(x, y);
        return true;
    }
    canvas->userSelection = false;
    const int h = canvas->pickHalfSize;
    const RECT pickBox{x - h, y - h, x + h, y + h};
    QuickDraw::ShapeEntry* entry = canvas->PickShape(pickBox, false, false, filter);
    if (entry == nullptr) {
        // A prompt for one item ignores empty space, while a prompt for several opens a selection
        // window there.
        if (outShape != nullptr) return false;
        box.start = canvas->ScreenToWorld(x, y);
        boxStartPixel = POINT{x, y};
        canvas->jig = &box;
        canvas->UpdateCursor();
        return false;
    }
    // When several items are collected without a box, the prompt stays open and the picks gather
    // in canvas->selection until button 2 calls Finish.
    if (outShape == nullptr && outBox == nullptr) return true;
    if (outShape != nullptr) *outShape = entry->shape;
    const Point2d world = canvas->ScreenToWorld(x, y);
    if (outBox != nullptr) *outBox = Bound2d(world);
    if (outPoint != nullptr) *outPoint = world;
    if (outBox == nullptr) {
        status = 1;
        canvas->ClearSelection();
        Signal();
    } else {
        Finish();
    }
    return true;
}

bool Tool_GetEntity::OnButtonUp(int, int x, int y) {
    if (!BoxActive() || event == nullptr) return false;
    // A release within one pixel on both axes counts as a click and leaves the window open. From
    // (100, 50), releasing at (101, 49) keeps it; (103, 50) reaches FinishBox, which finds zero
    // height, selects nothing and drops the window.
    if (std::abs(x - boxStartPixel.x) <= 1 && std::abs(y - boxStartPixel.y) <= 1) return false;
    FinishBox(x, y);
    return true;
}

bool Tool_GetEntity::FinishBox(int x, int y) {
    int selected = 0;
    if (x != boxStartPixel.x && y != boxStartPixel.y) {
        canvas->userSelection = false;
        const RECT area{std::min<int>(x, boxStartPixel.x), std::min<int>(y, boxStartPixel.y),
                        std::max<int>(x, boxStartPixel.x), std::max<int>(y, boxStartPixel.y)};
        selected = canvas->PickShapes(area, boxStartPixel.x < x, false, filter);
        if (selected > 0 && outBox != nullptr) *outBox = Bound2d(box.start, canvas->ScreenToWorld(x, y));
    }
    // Detached before Finish, since its Signal lets the command leave the stack that holds the
    // box.
    canvas->jig = nullptr;
    if (selected > 0 && outBox != nullptr) {
        Finish();
        return true;
    }
    return false;
}

// Copies the shapes out before ClearSelection empties their source. Status becomes 1 with items
// and 0 when the selection is empty or no list was given.
void Tool_GetEntity::Finish() {
    if (outList != nullptr && !canvas->selection.empty()) {
        for (QuickDraw::ShapeEntry* entry : canvas->selection)
            outList->push_back(entry->shape);
        status = 1;
    } else {
        status = 0;
    }
    canvas->ClearSelection();
    Signal();
}

void Tool_GetEntity::OnText(const wchar_t* text, unsigned length) {
    if (event == nullptr) return;
    if (outText != nullptr) outText->assign(text, length);
    status = 2;
    Signal();
}

int Tool_GetEntity::CursorKind() {
    return BoxActive() ? 2 : 1;
}

// Leaves status untouched, so an unanswered prompt still reads the 0 set by SetUp.
void Tool_GetEntity::Cancel() {
    canvas->SetTipText(nullptr);
    // The jig lives on the waiting command's stack, which this answer is about to end; the
    // hover search must be done reading it.
    canvas->StopHoverThread();
    canvas->jig = nullptr;
    canvas->typedText.clear();
    canvas->typedImage.Reset();
    // Tested first so that another action already installed is not removed.
    if (canvas->action == this) canvas->action = nullptr;
    Signal();
}

} // namespace sys
