/*
 * Records every draw call that the test entities receive, with the GL state at that moment, so
 * that a test can check what was drawn, in which order and how. Three entity classes share one
 * payload and send their drawing through Draw, which appends to a single log and then draws a
 * line. A test adds tagged entities, calls Frame to get the calls of one redraw, and may filter
 * the log by tag. The log is shared by the whole process, so SetUp and TearDown clear it.
 */
#include "tolvek/sys/document/tests/render_fixture.h"

#include <cstdlib>
#include <new>

#include "platform/windows.h"
#include <GL/gl.h>

#include "tolvek/sys/db/in_transaction.h"
#include "tolvek/sys/gl/gl_context.h"
#include "tolvek/sys/pick/display_mode.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace rendertest {

namespace {

// The software rasteriser's worker threads live until the process ends, and the leak checker
// now and then crashes on them at exit; the pictures are the same without them. Read by Mesa
// when the first context is made, after this.
[[maybe_unused]] const bool kSingleThreadedRasteriser = setenv("LP_NUM_THREADS", "0", 0) == 0;

// The field order must match ReadRecorded exactly, since nothing in the record marks where a field
// starts.
void WriteRecorded(sys::WriteStream* stream, const Recorded& data, std::uint32_t colorLayer) {
    stream->WriteUInt32(colorLayer);
    stream->WriteUInt64(data.tag);
    stream->WriteDouble(data.from.x);
    stream->WriteDouble(data.from.y);
    stream->WriteDouble(data.to.x);
    stream->WriteDouble(data.to.y);
    stream->WriteByte(data.throws ? 1 : 0);
}

// Returns the color and layer word instead of storing it, because the payload has no place for it;
// the calling entity sets it on itself.
std::uint32_t ReadRecorded(sys::ReadStream* stream, Recorded& data) {
    const std::uint32_t colorLayer = stream->ReadUInt32();
    data.tag = stream->ReadUInt64();
    data.from.x = stream->ReadDouble();
    data.from.y = stream->ReadDouble();
    data.to.x = stream->ReadDouble();
    data.to.y = stream->ReadDouble();
    data.throws = stream->ReadByte() != 0;
    return colorLayer;
}

// Both drawing entries of the recording classes end here. The GL queries need a current context,
// and they read the state as the caller left it, before the line is drawn.
void Draw(const Recorded& data, sys::WorldDraw* draw, int colorMode, const void* argument = nullptr) {
    DrawCall call;
    call.argument = argument;
    call.tag = data.tag;
    call.colorMode = colorMode;
    call.kind = draw->Kind();
    call.renderMode = draw->RenderMode();
    // Only kind 1 is treated as a GLContext. The cast is unchecked, so this test must come first;
    // for other kinds the GL fields keep their initial values.
    if (call.kind == 1) {
        auto* gl = static_cast<sys::GLContext*>(draw);
        call.stipple = (gl->StateBits() & sys::GLContext::kStippleOn) != 0;
        call.forcedColor = gl->forcedColor;
        call.highlight = gl->highlightEntity;
        // GL_LIST_INDEX is 0 when no display list is being built, so a nonzero value means that
        // this call is being compiled into a list.
        GLint list = 0;
        glGetIntegerv(GL_LIST_INDEX, &list);
        call.compiling = list != 0;
        GLfloat width = 0.0f;
        glGetFloatv(GL_LINE_WIDTH, &width);
        call.lineWidth = width;
        call.pixelSize = gl->PixelSize();
    }
    // Logged before the throw, so a call that fails still shows up in the log.
    Log().push_back(call);
    // Throws only while a list is compiled; the same entity draws its line normally outside one.
    // The thrown value is a string literal, so a handler for std::exception would not catch it.
    if (data.throws && call.compiling) throw "err";
    draw->DrawLine2d(data.from, data.to);
}

} // namespace

// Built on first use and returned by reference, so callers can clear it or append to it.
std::vector<DrawCall>& Log() {
    static std::vector<DrawCall> log;
    return log;
}

// Returns copies in drawing order, empty if the tag was never drawn; they stay valid after the log
// is cleared.
std::vector<DrawCall> CallsOf(std::uint64_t tag) {
    std::vector<DrawCall> out;
    for (const DrawCall& call : Log()) {
        if (call.tag == tag) out.push_back(call);
    }
    return out;
}

std::vector<DrawCall> ScreenCallsOf(std::uint64_t tag) {
    std::vector<DrawCall> out;
    for (const DrawCall& call : Log()) {
        // Leaves out calls made through other kinds of draw object, which CallsOf would include.
        if (call.tag == tag && call.kind == 1) out.push_back(call);
    }
    return out;
}

