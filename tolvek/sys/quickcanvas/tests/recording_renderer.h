// A renderer for tests of the quick canvas: the window renderer maps client pixels one to one
// onto world units, journals what is drawn, and hands out pick renderers that test strokes
// against their pick box.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tolvek/sys/quick/quick_render.h"
#include "tolvek/sys/quick/quick_shape.h"
#include "tolvek/sys/quick/quick_text_box_interface.h"
#include "tolvek/sys/quickgl/quick_gl_records.h"

namespace quicktest {

using sys::Point2d;
using sys::QuickDraw;

// Both ends are stored after translation. A text is kept as a stroke whose two ends are equal, and
// a circle as two strokes.
struct Stroke {
    Point2d a;
    Point2d b;
};

struct DrawnText {
    std::wstring text;
    Point2d at;
    double height = 0;
    double angle = 0;
    int alignment = 0;
    double widthFactor = 0;
};

// The strokes of the drawing with the current translation applied.
class StrokeSink : public QuickDraw::IRender {
public:
    std::intptr_t Command(int, void*) override { return 0; }
    void PushMatrix() override { stack_.push_back(offset_); }
    // A pop without a matching push leaves the offset as it is.
    void PopMatrix() override {
        if (!stack_.empty()) {
            offset_ = stack_.back();
            stack_.pop_back();
        }
    }
    // Translations add up until a pop restores the pushed offset. Rotate and Scale are ignored, so
    // strokes under them are recorded unturned and unscaled.
    void Translate(double dx, double dy) override { offset_ = offset_ + Point2d(dx, dy); }
    void Rotate(double) override {}
    void Scale(double, double) override {}
    void SetColor(int color) override { lastColor = color; }
    void SetItem(const void* item) override { currentItem = reinterpret_cast<std::intptr_t>(item); }
    void DrawLine(const Point2d& a, const Point2d& b) override { Add(a, b); }
    // Each segment is recorded as its straight chord. Nothing is added to paths, and no closing
    // stroke is drawn.
    void DrawBulgePolyline(const sys::PolyVertex* v, int count, double, bool) override {
        for (int i = 0; i + 1 < count; ++i)
            Add({v[i].point.x, v[i].point.y}, {v[i + 1].point.x, v[i + 1].point.y});
    }
    // Strokes get the offset but paths keep the points as passed, so after Translate(10, 0) the
    // two differ by 10 in x. A two-point tick gives one stroke and one path; a closed triangle
    // gives three strokes and one path of three points.
    void DrawPolyline(const Point2d* p, int count, double, bool closed) override {
        for (int i = 0; i + 1 < count; ++i)
            Add(p[i], p[i + 1]);
        // With two points the closing stroke would only retrace the first one.
        if (closed && count > 2) Add(p[count - 1], p[0]);
        paths.push_back(std::vector<Point2d>(p, p + count));
    }
    void DrawBulgeSegment(const Point2d& a, const Point2d& b, double, double) override { Add(a, b); }
    // The angles are dropped, so an arc has the strokes and extents of its full circle.
    void DrawArc(const Point2d& c, double r, double, double, double) override { Circle(c, r); }
    void DrawCircle(const Point2d& c, double r) override { Circle(c, r); }
    void FillCircle(const Point2d& c, double r) override { Circle(c, r); }
    void SetTextKey(std::uint64_t key) override { textTag = key; }
    IRender* DrawText(const wchar_t* text, int length, const Point2d& at, double height, double angle,
                      int alignment, double widthFactor) override {
        texts.push_back({std::wstring(text, length), at + offset_, height, angle, alignment, widthFactor});
        // Add applies the offset itself, so it takes the untranslated point. The zero-length
        // stroke lets texts take part in picking and extents through OnStroke.
        Add(at, at);
        OnText(at + offset_);
        return this;
    }
    IRender* DrawMText(const wchar_t* text, unsigned length, const Point2d* at, double height, double angle,
                       int alignment, double widthFactor, double) override {
        // The call is virtual, so a multi-line text drawn into a FakePick also passes through its
        // DrawText and can open a text box.
        return DrawText(text, length, *at, height, angle, alignment, widthFactor);
    }
    double MeasureText(const wchar_t*, double, double) override { return 0; }

    std::vector<Stroke> strokes;
    std::vector<std::vector<Point2d>> paths;
    std::vector<DrawnText> texts;
    int lastColor = 0;
    std::intptr_t textTag = 0;
    std::intptr_t currentItem = 0;

protected:
    // Called after the stroke has been stored, with translated ends.
    virtual void OnStroke(const Point2d&, const Point2d&) {}
    virtual void OnText(const Point2d&) {}

private:
    void Add(const Point2d& a, const Point2d& b) {
        strokes.push_back({a + offset_, b + offset_});
        OnStroke(a + offset_, b + offset_);
    }
    // A circle becomes its horizontal and vertical diameters: radius 10 at the origin gives
    // (-10,0) to (10,0) and (0,-10) to (0,10). The extents are exact, while a pick responds to the
    // diameters and not to the curve between them.
    void Circle(const Point2d& c, double r) {
        Add(c + Point2d(-r, 0), c + Point2d(r, 0));
        Add(c + Point2d(0, -r), c + Point2d(0, r));
    }

