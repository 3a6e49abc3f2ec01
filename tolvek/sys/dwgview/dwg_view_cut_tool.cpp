// DwgViewControl::CutTool: box selections, the owner's name for the cut, and the cut itself.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tolvek/sys/dwgview/dwg_view_control.h"
#include "tolvek/sys/pick/in_world_measure.h"

namespace {

// A box whose sides are both this many pixels or less only closes the box.
constexpr int kSmallBox = 10;

} // namespace

void DwgViewControl::CutTool::Attach(DwgViewControl* control) {
    Tool::Attach(control);
    control->SetPrompt(L"选择对象");
    namePicking_ = 0;
}

// selected_ holds plain pointers to objects the sheet owns, so it must be emptied before they go;
// DwgViewControl::OnDestroy detaches the tool before it clears the sheets.
void DwgViewControl::CutTool::Detach() {
    namePicking_ = 0;
    selected_.clear();
}

void DwgViewControl::CutTool::OnButtonDown(int flags, int x, int y) {
    if (control_ == nullptr) return;
    if (flags == 1)
        OnLeftButton(x, y);
    else if (flags == 2)
        OnRightButton();
}

// Two clicks make a box: the first stores the start and shows the rubber box, the second picks and
// removes it. Once namePicking_ is set, a click picks a name instead.
void DwgViewControl::CutTool::OnLeftButton(int x, int y) {
    DwgViewControl& control = *control_;
    if (control.rubberCursor_ != nullptr) {
        if (control.rubberCursor_ == &control.selectionBox_) {
            sys::Point3d start;
            // The start is kept in model coordinates and projected back here, so a pan or zoom
            // between the clicks leaves it on the same spot of the drawing.
            if (control.ModelToPixel(control.selectionBox_.StartPoint(), &start)) {
                const int sx = static_cast<int>(std::lround(start.x));
                const int sy = static_cast<int>(std::lround(start.y));
                // One long side is enough: 10 by 10 pixels picks nothing, 11 by 2 picks.
                if (std::abs(x - sx) > kSmallBox || std::abs(y - sy) > kSmallBox) {
                    const RECT box{std::min(sx, x), std::min(sy, y), std::max(sx, x), std::max(sy, y)};
                    // The direction along x chooses the mode: from 300 to 120 is crossing, from 40
                    // to 160 is window. Objects already marked are skipped, so boxes add up.
                    control.Pick(POINT{x, y}, box, x < sx ? kPickCrossing : kPickWindow, false, nullptr);
                }
            }
        }
        control.rubberCursor_ = nullptr;
        control.Paint();
        return;
    }
    if (!namePicking_) {
        sys::Point3d start;
        control.PixelToModel(x, y, &start);
        control.selectionBox_.SetStartPoint(start);
        control.rubberCursor_ = &control.selectionBox_;
        control.Paint();
        return;
    }
    wchar_t name[kNameBufferSize];
    control.PickName(x, y, name);
    // The name is empty when the click hit no text, and the owner is asked all the same. The last
    // argument is 1 here and 0 for the request from OnRightButton.
    const LRESULT answer = SendMessageW(control.owner_, kAskName, reinterpret_cast<WPARAM>(name), 1);
    // The owner may have ended the tool itself while it answered (another sheet shown, the
    // owner cleared): then the selection is gone and there is nothing left to do.
    if (control.tool_ != this) return;
    if (answer == kNameAccepted)
        Cut(name);
    else if (answer != kPickName)
        control.SetTool(nullptr);
}

void DwgViewControl::CutTool::OnRightButton() {
    DwgViewControl& control = *control_;
    control.rubberCursor_ = nullptr;
    control.labelPixels_.clear();
    control.labelWidth_ = 0;
    control.labelHeight_ = 0;
    if (control.current_ != nullptr) {
        // Marks become entries of selected_, which is not emptied first: a right click during name
        // picking finds no new marks and asks again for the same objects.
        for (sys::CadEntry& entry : control.current_->objects) {
            if (entry.flags != 1) continue;
            if (entry.entity) selected_.push_back(entry.entity.get());
            entry.flags = 0;
        }
    }
    control.Paint();
    if (selected_.empty()) {
        control.SetTool(nullptr);
        return;
    }
    wchar_t name[kNameBufferSize] = {};
    const LRESULT answer = SendMessageW(control.owner_, kAskName, reinterpret_cast<WPARAM>(name), 0);
    if (control.tool_ != this) return;
    if (answer == kPickName) {
        namePicking_ = 1;
        control.SetPrompt(L"选择文件名称");
    } else if (answer == kNameAccepted) {
        Cut(name);
    } else {
        control.SetTool(nullptr);
    }
}

void DwgViewControl::CutTool::Cut(const wchar_t* name) {
    DwgViewControl& control = *control_;
    sys::InWorldMeasure measure;
    ObjectList copies;
    for (sys::CadEntity* object : selected_) {
        object->Draw(&measure);
        if (std::unique_ptr<sys::CadEntity> copy{object->Clone(nullptr)}) copies.push_back(std::move(copy));
    }
    sys::Bound3d extents;
    measure.TakeBound(extents);
    // With lowest corner (50, 250), a line from (50, 250) to (250, 250) becomes (0, 0) to (200,
    // 0); z stays. Empty extents have no corner to shift by.
    if (!extents.IsEmpty()) {
        // The cut-out part starts at the origin.
        const sys::Matrix44 shift = sys::Matrix44::Translation(-extents.min.x, -extents.min.y, 0.0);
        for (const std::unique_ptr<sys::CadEntity>& copy : copies)
            copy->TransformBy(shift);
    }
    // The list lives only in this call, so the owner has to take what it keeps while it handles
    // the message.
    SendMessageW(control.owner_, kCutOut, reinterpret_cast<WPARAM>(name), reinterpret_cast<LPARAM>(&copies));
    selected_.clear();
    copies.clear();
    if (control.tool_ == this) control.SetTool(nullptr);
}
