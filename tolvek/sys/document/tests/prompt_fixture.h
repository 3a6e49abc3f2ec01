// Shared pieces of the prompt and tool tests: an observer of the view's input (presses, and
// the rubber cursor pass of each frame drawn into a recording sink), line entities of two
// classes, injected input, and a fixture whose view shows 2 mm per pixel with the model
// origin at the window's centre, with the snap switch off unless a test turns it on.
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "tolvek/sys/document/tests/document_fixture.h"
#include "tolvek/sys/draw/tests/recording_sink.h"

namespace prompttest {

using doctest::kBound;
using sys::Point2d;
using sys::Point3d;

// The view of the fixture: a 640 x 480 client area, scale 2 (model mm per pixel), so that
// the model point (x, y) lies at the pixel (320 + x / 2, 240 - y / 2).
inline constexpr int kWidth = 640;
inline constexpr int kHeight = 480;
inline constexpr double kScale = 2.0;
inline POINT PixelOf(double x, double y) {
    return POINT{static_cast<LONG>(kWidth / 2 + x / kScale), static_cast<LONG>(kHeight / 2 - y / kScale)};
}

// A line entity; its class name is given by the class (two classes for the filter tests).
class LineEntity : public sys::Entity {
public:
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;

    Point3d start;
    Point3d end;
};

class BeamLine final : public LineEntity {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
};

class WallLine final : public LineEntity {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
};

// A member with a text, which a command fills from a typed answer.
class NoteEntity final : public sys::Entity {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;

    std::wstring text;
};

// What the frames drew with the rubber cursor while the mouse moved.
class FrameSink : public drawtest::RecordingSink {
public:
    struct Dimension {
        bool rotated = false; // DrawDimensionEx
        double angle = 0.0;
        Point2d a, b, at;
    };
    std::vector<Dimension> dimensions;

    void DrawDimension(const Point2d& a, const Point2d& b, const Point2d& at, double, double, double,
                       const wchar_t*, double, double, std::int32_t, double) override {
        dimensions.push_back({false, 0.0, a, b, at});
    }
    void DrawDimensionEx(const Point2d& a, const Point2d& b, const Point2d& at, double angle, double, double,
                         double, const wchar_t*, double, double, std::int32_t, double) override {
        dimensions.push_back({true, angle, a, b, at});
    }
};

// What the view was handed (an observer of the view's messages; the document's own input
// handlers do the work): button and key presses are counted, and every move with a rubber
// cursor draws the frame's rubber cursor pass into the frame sink.
class ViewInputStandIn {
public:
    static bool Route(sys::DocumentA& document, UINT message, WPARAM wParam, LPARAM lParam);
    static void Reset();
    static FrameSink& Frames();
    static int FrameCount();
    // Button presses and key presses the view was handed so far.
    static int Presses();
};

// Injected input in window pixels (the view lies at the screen's origin).
void MoveTo(int x, int y);
void Click(int x, int y, UINT button = VK_LBUTTON);
void PressKey(UINT vk);
// Each character typed, then Enter.
void TypeLine(const std::wstring& text);

class PromptTest : public doctest::DocumentTest {
protected:
    void SetUp() override;
    void TearDown() override;

    sys::DocumentA& Doc() { return *document_; }
    // Runs the named command and pumps until a tool of that type waits.
    template <typename Tool> Tool* StartAndWait(const char* name) {
        document_->RunCommandByName(name);
        return WaitFor<Tool>();
    }
    // Pumps until the current tool is a waiting one of that type; null after the bound.
    // After an answer, wait for its press first (WaitForPresses): the answered tool stops
    // waiting when the press is routed, and the next prompt's tool may take its address.
    template <typename Tool> Tool* WaitFor() {
        Tool* found = nullptr;
        const auto waiting = [&] {
            found = dynamic_cast<Tool*>(document_->CurrentTool());
            return found && found->Status() == -1;
        };
        return doctest::PumpUntil(waiting) ? found : nullptr;
    }
    // Pumps until the view has been handed that many presses.
    bool WaitForPresses(int count) {
        return doctest::PumpUntil([&] { return ViewInputStandIn::Presses() >= count; });
    }
    // The fixture's view again: plan, 2 mm per pixel, the model origin at the centre.
    void ResetView();
    // Pumps until the flag is set and the command's thread has ended.
    bool WaitForCommand(const std::atomic<bool>& done);
    // Adds a line of the class on the current floor in one transaction; its handle.
    template <typename Line> std::uint64_t AddLine(const Point3d& a, const Point3d& b) {
        Line line;
        line.start = a;
        line.end = b;
        return AddObject(line);
    }
    std::uint64_t AddObject(sys::Entity& entity);
};

} // namespace prompttest
