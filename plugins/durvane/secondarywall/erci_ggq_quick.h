// ErciGGQ_Quick: the sketch canvas of the secondary wall's editing form. It shows the wall in
// elevation (x along the first segment from its start node, y up from the floor) with its
// levels and height behind two kinds of shapes: ErciXYJ_Shape, one bar row held by value, and
// ErciDK_Shape, one opening of the first segment. Shapes never touch the wall; the form writes
// them back when the user saves.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/windows.h"
#include "plugins/durvane/secondarywall/erci_bar_items.h"
#include "plugins/durvane/secondarywall/erci_cggqiang_gj.h"
#include "tolvek/sys/quick/quick_action.h"
#include "tolvek/sys/quick/quick_draw.h"
#include "tolvek/sys/quick/quick_shape.h"

namespace durvane {

class Form_ErciQQG;
class ErciGGQ_Quick;

class ErciGGQ_Shape : public sys::QuickDraw::IShape {
public:
    // -1 here; 0 a bar row, 1 an opening.
    virtual std::int32_t ShapeKind() { return -1; }

    ErciGGQ_Quick* canvas = nullptr;
};

class ErciXYJ_Shape final : public ErciGGQ_Shape {
public:
    explicit ErciXYJ_Shape(ErciGGQ_Quick* owner) { canvas = owner; }
    IShape* Clone(IShape* target) override;
    void Draw(sys::QuickDraw::IRender* renderer, bool selected) override;
    void GetGrips(sys::QuickDraw::IGripList* grips) override;
    void MoveGrip(void* gripData, const sys::Point2d& offset, const wchar_t* text, int textLength,
                  sys::QuickDraw* quick) override;
    void SetText(std::uint64_t key, const wchar_t* text, unsigned length, sys::QuickDraw* quick) override;
    std::int32_t ShapeKind() override { return 0; }

    // The changes without the undo record (the canvas's record calls these).
    void ApplyGrip(int id, const sys::Point2d& offset, const wchar_t* text);
    void ApplyText(int key, const std::wstring& text);

    ErCiXYJ row;
};

class ErciDK_Shape final : public ErciGGQ_Shape {
public:
    explicit ErciDK_Shape(ErciGGQ_Quick* owner) { canvas = owner; }
    IShape* Clone(IShape* target) override;
    void Draw(sys::QuickDraw::IRender* renderer, bool selected) override;
    void GetGrips(sys::QuickDraw::IGripList* grips) override;
    void MoveGrip(void* gripData, const sys::Point2d& offset, const wchar_t* text, int textLength,
                  sys::QuickDraw* quick) override;
    void SetText(std::uint64_t key, const wchar_t* text, unsigned length, sys::QuickDraw* quick) override;
    std::int32_t ShapeKind() override { return 1; }

    void ApplyGrip(int id, const sys::Point2d& offset, const wchar_t* text);
    void ApplyText(int key, const std::wstring& text);

    ErCiOpening opening;
};

// "双层" for both layers, "中" for the middle, else "近" or "远", else empty.
const wchar_t* RowLayerText(std::uint8_t layers);

class ErciGGQ_Quick final : public sys::QuickDraw {
public:
    // One bar-row shape per bar item, then one opening shape per opening of the first node,
    // added without an undo record.
    void Load(const ErCiCGGQiangGj& wall);
    // The levels, the height dimensions and the outline, shifted so that the wall's bottom
    // comes to y = 0 (the view-wide level lines are left out when measuring).
    void DrawUnder(IRender* renderer, bool forExtents) override;

    // The message the canvas's window runs a change of the canvas for (lParam: the function).
    static constexpr UINT kRunOnCanvasMessage = WM_APP + 0x51;
    // Runs the function on the thread that owns the canvas's window and waits for it: commands
    // run on their own thread and must leave the shapes and the undo stack to that one. Without
    // a window, or on that thread, it runs at once.
    void RunOnCanvasThread(const std::function<void()>& fn);

    Form_ErciQQG* form = nullptr;
    const ErCiCGGQiangGj* wall = nullptr;
    std::int32_t modifyCount = 0;
};

} // namespace durvane
