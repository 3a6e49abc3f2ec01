// Test helpers of the shape canvas: a shown host form holding one shape control, pointer
// input injected at document points, and a form's values that a schematic document is bound
// to through its two callbacks.
#pragma once

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tolvek/ui/shape/gdiplus_init.h"
#include "tolvek/ui/shape/shape_control.h"
#include "tolvek/ui/widgets/tests/widget_fixture.h"

namespace shapetest {

using widgettest::MoveTo;
using widgettest::Pump;
using widgettest::PumpUntil;
using widgettest::Type;

// The values a form keeps for a schematic document: live texts and check states by ID, and
// the journal of what the document told the form.
struct FormValues {
    std::map<std::uint16_t, std::wstring> texts;
    std::map<std::uint16_t, bool> checks;
    std::vector<std::wstring> told; // "<id>=<text>" or "<id>=null"
    ui::ShapeControl::ManageShape* lastDocument = nullptr;

    static int GetValue(std::uint16_t id, void* userData, wchar_t* buffer) {
        auto* self = static_cast<FormValues*>(userData);
        if (buffer == nullptr) {
            const auto it = self->checks.find(id);
            return it != self->checks.end() && it->second ? 1 : 0;
        }
        const auto it = self->texts.find(id);
        if (it == self->texts.end()) return 0;
        const std::size_t n = std::min<std::size_t>(it->second.size(), 255);
        for (std::size_t i = 0; i < n; ++i)
            buffer[i] = it->second[i];
        return static_cast<int>(n);
    }
    static void SetValue(std::uint16_t id, const wchar_t* text, void* userData,
                         ui::ShapeControl::ManageShape* document) {
        auto* self = static_cast<FormValues*>(userData);
        self->lastDocument = document;
        self->told.push_back(std::to_wstring(id) + L"=" + (text != nullptr ? text : L"null"));
        if (self->checks.count(id) != 0)
            self->checks[id] = text != nullptr;
        else if (text != nullptr)
            self->texts[id] = text;
    }
};

class ShapeTest : public widgettest::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        ui::GdiplusInit();
    }

    // Shows the canvas at (10, 10) of the host form with the given client size.
    void ShowCanvas(int width = 400, int height = 300) {
        canvas_.SetBounds(10, 10, width, height);
        Show({&canvas_});
        ASSERT_NE(canvas_.Hwnd(), nullptr);
        UpdateWindow(canvas_.Hwnd());
        Pump();
    }

    // The client pixel of a document point, rounded.
    POINT Pixel(ui::PointF point) const {
        const ui::PointF p = canvas_.DocumentToScreen(point);
        return POINT{static_cast<LONG>(std::lround(p.X)), static_cast<LONG>(std::lround(p.Y))};
    }
    static POINT Shifted(POINT p, int dx, int dy) { return POINT{p.x + dx, p.y + dy}; }

    void MovePointer(POINT p) {
        MoveTo(canvas_.Hwnd(), p.x, p.y);
        Pump();
    }
    // Presses are stamped far enough apart that two of them never make a double click.
    void Press(POINT p) {
        MovePointer(p);
        PlatformInjectMouseButton(VK_LBUTTON, TRUE, NextClickTime());
        Pump();
    }
    void Release() {
        PlatformInjectMouseButton(VK_LBUTTON, FALSE, NextClickTime());
        Pump();
    }
    DWORD NextClickTime() {
        if (clock_ == 0) clock_ = GetTickCount();
        clock_ += 1000;
        return clock_;
    }
    void ClickAt(POINT p) {
        Press(p);
        Release();
    }

    ui::ShapeControl canvas_;
    DWORD clock_ = 0;
};

} // namespace shapetest