    Point2d offset_;
    std::vector<Point2d> stack_;
};

// An in-place editor of the text drawn under a tag: typed characters are appended, commit
// hands the new text to the item.
class FakeTextBox final : public QuickDraw::ITextBox {
public:
    // The meaning of the argument depends on the code: a QuickDraw pointer for 3, a Point2d
    // pointer for 4, a character for 7 and a key for 9.
    std::intptr_t Command(int code, int, std::intptr_t argument) override {
        switch (code) {
        case 2: return reinterpret_cast<std::intptr_t>(item);
        case 3:
            // An unchanged text is not handed to the item, and the 0 tells the caller that nothing
            // was committed.
            if (text == original) return 0;
            item->SetText(static_cast<std::uint64_t>(tag), text.c_str(), static_cast<unsigned>(text.size()),
                          reinterpret_cast<QuickDraw*>(argument));
            return 1;
        case 4: {
            const auto* p = reinterpret_cast<const Point2d*>(argument);
            // The hit area is a square around the anchor with its edge excluded: 29 units away on
            // both axes hits, 30 on either does not.
            return std::fabs(p->x - at.x) < 30 && std::fabs(p->y - at.y) < 30 ? 1 : 0;
        }
        case 7: text.push_back(static_cast<wchar_t>(argument)); return 1;
        case 9:
            if (argument == 8 && !text.empty()) { // backspace as a key
                text.pop_back();
                return 1;
            }
            return 0;
        default: return 0;
        }
    }
    // Not owned. FakePick fills it in when it hands the box out, and it has to be set before a
    // changed text is committed.
    QuickDraw::IShape* item = nullptr;
    std::intptr_t tag = 0;
    std::wstring original;
    std::wstring text;
    Point2d at;
};

// A pick renderer of one query: a stroke counts when it touches the box (crossing, mode 1),
// when it lies wholly inside (window, mode 0); mode 2 gathers the extents, mode 3 opens a text
// box on a tagged text in the box, mode 5 snaps to stroke ends in the box.
class FakePick final : public StrokeSink {
public:
    // Results are gathered while the shape draws, so code 1 is sent after drawing. Mode 4 differs:
    // code 3 must supply the list beforehand, and strokes then fill it directly.
    std::intptr_t Command(int code, void* data) override {
        if (code == 4 && mode == 5) return 0;
        if (code == 3 && mode == 4) {
            // The caller keeps ownership of the list, which must stay alive while shapes are
            // drawn.
            collected = static_cast<std::vector<std::intptr_t>*>(data);
            return 0;
        }
        if (code != 1) return 0;
        switch (mode) {
        case 0:
        case 1: {
            // Requiring any_ keeps a shape that drew nothing from counting as wholly inside. Both
            // flags are then reset, so one pick renderer can test several shapes in turn.
            const bool hit = mode == 0 ? (any_ && allInside_) : any_;
            any_ = false;
            allInside_ = true;
            return hit ? 1 : 0;
        }
        case 2: {
            auto* bound = static_cast<sys::Bound2d*>(data);
            *bound = extents;
            return extents.IsEmpty() ? 0 : 1;
        }
        case 3: {
            // The pending box is taken out first, so the next shape starts without one. Ownership
            // passes to the list in boxes, and the caller gets a plain address.
            FakeTextBox* found = pendingBox;
            pendingBox = nullptr;
            if (found == nullptr) return 0;
            found->item = static_cast<QuickDraw::IShape*>(data);
            boxes->push_back(std::unique_ptr<FakeTextBox>(found));
            return reinterpret_cast<std::intptr_t>(found);
        }
        case 5: {
            if (snapKind == 0) return 0;
            *static_cast<Point2d*>(data) = snapPoint;
            return snapKind;
        }
        default: return 0;
        }
    }
    IRender* DrawText(const wchar_t* text, int length, const Point2d& at, double height, double angle,
                      int alignment, double widthFactor) override {
        // The first tagged text inside the box wins; later ones are ignored until the pending box
        // is collected.
        if (mode == 3 && textTag != 0 && Inside(at) && pendingBox == nullptr) {
            pendingBox = new FakeTextBox();
            pendingBox->tag = textTag;
            pendingBox->original = pendingBox->text = std::wstring(text, length);
            pendingBox->at = at;
        }
        // A tag applies to one text, so an untagged text that follows cannot inherit it.
        textTag = 0;
        return StrokeSink::DrawText(text, length, at, height, angle, alignment, widthFactor);
    }

