// Test helpers of the sketch editor: a shown editor holding one sketch, injected clicks at
// sketch points, a context menu driven by keys from the menu loop's idle notices, and the
// boxes of value texts as the editor finds them.
#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tolvek/ui/draw/gdi_plus_font.h"
#include "tolvek/ui/draw/gdi_plus_helper.h"
#include "tolvek/ui/sketch/editor/sketch_edit_control.h"
#include "tolvek/ui/sketch/editor/sketch_edit_sketch.h"
#include "tolvek/ui/sketch/tests/sketch_builder.h"
#include "tolvek/ui/widgets/tests/widget_fixture.h"

namespace editortest {

using namespace sketchtest;
using Sketch = ui::SketchEditControl::Sketch;
using Hit = ui::SketchEditControl::Hit;
using widgettest::Pump;

// The value texts' font: 12 pixels of the UI family, as the grid's font 0.
class TestFont {
public:
    TestFont() : font_(ui::CreateGdiPlusFont(L"宋体", 12, 0, Gdiplus::UnitPixel)) {}
    ~TestFont() { ui::DeleteGdiPlusFont(font_); }
    TestFont(const TestFont&) = delete;
    TestFont& operator=(const TestFont&) = delete;
    const Gdiplus::Font* Get() const { return font_; }

private:
    Gdiplus::Font* font_;
};

// The editor, which runs one scripted step each time a context menu of it goes idle and ends
// the menu once the steps are done, so that no test can hang in the menu's loop.
class ScriptedEditor : public ui::SketchEditControl {
public:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_ENTERIDLE) {
            ++menuIdles;
            if (next < menuSteps.size())
                menuSteps[next++]();
            else if (++spare > 20)
                EndMenu();
        }
        return ui::SketchEditControl::WndProc(message, wParam, lParam);
    }
    void Script(std::vector<std::function<void()>> steps) {
        menuSteps = std::move(steps);
        next = 0;
        spare = 0;
        menuIdles = 0;
    }

    std::vector<std::function<void()>> menuSteps;
    std::size_t next = 0;
    int spare = 0;
    int menuIdles = 0;
};

inline std::function<void()> MenuKeys(std::vector<UINT> keys) {
    return [keys] {
        for (UINT vk : keys) {
            PlatformInjectKey(vk, TRUE, 0, 0);
            PlatformInjectKey(vk, FALSE, 0, 0);
        }
    };
}

class EditorTest : public widgettest::WidgetTest {
protected:
    // Shows the editor (width x height at (10, 10) of the host form) holding the sketch with
    // the view offset and scale.
    void Open(const std::vector<ui::SketchVertex>& sketch, float scale = 2, float dx = 20, float dy = 20,
              int width = 520, int height = 340) {
        editor_.AddSketch(sketch.data(), static_cast<int>(sketch.size()), 0, 2.0f, font_.Get(), 0);
        editor_.SetView(dx, dy, scale);
        editor_.SetBounds(10, 10, width, height);
        Show({&editor_});
        ASSERT_NE(editor_.Hwnd(), nullptr);
        UpdateWindow(editor_.Hwnd());
        Pump();
    }

    // The vertex record is packed: tests compare its fields as values (+v.x), never bind
    // references to them.
    Sketch& Element() { return *static_cast<Sketch*>(editor_.Elements().at(0).get()); }
    std::vector<ui::SketchVertex>& Vertices() { return Element().vertices; }

    // The client pixel of a sketch point (as the editor truncates it).
    POINT Px(float x, float y) const {
        const float* v = editor_.View();
        return POINT{static_cast<LONG>(x * v[0] + v[4]), static_cast<LONG>(y * v[3] + v[5])};
    }
    POINT Px(const ui::SketchVertex& v) const { return Px(v.x, v.y); }
    static POINT Shifted(POINT p, int dx, int dy) { return POINT{p.x + dx, p.y + dy}; }

    void MovePointer(POINT p) {
        widgettest::MoveTo(editor_.Hwnd(), p.x, p.y);
        Pump();
    }
    // Presses are stamped a second apart, so that two of them never make a double click.
    DWORD NextPressTime() {
        if (clock_ == 0) clock_ = GetTickCount();
        clock_ += 1000;
        return clock_;
    }
    void Press(UINT button, POINT p) {
        MovePointer(p);
        const DWORD t = NextPressTime();
        PlatformInjectMouseButton(button, TRUE, t);
        PlatformInjectMouseButton(button, FALSE, t);
        Pump();
    }
    void Left(POINT p) { Press(VK_LBUTTON, p); }
    // A right click whose context menu, when one opens, runs the steps.
    void Right(POINT p, std::vector<std::function<void()>> menuSteps = {}) {
        editor_.Script(std::move(menuSteps));
        MovePointer(p);
        PlatformInjectMouseButton(VK_RBUTTON, TRUE, NextPressTime());
        Pump();
        PlatformInjectMouseButton(VK_RBUTTON, FALSE, NextPressTime());
        Pump();
    }
    void Key(UINT vk) { widgettest::Key(vk); }
    void Type(const std::wstring& text) { widgettest::Type(text); }

    // A left click on the bar at a sketch point shows the grips.
    void ShowGrips(float x, float y) {
        Left(Px(x, y));
        ASSERT_FALSE(editor_.Grips().empty());
    }
    // The grip with the code, or null.
    const Hit* Grip(int code) const {
        for (const Hit& g : editor_.Grips())
            if (g.code == code) return &g;
        return nullptr;
    }
    POINT GripPx(int code) const {
        const Hit* g = Grip(code);
        return g != nullptr ? Px(g->geometry[0], g->geometry[1]) : POINT{-100, -100};
    }

    // The box of the value text with the tag, in sketch units {left, top, right, bottom} of
    // an unturned text, as the element opens it for editing.
    struct TextBox {
        float left = 0, top = 0, right = 0, bottom = 0;
        float CentreX() const { return (left + right) / 2; }
        float CentreY() const { return (top + bottom) / 2; }
    };
    TextBox ValueBox(int tag) {
        ui::SketchEditControl::ValueEdit edit;
        TextBox box;
        if (!Element().GetValue(tag, &edit)) {
            ADD_FAILURE() << "no text of tag " << tag;
            return box;
        }
        HDC dc = GetDC(editor_.Hwnd());
        float w = 0, h = 0;
        {
            ui::GdiPlusHelper measure(dc);
            measure.MeasureText(edit.text.data(), static_cast<int>(edit.text.size()), font_.Get(), &w, &h);
        }
        ReleaseDC(editor_.Hwnd(), dc);
        const int horizontal = edit.align & 3;
        const int vertical = (edit.align >> 2) & 3;
        box.left = edit.anchorX + (horizontal == 1 ? -w / 2 : (horizontal == 2 ? -w : 0));
        box.top = edit.anchorY + (vertical == 1 ? -h / 2 : (vertical == 2 ? -h : 0));
        box.right = box.left + w;
        box.bottom = box.top + h;
        return box;
    }

    TestFont font_;
    ScriptedEditor editor_;
    DWORD clock_ = 0;
};

} // namespace editortest
