// The commands of the secondary wall form's sketch canvas: placing bar rows and corner bars,
// setting the end hooks and bends of bar rows, lengthening them, deleting shapes and measuring.
// Each runs on the canvas's command thread with the canvas (an ErciGGQ_Quick whose form is set)
// as its argument, talks to the user through the canvas's prompts, and makes every change one
// undo record of the canvas that adds 1 to its modify count.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"
#include "tolvek/sys/quick/quick_action.h"
#include "tolvek/sys/quick/quick_draw.h"

namespace durvane {

// The values the commands start with; they last while the module is loaded, so a later form
// begins with the notations, counts, hook text and length last used.
struct ErciBarCommandValues {
    sys::RebarSpacingSpec barRowSpec = sys::RebarSpacingSpec::FromText(L"C8@200");
    std::int32_t barRowCount = 0; // 0: spacing mode
    sys::RebarSpacingSpec cornerBarSpec = sys::RebarSpacingSpec::FromText(L"C8@200");
    std::int32_t cornerBarCount = 2;
    std::int32_t endHookChoice = 0; // 0 135°, 1 180°, 2 90°, 3 none
    std::wstring hookText = L"15d";
    std::int32_t extendLength = 100;
};
ErciBarCommandValues& BarCommandValues();

// The drag preview of a bar row (modes 0 end at the cursor, 1 layout range, 2 fixed row) and
// of a corner bar (mode 3).
class CFZJin_Jig final : public sys::QuickDraw::DrawJig {
public:
    const sys::Point2d* BasePoint() override;
    void Draw(sys::QuickDraw::IRender* renderer, const sys::Point2d& cursorWorld,
              const POINT& cursorPixel) override;

    // The notation after the prompts: the count and grade with a count, else the spacing notation.
    std::wstring PromptSuffix() const;
    // The corner bar's two ends: at 45° through start, legB ahead and legA behind.
    void CornerEnds(sys::Point2d& first, sys::Point2d& second) const;
    void DrawLabels(sys::QuickDraw::IRender* renderer, const sys::Point2d& first,
                    const sys::Point2d& second) const;

    sys::Point2d layoutStart;
    sys::Point2d cursor;
    std::int32_t mode = 0;
    sys::Point2d start;
    sys::Point2d end;
    std::int32_t legA = 250;
    std::int32_t legB = 250;
    std::int32_t turn = 1;
    std::wstring note;
};

// The prompts the commands of the secondary wall form and of the wall rebar editing form put;
// the canvas's own unless a test installs others. Each answers 0
// cancelled, 1 a point or a shape, 2 a typed text.
class ErciCommandPrompts {
public:
    virtual ~ErciCommandPrompts() = default;
    virtual int GetPoint(sys::QuickDraw& canvas, const wchar_t* prompt, sys::Point2d* out,
                         std::wstring* text);
    virtual int GetPointWithBase(sys::QuickDraw& canvas, const wchar_t* prompt, const sys::Point2d& base,
                                 sys::Point2d* out, std::wstring* text);
    virtual int GetPointWithJig(sys::QuickDraw& canvas, const wchar_t* prompt, sys::QuickDraw::DrawJig* jig,
                                sys::Point2d* out, std::wstring* text);
    virtual int GetShape(sys::QuickDraw& canvas, const wchar_t* prompt, sys::QuickDraw::Filter filter,
                         sys::QuickDraw::IShape** out, sys::Point2d* point, std::wstring* text);
    // Shapes picked one by one or framed by a window; the pick box too when asked.
    virtual int GetShapes(sys::QuickDraw& canvas, const wchar_t* prompt, sys::QuickDraw::Filter filter,
                          std::vector<sys::QuickDraw::IShape*>* out, std::wstring* text, sys::Bound2d* box);
    // The shape through the filter under a world point, without asking.
    virtual sys::QuickDraw::IShape* ShapeAt(sys::QuickDraw& canvas, const sys::Point2d& point,
                                            sys::QuickDraw::Filter filter);
    // The current selection through the filter, without asking.
    virtual void GetSelection(sys::QuickDraw& canvas, sys::QuickDraw::Filter filter,
                              std::vector<sys::QuickDraw::IShape*>* out);
};
ErciCommandPrompts*& InstalledErciPrompts();

// A point asked through the prompts, once: GetPointWithJig with a jig, GetPoint without. The
// status as it came: 1 with the picked point, 2 with a typed text (coordinates too: a canvas's
// commands read their typed texts themselves) in `text`, 0 for a cancel.
int AskErciPoint(ErciCommandPrompts& ask, sys::QuickDraw& canvas, const wchar_t* prompt,
                 sys::QuickDraw::DrawJig* jig, sys::Point2d* out, std::wstring* text = nullptr);

// The three points of an aligned dimension, the third shown with the dimension's preview; true
// when all three were given.
bool AskAlignedDimension(ErciCommandPrompts& ask, sys::QuickDraw& canvas, sys::Point2d* first,
                         sys::Point2d* second, sys::Point2d* third);

bool IsPlacedRowShape(sys::QuickDraw::IShape* shape);
bool IsEditableShape(sys::QuickDraw::IShape* shape);

void CmdPlaceBarRow(sys::QuickDraw* canvas);
void CmdPlaceCornerBar(sys::QuickDraw* canvas);
void CmdSetEndHook(sys::QuickDraw* canvas);
void CmdSetHooks(sys::QuickDraw* canvas);
void CmdExtendBar(sys::QuickDraw* canvas);
void CmdDeleteShapes(sys::QuickDraw* canvas);
void CmdMeasure(sys::QuickDraw* canvas);

// The bend values of a hook text for a bar of diameter d (at most two, rounded half away from
// zero); false when an expression does not evaluate.
bool ParseHookText(const std::wstring& text, double d, std::vector<std::int32_t>& values);

} // namespace durvane