// Defines the members of one recording class. Base must be its real C++ base, because the
// descriptor chain is built from it. WorldDraw logs a null argument and the color mode it was
// given; DrawInPenColor logs its argument and kPenColorMode, which lets a test tell the two paths
// apart.
#define RECORDING_CLASS(Class, Name, Base)                                                                   \
    const sys::ClassDescriptor Class::ClassDesc = {Name, &Base::ClassDesc, &Class::Create};                  \
    sys::HandledObject* Class::Create() {                                                                    \
        return new (std::nothrow) Class();                                                                   \
    }                                                                                                        \
    const sys::ClassDescriptor* Class::GetClassDesc() const {                                                \
        return &ClassDesc;                                                                                   \
    }                                                                                                        \
    void Class::Write(sys::WriteStream* stream) const {                                                      \
        WriteRecorded(stream, data, ColorLayerWord());                                                       \
    }                                                                                                        \
    void Class::Read(sys::ReadStream* stream) {                                                              \
        SetColorLayerWord(ReadRecorded(stream, data));                                                       \
    }                                                                                                        \
    void Class::WorldDraw(sys::WorldDraw* draw, int colorMode) {                                             \
        Draw(data, draw, colorMode);                                                                         \
    }                                                                                                        \
    void Class::DrawInPenColor(sys::WorldDraw* draw, void* argument) {                                       \
        Draw(data, draw, kPenColorMode, argument);                                                           \
    }

RECORDING_CLASS(RecordingEntity, "RenderTestEntity", sys::Entity)
RECORDING_CLASS(RecordingMember, "RenderTestMember", sys::ZrRebarOwner)
RECORDING_CLASS(RecordingBar, "RenderTestBar", sys::ZrRebar)

#undef RECORDING_CLASS

void RenderTest::SetUp() {
    // The log is cleared after the base has run, so calls made while the document is set up do not
    // count.
    DocumentTest::SetUp();
    Log().clear();
}

void RenderTest::TearDown() {
    // The display mode and the class filter belong to the whole program.
    sys::StoreDisplayMode(sys::kDisplayFloor);
    sys::DocumentA::ClassFilter().clear();
    DocumentTest::TearDown();
    Log().clear();
}

// The result is dereferenced without a check, so n must name an existing floor of the current
// building.
sys::InBlockTable& RenderTest::FloorAt(int n) {
    sys::InFloors& building = Db().CurrentBuilding();
    return *static_cast<sys::InBlockTable*>(Db().GetObject(building.FloorIdAt(n)));
}

// The cast is unchecked: the handle must belong to an entity.
sys::Entity* RenderTest::Stored(std::uint64_t handle) {
    return static_cast<sys::Entity*>(Db().Lookup(handle));
}

std::uint64_t RenderTest::Add(sys::Entity& object, int layer, std::uint64_t floorId) {
    // Floor id 0 stands for the current floor.
    if (floorId == 0) floorId = Db().CurrentFloorId();
    auto* floor = static_cast<sys::InBlockTable*>(Db().GetObject(floorId));
    sys::Transaction* t = Db().BeginTransaction();
    const std::uint64_t handle = t->AddObject(&object);
    floor->AppendEntity(&object);
    t->Commit();
    // The layer is set on the object found by its handle, after the commit, and not on the
    // argument. If the lookup gives null, the handle is still returned.
    if (sys::Entity* stored = Stored(handle)) stored->SetLayer(layer);
    return handle;
}

std::uint64_t RenderTest::AddEntity(std::uint64_t tag, int layer, std::uint64_t floor) {
    RecordingEntity entity;
    entity.data.tag = tag;
    // The tag also shifts the line, so that entities do not coincide: tag 7 runs from (7, 0) to
    // (107, 100).
    entity.data.from = sys::Point2d(static_cast<double>(tag), 0.0);
    entity.data.to = sys::Point2d(static_cast<double>(tag) + 100.0, 100.0);
    return Add(entity, layer, floor);
}

std::uint64_t RenderTest::AddMember(std::uint64_t tag, int layer, std::uint64_t floor) {
    RecordingMember member;
    member.data.tag = tag;
    member.data.from = sys::Point2d(static_cast<double>(tag), 0.0);
    member.data.to = sys::Point2d(static_cast<double>(tag) + 100.0, 100.0);
    return Add(member, layer, floor);
}

std::uint64_t RenderTest::AddBar(std::uint64_t tag, std::uint64_t owner, std::uint64_t floor) {
    RecordingBar bar;
    bar.data.tag = tag;
    bar.data.to = sys::Point2d(10.0, 10.0);
    bar.SetOwnerId(owner);
    const std::uint64_t handle = Add(bar, 0, floor);
    // The written record has no field for the owner, so it is set again on the stored bar.
    if (auto* stored = static_cast<RecordingBar*>(Stored(handle))) stored->SetOwnerId(owner);
    return handle;
}

std::vector<DrawCall> RenderTest::Frame() {
    // Cleared first, so the returned copy holds the calls of this redraw alone, and a later Frame
    // does not change it.
    Log().clear();
    document_->Redraw();
    return Log();
}

} // namespace rendertest
