// sys::Tool_GetEntity: the item prompt of the canvas, for one item (outShape) or several
// (outList). Lives on the command thread's stack; its slots run on the UI thread.
#pragma once

#include <string>
#include <vector>

#include "tolvek/sys/quickcanvas/quick_jigs.h"

namespace sys {

class Tool_GetEntity : public QuickDraw::IAction {
public:
    explicit Tool_GetEntity(QuickDraw* canvas) : canvas(canvas) {}

    // Signals the event of an earlier use, then takes this prompt's.
    void SetUp(HANDLE event, const wchar_t* prompt, QuickDraw::Filter filter, QuickDraw::IShape** outShape,
               Point2d* outPoint, std::vector<QuickDraw::IShape*>* outList, std::wstring* outText,
               Bound2d* outBox);

    // Shows the prompt and sets the jig and the hover search; on the canvas's thread.
    void Install();
    void Cancel() override;
    bool OnButtonDown(int button, int x, int y) override;
    bool OnButtonUp(int button, int x, int y) override;
    void OnText(const wchar_t* text, unsigned length) override;
    int CursorKind() override;

    HANDLE event = nullptr;
    QuickDraw::Filter filter = nullptr;
    QuickDraw::IShape** outShape = nullptr;
    Point2d* outPoint = nullptr;
    std::vector<QuickDraw::IShape*>* outList = nullptr;
    std::wstring* outText = nullptr;
    Bound2d* outBox = nullptr;
    int status = 0;
    GetEntity_Jig box;
    POINT boxStartPixel{};
    QuickDraw* canvas;

private:
    const wchar_t* prompt_ = nullptr;
    bool BoxActive() const;
    // True when the prompt finished.
    bool FinishBox(int x, int y);
    void Finish();
    void Signal();
};

} // namespace sys
