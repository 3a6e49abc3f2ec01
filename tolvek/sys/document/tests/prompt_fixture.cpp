/*
 * Feeds injected mouse and key input to a document's view and records what arrives there. The hook
 * that SetUp installs sees the view's messages, counts presses, and on a move draws the rubber
 * cursor into a recording sink. Counts and sink are file-level variables shared by all tests in
 * the process, so they are cleared before and after each test. The entities give commands
 * something to add and pick; their Write and Read must keep the same field order.
 */
#include "tolvek/sys/document/tests/prompt_fixture.h"

#include <new>

#include "tolvek/sys/db/in_transaction.h"
#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/document/tool/tool_base.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace prompttest {

// ---- line entities

void LineEntity::WorldDraw(sys::WorldDraw* draw, int) {
    if (draw) draw->DrawLine3d(start, end);
}

void LineEntity::Write(sys::WriteStream* stream) const {
    stream->WriteByte(0);
    stream->WriteUInt32(ColorLayerWord());
    for (const Point3d* p : {&start, &end}) {
        stream->WriteDouble(p->x);
        stream->WriteDouble(p->y);
        stream->WriteDouble(p->z);
    }
}

void LineEntity::Read(sys::ReadStream* stream) {
    // Skips the leading byte that Write puts before the color word; without this read every later
    // field would be shifted.
    stream->ReadByte();
    SetColorLayerWord(stream->ReadUInt32());
    for (Point3d* p : {&start, &end}) {
        p->x = stream->ReadDouble();
        p->y = stream->ReadDouble();
        p->z = stream->ReadDouble();
    }
}

const sys::ClassDescriptor BeamLine::ClassDesc = {"PromptTestBeam", &sys::Entity::ClassDesc,
                                                  &BeamLine::Create};
sys::HandledObject* BeamLine::Create() {
    return new (std::nothrow) BeamLine();
}

const sys::ClassDescriptor WallLine::ClassDesc = {"PromptTestWall", &sys::Entity::ClassDesc,
                                                  &WallLine::Create};
sys::HandledObject* WallLine::Create() {
    return new (std::nothrow) WallLine();
}

const sys::ClassDescriptor NoteEntity::ClassDesc = {"PromptTestNote", &sys::Entity::ClassDesc,
                                                    &NoteEntity::Create};
sys::HandledObject* NoteEntity::Create() {
    return new (std::nothrow) NoteEntity();
}

void NoteEntity::Write(sys::WriteStream* stream) const {
    // The record is this byte and the text; the color and layer word is not part of it, unlike in
    // LineEntity.
    stream->WriteByte(0);
    stream->WriteWString(text.c_str());
}

void NoteEntity::Read(sys::ReadStream* stream) {
    stream->ReadByte();
    stream->ReadWString(text);
}

// ---- what the view was handed

namespace {

FrameSink g_frames;
int g_frameCount = 0;
int g_presses = 0;

int X(LPARAM lParam) {
    // LOWORD gives an unsigned value, so the cast restores the sign: 0xFFFF becomes -1, not 65535,
    // for a point left of the client area.
    return static_cast<short>(LOWORD(lParam));
}
int Y(LPARAM lParam) {
    return static_cast<short>(HIWORD(lParam));
}

} // namespace

bool ViewInputStandIn::Route(sys::DocumentA& document, UINT message, WPARAM, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_KEYDOWN:
        // Only down messages count, so a press and its release add one. A double-click message
        // goes to the default branch and adds nothing.
        ++g_presses;
        break;
    case WM_MOUSEMOVE:
        // The rubber cursor pass of the frame that the move redraws, as the frame draws it.
        if (sys::DrawJig* jig = document.RubberCursor()) {
            sys::DrawRubberCursor(document, *jig, &g_frames, X(lParam), Y(lParam), 0, kScale);
            ++g_frameCount;
        }
        break;
    default:
        break;
    }
    return false;
}

void ViewInputStandIn::Reset() {
    g_frames = FrameSink();
    g_frameCount = 0;
    g_presses = 0;
}

FrameSink& ViewInputStandIn::Frames() {
    return g_frames;
}
int ViewInputStandIn::FrameCount() {
    return g_frameCount;
}
int ViewInputStandIn::Presses() {
    return g_presses;
}

// ---- injected input

void MoveTo(int x, int y) {
    PlatformInjectMouseMove(x, y, 0);
}

void Click(int x, int y, UINT button) {
    // The button events carry no position, so the cursor has to be moved first.
    MoveTo(x, y);
    PlatformInjectMouseButton(button, TRUE, 0);
    PlatformInjectMouseButton(button, FALSE, 0);
}

void PressKey(UINT vk) {
    PlatformInjectKey(vk, TRUE, 0, 0);
    PlatformInjectKey(vk, FALSE, 0, 0);
}

void TypeLine(const std::wstring& text) {
    for (wchar_t c : text)
        PlatformInjectChar(static_cast<WCHAR>(c), 0);
    PressKey(VK_RETURN);
}

// ---- the fixture

void PromptTest::SetUp() {
    DocumentTest::SetUp();
    ViewInputStandIn::Reset();
    doctest::SetViewInputHook(&ViewInputStandIn::Route);
    // A negative state means the button is still held, for instance after a test that stopped
    // halfway; it is released so that the next press starts from an up state.
    for (UINT vk : {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON})
        if (GetAsyncKeyState(static_cast<int>(vk)) < 0) PlatformInjectMouseButton(vk, FALSE, 0);
    // Clicks land where they are made unless a test is about snapping.
    sys::DocumentA::SetSnapSwitch(false);
    ResetView();
    MoveTo(5000, 5000); // over nothing
    doctest::PumpFor(0);
}

void PromptTest::TearDown() {
    // The base goes first, so that anything routed while it tears down is also cleared by the
    // Reset below.
    DocumentTest::TearDown();
    sys::DocumentA::SetSnapSwitch(true);
    ViewInputStandIn::Reset();
}

void PromptTest::ResetView() {
    sys::ViewState* view = document_->View();
    ASSERT_NE(view, nullptr);
    *view = sys::ViewState();
    // With this scale the model point (100, 40) lies at pixel (370, 220), as PixelOf computes it.
    view->scale = kScale;
}

bool PromptTest::WaitForCommand(const std::atomic<bool>& done) {
    // The flag alone is not enough: a command can set it while its thread is still finishing.
    return doctest::PumpUntil([&] { return done.load() && !document_->IsCommandRunning(); });
}

// AddLine passes a local object that is gone when it returns, so tests must reach the entity
// through the handle.
std::uint64_t PromptTest::AddObject(sys::Entity& entity) {
    sys::InDatabase* db = document_->GetInDatabase();
    sys::Transaction* t = db->BeginTransaction();
    const std::uint64_t handle = t->AddObject(&entity);
    Floor().AppendEntity(&entity);
    t->Commit();
    return handle;
}

} // namespace prompttest