    int mode = 0;
    RECT box{};
    // Grows with each stroke in every mode and is not reset between queries.
    sys::Bound2d extents;
    std::vector<std::intptr_t>* collected = nullptr;
    std::vector<std::unique_ptr<FakeTextBox>>* boxes = nullptr;
    FakeTextBox* pendingBox = nullptr;
    int snapKind = 0;
    Point2d snapPoint;
    // Called for every stroke drawn, before it is tested; a test may block here.
    std::function<void()> onDraw;

protected:
    // Touching is tested at 41 evenly spaced points, ends included. A stroke 400 long is sampled
    // every 10 units, so a box narrower than that may fall between samples. A text's zero-length
    // stroke tests its anchor alone.
    void OnStroke(const Point2d& a, const Point2d& b) override {
        if (onDraw) onDraw();
        extents.Extend(a);
        extents.Extend(b);
        bool touches = false;
        for (int i = 0; i <= 40; ++i) {
            const Point2d p = a + (b - a) * (i / 40.0);
            if (Inside(p)) touches = true;
        }
        // The box is convex, so a stroke with both ends inside lies inside entirely.
        if (!Inside(a) || !Inside(b)) allInside_ = false;
        if (touches) {
            any_ = true;
            // Each item is listed once, in the order first touched; strokes drawn with no current
            // item are skipped.
            if (mode == 4 && collected != nullptr && currentItem != 0 &&
                std::find(collected->begin(), collected->end(), currentItem) == collected->end())
                collected->push_back(currentItem);
            // The first touching stroke fixes the snap, and its start is preferred when both ends
            // are inside.
            if (mode == 5 && snapKind == 0) {
                snapKind = 1;
                snapPoint = Inside(a) ? a : b;
            }
        }
    }

private:
    // Edges count as inside. Top must be the smaller y value, or no point can match.
    bool Inside(const Point2d& p) const {
        return p.x >= box.left && p.x <= box.right && p.y >= box.top && p.y <= box.bottom;
    }
    bool any_ = false;
    bool allInside_ = true;
};

// Stands in for the window renderer and owns the pick renderers and text boxes it gives out as
// plain addresses. The lock covers Command, not the drawing calls.
class FakeRenderer final : public StrokeSink {
public:
    std::intptr_t Command(int code, void* data) override {
        // The hover thread asks for pick renderers too.
        std::lock_guard<std::mutex> guard(lock);
        // Codes are journalled before dispatch, so unhandled ones appear too. Code 1 empties the
        // drawing but leaves this journal and the other counters running.
        commands.push_back(code);
        switch (code) {
        case 1:
            strokes.clear();
            texts.clear();
            paths.clear();
            images = 0;
            return 0;
        case 4: {
            const auto* pan = static_cast<sys::quick::PanRecord*>(data);
            panned.x += pan->dx;
            panned.y += pan->dy;
            return 0;
        }
        case 6: {
            const auto* record = static_cast<sys::quick::PickRecord*>(data);
            auto pick = std::make_unique<FakePick>();
            pick->mode = record->mode;
            pick->box = RECT{record->left, record->top, record->right, record->bottom};
            pick->boxes = &textBoxes;
            pick->onDraw = onPickDraw;
            picks.push_back(std::move(pick));
            // The vector holds pointers, so this address stays valid when more picks are added.
            return reinterpret_cast<std::intptr_t>(picks.back().get());
        }
        case 9: {
            auto* box = static_cast<FakeTextBox*>(data);
            // Destroys the box, after which its address must not be used; an unknown address
            // removes nothing.
            textBoxes.erase(std::remove_if(textBoxes.begin(), textBoxes.end(),
                                           [box](const auto& b) { return b.get() == box; }),
                            textBoxes.end());
            return 0;
        }
        case 10:
        case 11: return 0; // one pixel is one world unit
        case 12: ++gripsDrawn; return 0;
        case 13: *static_cast<double*>(data) = pixelSize; return 0;
        case 14: pixelSize = *static_cast<double*>(data); return 0;
        case 15: std::memcpy(data, view, sizeof view); return 0;
        // Copies all 128 bytes, so the caller's buffer must be at least that large, here and in
        // the reverse copy.
        case 16: std::memcpy(view, data, sizeof view); return 0;
        case 17: ++images; return 0;
        case 19: fitted = *static_cast<sys::Bound2d*>(data); ++fits; return 0;
        case 100: return 1;
        default: return 0;
        }
    }

    std::mutex lock;
    std::vector<int> commands;
    // Pick renderers live until the test ends; the hover thread may still hold one.
    std::vector<std::unique_ptr<FakePick>> picks;
    std::vector<std::unique_ptr<FakeTextBox>> textBoxes;
    // Copied into each pick as it is created, so a later change affects new picks only.
    std::function<void()> onPickDraw;
    POINT panned{};
    double pixelSize = 1.0;
    std::uint8_t view[128] = {};
    sys::Bound2d fitted;
    int fits = 0;
    int gripsDrawn = 0;
    int images = 0;
};

} // namespace quicktest
