/*
 * Turns the view's clicks, keys and typed text into selection, grip dragging and commands,
 * depending on the display mode. Outside the building, rebar and 3D floor modes a left press is
 * offered first to an open box, then to a grip, then to a pick, and a miss opens a box that a
 * second press or a release can end. Whether a box is open or a grip is active is asked of the
 * document on each event. The handlers check for a document before they call the private helpers,
 * which use it unchecked.
 */
#include "tolvek/sys/document/tool/tool_default.h"

#include <string>

#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/prompt/prompt_text.h"
#include "tolvek/sys/pick/display_mode.h"

namespace sys {

const char Tool_Default::kTypeTag = 0;

namespace {

constexpr int kPickAdd = 10;
constexpr int kPickReplace = 11;

} // namespace

void Tool_Default::Activate() {
    if (document) document->SetCursorStyle(3);
}

int Tool_Default::CursorKind() {
    return BoxOpen() || (document && document->Grips().HasActive()) ? 2 : 0;
}

bool Tool_Default::PickAt(int x, int y, int mode, bool grips) {
    const POINT point{x, y};
    const RECT pickBox = PickBoxAt(x, y);
    if (!document->SelectAt(&point, &pickBox, mode, grips, nullptr)) return false;
    document->SetRubberCursor(nullptr);
    return true;
}

bool Tool_Default::EndBox(int x, int y) {
    RECT rect{};
    int pickMode = 2;
    // Returning here changes nothing in the view, so a box that is too small stays open for a
    // later press.
    if (!box_drag_.Rectangle(*document, x, y, &rect, &pickMode)) return false;
    const POINT point{x, y};
    const bool picked = document->SelectAt(&point, &rect, pickMode, true, nullptr);
    box_drag_.Close(*document);
    document->SetCursorStyle(3);
    if (picked) document->NotifySelection(static_cast<int>(document->SelectionCount()), 1);
    return true;
}

// A grip under (x, y) becomes the active one: its drag starts and the click is taken.
bool Tool_Default::GripTakesClick(int x, int y) {
    if (!document->GripHitTest(x, y)) return false;
    document->SetCursorStyle(-2);
    return true;
}

bool Tool_Default::OnButtonDown(int flags, int x, int y) {
    if (!document) return false;
    const int mode = DocumentA::DisplayMode();
    // These modes ignore single presses of either button; picking in them is done by
    // OnDoubleClick.
    if (mode == kDisplayBuilding || mode == kDisplayAllBuildings) return false;
    if (flags & MK_LBUTTON) {
        if (mode == kDisplayRebar) {
            if (!PickAt(x, y, kPickAdd, true)) return false;
            // Runs before the count is read, so the number reported is the one it leaves.
            document->KeepLastSelected();
            document->NotifySelection(static_cast<int>(document->SelectionCount()), 0);
            return true;
        }
        if (box_drag_.IsOpen(*document)) {
            // A second click too near the start leaves the box open.
            if (!EndBox(x, y)) document->SetCursorStyle(3);
            return true;
        }
        // Tried before the pick, so a press on a grip starts its drag instead of selecting what
        // lies under it.
        if (GripTakesClick(x, y)) return true;
        const bool hit =
            mode == kDisplayFloor3d ? PickAt(x, y, kPickReplace, false) : PickAt(x, y, kPickAdd, true);
        if (hit) {
            document->NotifySelection(static_cast<int>(document->SelectionCount()), 0);
        } else if (mode != kDisplayFloor3d) {
            // A miss in the 3D floor mode skips this: no box opens there, though the press still
            // asks for a redraw.
            box_drag_.Start(*document, x, y);
            document->SetCursorStyle(0);
        }
        return true;
    }
    if (flags & MK_RBUTTON) {
        if (box_drag_.IsOpen(*document)) {
            box_drag_.Close(*document);
            document->SetCursorStyle(3);
            document->Redraw();
            return false;
        }
        document->RunCommand(nullptr);
        return false;
    }
    return false;
}

bool Tool_Default::OnButtonUp(int, int x, int y) {
    if (document && box_drag_.IsOpen(*document) && box_drag_.ReleaseEnds()) return EndBox(x, y);
    return false;
}

bool Tool_Default::OnDoubleClick(int flags, int x, int y) {
    if (!document) return false;
    const int mode = DocumentA::DisplayMode();
    // The mask drops the Ctrl and Shift bits: left with Ctrl is 9, masked to 1, and passes; left
    // with right is 3 and fails.
    const bool leftOnly = (flags & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == MK_LBUTTON;
    if (leftOnly && (mode == kDisplayBuilding || mode == kDisplayFloor3d || mode == kDisplayAllBuildings)) {
        if (PickAt(x, y, kPickAdd, false)) {
            document->KeepLastSelected();
            document->NotifySelection(static_cast<int>(document->SelectionCount()), 0);
        }
        return true;
    }
    // With a box open the double click edits nothing, since its presses belong to the box.
    if (!box_drag_.IsOpen(*document) && (flags & MK_LBUTTON)) return document->EditSelectedAt(x, y);
    return false;
}

void Tool_Default::OnKey(int key) {
    if (!document || key != VK_DELETE) return;
    document->ClearSelection(true);
    document->NotifySelection(static_cast<int>(document->SelectionCount()), 1);
    document->Redraw();
}

void Tool_Default::OnText(const wchar_t* text) {
    if (!document) return;
    // An active grip takes the text first, so a command name typed during a grip drag is not run
    // as a command.
    if (document->Grips().HasActive()) {
        // The typed value of the grip being moved.
        document->CommitGripText(text);
        return;
    }
    std::string name;
    if (CommandNameFromTypedText(text, &name)) document->RunCommandByName(name.c_str());
}

} // namespace sys
