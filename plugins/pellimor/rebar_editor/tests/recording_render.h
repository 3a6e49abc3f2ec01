// A renderer double for the editor's drawings: every text with its tag, colour and angle,
// every stroke, arc and filled circle with its colour, and the pick item each stroke was
// drawn under.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/quick/quick_render.h"

namespace pellimor::testing {

// What the drawing put down, each with the colour set at the time.
class Recorder final : public sys::QuickDraw::IRender {
public:
    // The tag is the key set by SetTextKey just before the text; 0 stands for a text drawn without
    // one.
    struct Text {
        std::intptr_t tag;
        std::wstring text;
        sys::Point2d at;
        int colour;
        double angle;
    };
    // DrawLine carries no width, so its strokes have width 0. Dots and arcs reuse this type with a
    // single point, the centre, and their radius in width.
    struct Stroke {
        std::vector<sys::Point2d> points;
        double width;
        int colour;
    };
    std::intptr_t Command(int, void*) override { return 0; }
    // The transform calls do nothing, so every recorded point is in the coordinates the caller
    // passed, before any matrix. A drawing that relied on Translate or Scale would show its
    // untransformed numbers here.
    void PushMatrix() override {}
    void PopMatrix() override {}
    void Translate(double, double) override {}
    void Rotate(double) override {}
    void Scale(double, double) override {}
    void SetColor(int c) override { colour = c; }
    void SetItem(const void* i) override { item = reinterpret_cast<std::intptr_t>(i); }
    void DrawLine(const sys::Point2d& a, const sys::Point2d& b) override { Add({{a, b}, 0, colour}); }
    void DrawBulgePolyline(const sys::PolyVertex* v, int n, double width, bool) override {
        // Only the vertices are kept: bulges and the last flag are dropped, so a curved edge is
        // recorded like a straight one.
        Stroke s{{}, width, colour};
        for (int i = 0; i < n; ++i) s.points.push_back({v[i].point.x, v[i].point.y});
        Add(s);
    }
    void DrawPolyline(const sys::Point2d* p, int n, double width, bool) override {
        Add({std::vector<sys::Point2d>(p, p + n), width, colour});
    }
    void DrawBulgeSegment(const sys::Point2d&, const sys::Point2d&, double, double) override {}
    void DrawArc(const sys::Point2d& c, double r, double, double, double) override { arcs.push_back({{c}, r, colour}); }
    void DrawCircle(const sys::Point2d&, double) override {}
    void FillCircle(const sys::Point2d& c, double r) override { dots.push_back({{c}, r, colour}); }
    void SetTextKey(std::uint64_t key) override { pending = key; }
    IRender* DrawText(const wchar_t* text, int length, const sys::Point2d& at, double, double angle, int,
                      double) override {
        texts.push_back({pending, std::wstring(text, length), at, colour, angle});
        // A key belongs to one text only. Without this reset the next untagged text would inherit
        // it and Tagged could find the wrong one.
        pending = 0;
        return this;
    }
    IRender* DrawMText(const wchar_t*, unsigned, const sys::Point2d*, double, double, int, double, double) override {
        return this;
    }
    double MeasureText(const wchar_t*, double, double) override { return 0; }

    // Returns the first match in drawing order, or null. The pointer goes into texts, so drawing
    // more or assigning a new Recorder makes it stale.
    const Text* Find(const std::wstring& text) const {
        for (const Text& t : texts)
            if (t.text == text) return &t;
        return nullptr;
    }
    const Text* Tagged(std::intptr_t tag) const {
        for (const Text& t : texts)
            if (t.tag == tag) return &t;
        return nullptr;
    }
    int StrokesIn(int c, double width) const {
        int n = 0;
        for (const Stroke& s : strokes)
            if (s.colour == c && s.width == width) ++n;
        return n;
    }

    int colour = 0;
    std::intptr_t pending = 0;
    std::intptr_t item = 0;
    std::vector<Text> texts;
    std::vector<Stroke> strokes;
    std::vector<std::intptr_t> strokeItems; // one per stroke
    std::vector<Stroke> dots;
    std::vector<Stroke> arcs; // the centre, the radius as the width

private:
    // Both vectors grow together, so strokeItems[i] belongs to strokes[i]. A stroke pushed past
    // this method would shift every later pairing.
    void Add(Stroke s) {
        strokes.push_back(std::move(s));
        strokeItems.push_back(item);
    }
};

} // namespace pellimor::testing
