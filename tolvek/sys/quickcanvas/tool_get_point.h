// sys::Tool_GetPoint: the point prompt of the canvas, installed while a command waits for a
// point. Lives on the command thread's stack; its slots run on the UI thread.
#pragma once

#include <string>

#include "tolvek/sys/quick/quick_action.h"

namespace sys {

class Tool_GetPoint : public QuickDraw::IAction {
public:
    Tool_GetPoint(QuickDraw* canvas, HANDLE event, const wchar_t* prompt, QuickDraw::DrawJig* jig, Point2d* outPoint,
                  std::wstring* outText);

    // Shows the prompt and sets the jig and the hover search; on the canvas's thread.
    void Install();
    void Cancel() override;
    bool OnButtonDown(int button, int x, int y) override;
    bool OnMouseMove(int keyFlags, int x, int y) override;
    void OnText(const wchar_t* text, unsigned length) override;
    int CursorKind() override { return 2; }

    HANDLE event;
    Point2d* outPoint;
    std::wstring* outText;
    int status = 0;
    QuickDraw* canvas;

private:
    const wchar_t* prompt_ = nullptr;
    QuickDraw::DrawJig* jig_ = nullptr;
    void Signal();
};

} // namespace sys
