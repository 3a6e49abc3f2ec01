// Shared pieces of the rendering and view tests: entities, members and bars that record
// every draw they receive (with the state of the screen context at that moment) and draw one
// line, and a fixture that builds a document on the display-less driver, where its view gets
// an off-screen GL context, and adds such entities to floors.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/wgl/tests/gl_support/gl_required.h"
#include "tolvek/sys/document/tests/document_fixture.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/rebar/zr_rebar.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace rendertest {

// One draw of a recording object.
struct DrawCall {
    std::uint64_t tag = 0; // the object's tag
    int colorMode = 0;
    int kind = 0;       // of the sink
    int renderMode = 0; // of the sink, as the object saw it
    // Of the screen context (kind 1) only:
    bool stipple = false;
    std::uint32_t forcedColor = 0;
    const void* highlight = nullptr;
    bool compiling = false; // a display list was being compiled
    float lineWidth = 0.0f;
    double pixelSize = 0.0;
    const void* argument = nullptr; // of DrawInPenColor
};

// The colour mode recorded for a draw through DrawInPenColor.
inline constexpr int kPenColorMode = -1;

// Every draw of a recording object since the last Clear, in order; draw hooks add a call with
// the tag kHookTag and the floor id as colour mode.
std::vector<DrawCall>& Log();
inline constexpr std::uint64_t kHookTag = 0xF100;
// The calls of one tag.
std::vector<DrawCall> CallsOf(std::uint64_t tag);
// The calls of one tag on the screen (kind 1): not those of the measures of a frame that
// draws only what meets its view.
std::vector<DrawCall> ScreenCallsOf(std::uint64_t tag);

// What the three recording classes share: a tag, the line they draw, and whether drawing
// into a display list being compiled throws "err".
struct Recorded {
    std::uint64_t tag = 0;
    sys::Point2d from;
    sys::Point2d to;
    bool throws = false;
};

class RecordingEntity : public sys::Entity {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override;
    const wchar_t* DisplayName() const override { return L"记录图元"; }
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    void DrawInPenColor(sys::WorldDraw* draw, void* argument) override;
    Recorded data;
};

class RecordingMember : public sys::ZrRebarOwner {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override;
    const wchar_t* DisplayName() const override { return L"记录构件"; }
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    void DrawInPenColor(sys::WorldDraw* draw, void* argument) override;
    Recorded data;
};

class RecordingBar : public sys::ZrRebar {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override;
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    void DrawInPenColor(sys::WorldDraw* draw, void* argument) override;
    Recorded data;
};

class RenderTest : public doctest::DocumentTest {
protected:
    // The client size of the fixture's view window.
    static constexpr int kViewWidth = 640;
    static constexpr int kViewHeight = 480;

    void SetUp() override;
    void TearDown() override;

    // Adds an object (one of the recording classes) to the floor (0: the current one) in one
    // transaction and sets its layer afterwards (appending gives the current layer); its
    // handle.
    std::uint64_t Add(sys::Entity& object, int layer = 0, std::uint64_t floor = 0);
    std::uint64_t AddEntity(std::uint64_t tag, int layer = 0, std::uint64_t floor = 0);
    std::uint64_t AddMember(std::uint64_t tag, int layer = 0, std::uint64_t floor = 0);
    // A bar of the member (0: none).
    std::uint64_t AddBar(std::uint64_t tag, std::uint64_t owner, std::uint64_t floor = 0);
    sys::InBlockTable& FloorAt(int n);
    sys::InDatabase& Db() { return *document_->GetInDatabase(); }
    sys::Entity* Stored(std::uint64_t handle);
    // One frame; the calls it made.
    std::vector<DrawCall> Frame();
    // True with a GL context; the GL tests start with REQUIRE_OFFSCREEN_GL(HasContext()).
    bool HasContext() const { return document_->Context() != nullptr; }
};

} // namespace rendertest
