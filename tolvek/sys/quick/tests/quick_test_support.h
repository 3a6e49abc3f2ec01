// Helpers of the quick canvas tests: test fonts in the host's text style, a view that maps
// world units one to one onto pixels, and recording stand-ins for a renderer and a shape.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/types.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/quick/quick_render.h"
#include "tolvek/sys/quick/quick_shape.h"
#include "tolvek/sys/shx/tests/shx_fixture.h"
#include "tolvek/sys/shx/text_type.h"

namespace quicktest {

// Glyphs of scale 1: 'B' is a square outline of one text height with an advance of 2; 'I' a
// vertical bar with an advance of 1; 'W' has an advance of 3 and draws nothing. Loaded into
// the host's text style once for the program.
inline void LoadTestFonts() {
    static bool loaded = false;
    if (loaded) return;
    const shx_test::Bytes font = shx_test::UniFont({
        {L'B', {1, 0x10, 0x14, 0x18, 0x1C, 2, 0x20, 0}},
        {L'I', {1, 0x14, 2, 0x1C, 0x10, 0}},
        {L'W', {2, 0x30, 0}},
    });
    GlobalTextType.SetPrimaryFont("QUICK_TEST", font.data(), static_cast<int>(font.size()));
    loaded = true;
}

// World to normalized coordinates for a 200 x 200 viewport at (0, 0): world (x, y) is client
// pixel (x, 200 - y).
inline sys::Matrix44 PixelView() {
    return sys::Matrix44(0.01, 0, 0, -1, 0, 0.01, 0, -1, 0, 0, 1, 0);
}

inline RECT Viewport() {
    return RECT{0, 0, 200, 200};
}

// One call made into a renderer, by operation name.
struct Call {
    std::string op;
    std::intptr_t a = 0;
    std::intptr_t b = 0;
    bool operator==(const Call&) const = default;
};

// A renderer that only records the calls it receives (texts record their text).
class RecordingRender final : public sys::QuickDraw::IRender {
public:
    std::intptr_t Command(int code, void* data) override {
        calls.push_back({"Command", code, reinterpret_cast<std::intptr_t>(data)});
        return 0;
    }
    void PushMatrix() override { calls.push_back({"PushMatrix"}); }
    void PopMatrix() override { calls.push_back({"PopMatrix"}); }
    void Translate(double, double) override { calls.push_back({"Translate"}); }
    void Rotate(double) override { calls.push_back({"Rotate"}); }
    void Scale(double, double) override { calls.push_back({"Scale"}); }
    void SetColor(int color) override { calls.push_back({"SetColor", color}); }
    void SetItem(const void* item) override { calls.push_back({"SetItem", reinterpret_cast<std::intptr_t>(item)}); }
    void DrawLine(const sys::Point2d&, const sys::Point2d&) override { calls.push_back({"DrawLine"}); }
    void DrawBulgePolyline(const sys::PolyVertex*, int, double, bool) override {
        calls.push_back({"DrawBulgePolyline"});
    }
    void DrawPolyline(const sys::Point2d*, int, double, bool) override { calls.push_back({"DrawPolyline"}); }
    void DrawBulgeSegment(const sys::Point2d&, const sys::Point2d&, double, double) override {
        calls.push_back({"DrawBulgeSegment"});
    }
    void DrawArc(const sys::Point2d&, double, double, double, double) override {
        calls.push_back({"DrawArc"});
    }
    void DrawCircle(const sys::Point2d&, double) override { calls.push_back({"DrawCircle"}); }
    void FillCircle(const sys::Point2d&, double) override { calls.push_back({"FillCircle"}); }
    void SetTextKey(std::uint64_t key) override { calls.push_back({"SetTextKey", static_cast<std::intptr_t>(key)}); }
    IRender* DrawText(const wchar_t*, int, const sys::Point2d&, double, double, int, double) override {
        calls.push_back({"DrawText"});
        return this;
    }
    IRender* DrawMText(const wchar_t*, unsigned, const sys::Point2d*, double, double, int, double,
                       double) override {
        calls.push_back({"DrawMText"});
        return this;
    }
    double MeasureText(const wchar_t*, double, double) override { return 0.0; }

    std::vector<Call> calls;
};

// A shape that draws one tagged text and records what the text box applies to it.
class TextShape final : public sys::QuickDraw::IShape {
public:
    TextShape(std::wstring t, std::intptr_t tag) : text(std::move(t)), tag(tag) {}

    void Draw(sys::QuickDraw::IRender* r, bool highlighted) override {
        drawnHighlighted.push_back(highlighted);
        const sys::Point2d at(0, 0);
        r->SetTextKey(tag);
        r->DrawText(text.c_str(), static_cast<int>(text.size()), at, 10, 0, 0, 1);
    }
    void SetText(std::uint64_t textTag, const wchar_t* t, unsigned length, sys::QuickDraw* canvas) override {
        applied.push_back({textTag, std::wstring(t, length), canvas});
    }

    struct Applied {
        std::uint64_t tag;
        std::wstring text;
        sys::QuickDraw* canvas;
    };
    std::wstring text;
    std::intptr_t tag;
    std::vector<bool> drawnHighlighted;
    std::vector<Applied> applied;
};

} // namespace quicktest
