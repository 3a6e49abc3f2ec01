/*
 * Supplies the entities and the fixture with which command tests drive a document. The entities
 * write themselves to streams, draw as short strokes, and log the edit events and rebar calls they
 * receive in two lists shared by the whole process. Setting up a test registers their classes,
 * empties the lists and clicks once to focus the view. A test then adds entities by handle, starts
 * a command and answers its prompts: each answer first waits for a tool that is still open, and
 * each injected press is counted so that the next step starts after it has arrived.
 */
#include "tolvek/sys/document/command/tests/edit_fixture.h"

#include <cmath>
#include <new>

#include "tolvek/sys/classes/class_module_map.h"
#include "tolvek/sys/db/in_transaction.h"
#include "tolvek/sys/document/entity_outlines.h"
#include "tolvek/sys/document/prompt/prompt_text.h"
#include "tolvek/sys/document/tool/tool_default.h"
#include "tolvek/sys/document/tool/tool_get_cad_entity.h"
#include "tolvek/sys/document/tool/tool_get_entity.h"
#include "tolvek/sys/document/tool/tool_get_entity_line.h"
#include "tolvek/sys/document/tool/tool_get_entity_parts.h"
#include "tolvek/sys/document/tool/tool_get_point.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace edittest {

// ---- marks

void MarkData::Write(sys::WriteStream* stream) const {
    // Nothing in the stream names the fields: Read takes x, y, z and angle in this same order, so
    // the two must change together.
    stream->WriteDouble(at.x);
    stream->WriteDouble(at.y);
    stream->WriteDouble(at.z);
    stream->WriteDouble(angle);
}

void MarkData::Read(sys::ReadStream* stream) {
    at.x = stream->ReadDouble();
    at.y = stream->ReadDouble();
    at.z = stream->ReadDouble();
    angle = stream->ReadDouble();
}

void MarkData::Draw(sys::WorldDraw* draw) const {
    if (!draw) return;
    draw->DrawLine3d(at, Point3d(at.x + 40.0 * std::cos(angle), at.y + 40.0 * std::sin(angle), at.z));
}

// The angle is found again from a tip one unit ahead of the position, which covers turns and
// mirrors alike. Mirrored across the y axis, a mark at (-200, 100) with angle 0 has its tip go
// from (-199, 100) to (199, 100) and its position to (200, 100), so the new angle is pi.
void MarkData::Transform(const sys::Matrix44& matrix) {
    const sys::Point3d ex = matrix.TransformVector3d(Point3d(1, 0, 0));
    const sys::Point3d ey = matrix.TransformVector3d(Point3d(0, 1, 0));
    // Going through atan2 would round the angle and bring it into -pi to pi: an angle of 4 would
    // come back from a plain move as about -2.283.
    if (ex.x == 1.0 && ex.y == 0.0 && ey.x == 0.0 && ey.y == 1.0) { // a shift keeps the direction exactly
        at = matrix.TransformPoint3d(at);
        return;
    }
    // Taken before the position is overwritten, since it must be the tip of the untransformed
    // mark.
    const Point3d tip(at.x + std::cos(angle), at.y + std::sin(angle), at.z);
    at = matrix.TransformPoint3d(at);
    const Point3d moved = matrix.TransformPoint3d(tip);
    angle = std::atan2(moved.y - at.y, moved.x - at.x);
}

namespace {

// Guards both lists below. It is not recursive, so a function that holds it must not call another
// that locks it.
std::mutex g_logMutex;
std::vector<std::pair<std::uint64_t, int>> g_events;
std::vector<RebarCall> g_calls;

// Keeps a null text apart from an empty one in the log.
std::wstring TextOf(const wchar_t* text) {
    return text ? std::wstring(text) : std::wstring(L"<null>");
}

void AddCall(RebarCall call) {
    std::lock_guard<std::mutex> lock(g_logMutex);
    g_calls.push_back(std::move(call));
}

} // namespace

void EventLog::Record(std::uint64_t handle, int event) {
    std::lock_guard<std::mutex> lock(g_logMutex);
    g_events.emplace_back(handle, event);
}

// Hands over the events and leaves the list empty, so a second call returns just what was recorded
// in between.
std::vector<std::pair<std::uint64_t, int>> EventLog::Take() {
    std::lock_guard<std::mutex> lock(g_logMutex);
    return std::exchange(g_events, {});
}

void EventLog::Reset() {
    Take();
}

// Keeps the order of the log and any repeats, so a test can compare the exact sequence one entity
// heard.
std::vector<int> EventsOf(const std::vector<std::pair<std::uint64_t, int>>& log, std::uint64_t handle) {
    std::vector<int> out;
    for (const auto& [h, e] : log)
        if (h == handle) out.push_back(e);
    return out;
}

const sys::ClassDescriptor Mark::ClassDesc = {"EditTestMark", &sys::Entity::ClassDesc, &Mark::Create};
// Gives null instead of throwing when memory runs out, as do the other Create functions here.
sys::HandledObject* Mark::Create() {
    return new (std::nothrow) Mark();
}

// Read skips the leading byte without looking at it. The members heard and handlesEdits are not
// written, so a Read leaves them as they were.
void Mark::Write(sys::WriteStream* stream) const {
    stream->WriteByte(0);
    stream->WriteUInt32(ColorLayerWord());
    data.Write(stream);
}

void Mark::Read(sys::ReadStream* stream) {
    stream->ReadByte();
    SetColorLayerWord(stream->ReadUInt32());
    data.Read(stream);
}

// The outline is the same 40 unit stroke that MarkData::Draw draws; change the length in both
// places.
bool Mark::GetProperty(int key, void* out) const {
    if (key != sys::kPropertyOutlines || !out) return sys::Entity::GetProperty(key, out);
    const Point3d tip(data.at.x + 40.0 * std::cos(data.angle), data.at.y + 40.0 * std::sin(data.angle),
                      data.at.z);
    // The cast is unchecked: for this key the caller must pass an EntityOutlines. The stroke is
    // appended to what it already holds.
    static_cast<sys::EntityOutlines*>(out)->push_back({data.at, tip});
    return true;
}

void Mark::WorldDraw(sys::WorldDraw* draw, int) {
    data.Draw(draw);
}
void Mark::TransformBy(const sys::Matrix44& matrix) {
    data.Transform(matrix);
}

// Events are logged and counted whether or not the mark claims them. It answers true just for the
// three "before" events, and then only if the test has set handlesEdits.
bool Mark::OnEditEvent(int event, std::uint32_t) {
    EventLog::Record(Handle(), event);
    ++heard;
    return handlesEdits &&
           (event == kEventBeforeMove || event == kEventBeforeMirror || event == kEventBeforeRotate);
}

// ---- members

const sys::ClassDescriptor MarkMember::ClassDesc = {"EditTestMember", &sys::ZrRebarOwner::ClassDesc,
                                                    &MarkMember::Create};
sys::HandledObject* MarkMember::Create() {
    return new (std::nothrow) MarkMember();
}

const sys::ClassDescriptor OtherMember::ClassDesc = {"EditTestOtherMember", &sys::ZrRebarOwner::ClassDesc,
                                                     &OtherMember::Create};
sys::HandledObject* OtherMember::Create() {
    return new (std::nothrow) OtherMember();
}

void MarkMember::Write(sys::WriteStream* stream) const {
    stream->WriteByte(0);
    stream->WriteUInt32(ColorLayerWord());
    data.Write(stream);
    stream->WriteInt32(bars);
    stream->WriteByte(locked ? 1 : 0);
    // Both counters are part of the record, so two members that differ only in edited do not
    // serialise alike.
    stream->WriteInt32(edits);
    stream->WriteInt32(edited);
}

void MarkMember::Read(sys::ReadStream* stream) {
    stream->ReadByte();
    SetColorLayerWord(stream->ReadUInt32());
    data.Read(stream);
    bars = stream->ReadInt32();
    locked = stream->ReadByte() != 0;
    edits = stream->ReadInt32();
    edited = stream->ReadInt32();
}

void MarkMember::WorldDraw(sys::WorldDraw* draw, int) {
    data.Draw(draw);
}
void MarkMember::TransformBy(const sys::Matrix44& matrix) {
    data.Transform(matrix);
}

bool MarkMember::OnEditEvent(int event, std::uint32_t) {
    EventLog::Record(Handle(), event);
    return false;
}

void MarkMember::ClearRebar(std::vector<std::uint64_t>*) {
    bars = 0;
}

// True means the state changed; locking a locked member returns false.
bool MarkMember::SetLocked(bool lock) {
    if (locked == lock) return false;
    locked = lock;
    return true;
}

// The rebar edits from here to SetRebarEnd change no bars: they raise edited and log their
// arguments for TakeCalls, ignoring the transaction.
void MarkMember::ExtendRebar(sys::Transaction*, const sys::Bound3d& box, const wchar_t* length) {
    ++edited;
    AddCall({"Extend", Handle(), TextOf(length), box, {}, {}, false});
}

void MarkMember::BreakRebar(sys::Transaction*, const sys::Point3d& point, const wchar_t* text) {
    ++edited;
    AddCall({"Break", Handle(), TextOf(text), {}, point, {}, false});
}

// A null partner is logged as handle 0; the second point is not logged.
void MarkMember::JoinRebar(sys::Transaction*, const sys::Point3d& pick, sys::ZrRebarOwner* other,
                           const sys::Point3d&) {
    ++edited;
    AddCall({"Join", Handle(), L"", {}, pick, {other ? other->Handle() : 0}, false});
}

void MarkMember::ExplodeRebar(sys::Transaction*, const sys::Bound3d& box, const wchar_t* text) {
    ++edited;
    AddCall({"Explode", Handle(), TextOf(text), box, {}, {}, false});
}

// The handles are copied, so the log does not depend on the caller's array. A count of 0 logs an
// empty list.
void MarkMember::MergeRebar(sys::Transaction*, const std::uint64_t* handles, int count,
                            const sys::Bound3d& box, const wchar_t* text) {
    ++edited;
    AddCall({"Merge",
             Handle(),
             TextOf(text),
             box,
             {},
             std::vector<std::uint64_t>(handles, handles + count),
             false});
}

// The direction goes into the last field of the call, which the other edits leave false.
void MarkMember::CombineRebar(sys::Transaction*, bool reverse, const sys::Bound3d& box,
                              const wchar_t* length) {
    ++edited;
    AddCall({"Combine", Handle(), TextOf(length), box, {}, {}, reverse});
}

void MarkMember::SetRebarEnd(sys::Transaction*, const sys::Bound3d& box, const wchar_t* text) {
    ++edited;
    AddCall({"SetEnd", Handle(), TextOf(text), box, {}, {}, false});
}

// The member keeps no pointer to the new grip; it goes to the caller.
sys::Grip* MarkMember::AddGrip(const sys::Point3d& point) {
    ++edited;
    AddCall({"AddGrip", Handle(), L"", {}, point, {}, false});
    return new sys::Grip(point, 7);
}

// Logs one call for the whole group. With two members the call lists two handles and each member's
// edited rises by one; this member's own count rises only if it is in the list.
void MarkMember::SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) {
    RebarCall call{"Number", Handle(), TextOf(pattern), {}, {}, {}, false};
    for (sys::ZrRebarOwner* m : members) {
        call.others.push_back(m->Handle());
        if (auto* member = dynamic_cast<MarkMember*>(m)) ++member->edited;
    }
    AddCall(std::move(call));
}

std::vector<RebarCall> MarkMember::TakeCalls() {
    std::lock_guard<std::mutex> lock(g_logMutex);
    return std::exchange(g_calls, {});
}

void MarkMember::ResetCalls() {
    TakeCalls();
}

// ---- bars

const sys::ClassDescriptor MarkBar::ClassDesc = {"EditTestBar", &sys::ZrRebar::ClassDesc, &MarkBar::Create};
sys::HandledObject* MarkBar::Create() {
    return new (std::nothrow) MarkBar();
}

// Unlike the other records, this one has no leading byte or colour word: the owner's handle comes
// first.
void MarkBar::Write(sys::WriteStream* stream) const {
    stream->WriteUInt64(ownerId_);
    data.Write(stream);
}

void MarkBar::Read(sys::ReadStream* stream) {
    ownerId_ = stream->ReadUInt64();
    data.Read(stream);
}

void MarkBar::WorldDraw(sys::WorldDraw* draw, int) {
    data.Draw(draw);
}
void MarkBar::TransformBy(const sys::Matrix44& matrix) {
    data.Transform(matrix);
}

// ---- the fixture

void EditTest::SetUp() {
    PromptTest::SetUp();
    for (const sys::ClassDescriptor* d :
         {&Mark::ClassDesc, &MarkMember::ClassDesc, &OtherMember::ClassDesc, &MarkBar::ClassDesc})
        sys::RegisterClassModule(d, "EDITTEST");
    EventLog::Reset();
    MarkMember::ResetCalls();
    // ClickModel raises this and waits for that many presses, so it must be 0 before the click
    // below, which is press 1.
    presses_ = 0;
    // Typed answers go to the focus window of the foreground window: a click with the middle
    // button, which the default tool ignores, makes the view both.
    ClickModel(600, -400, VK_MBUTTON);
}

void EditTest::TearDown() {
    // The lists are emptied after the base teardown, so that anything logged during it does not
    // reach the next test.
    PromptTest::TearDown();
    EventLog::Reset();
    MarkMember::ResetCalls();
}

// The local mark ends with this function; a test keeps the handle and looks the stored entity up
// by it.
std::uint64_t EditTest::AddMark(double x, double y, double angle) {
    Mark mark;
    mark.data.at = Point3d(x, y, 0.0);
    mark.data.angle = angle;
    return AddObject(mark);
}

std::uint64_t EditTest::AddMember(double x, double y, int bars, bool locked, int edits) {
    MarkMember member;
    member.data.at = Point3d(x, y, 0.0);
    member.bars = bars;
    member.locked = locked;
    member.edits = edits;
    return AddObject(member);
}

std::uint64_t EditTest::AddBar(double x, double y) {
    MarkBar bar;
    bar.data.at = Point3d(x, y, 0.0);
    return AddObject(bar);
}

void EditTest::Select(const std::vector<std::uint64_t>& handles) {
    for (std::uint64_t h : handles)
        if (sys::EntityTable* entry = Entry(h)) entry->flags &= ~0x2;
    // The view is put back after selecting, so that model points still project to the same pixels
    // for later clicks.
    const sys::ViewState view = *document_->View();
    document_->SelectEntities(handles.data(), static_cast<int>(handles.size()));
    *document_->View() = view;
}

// Follows the order of the floor's entries and leaves out those whose object the database does not
// return, so the size counts present entities.
std::vector<std::uint64_t> EditTest::Listed() {
    std::vector<std::uint64_t> out;
    for (const sys::EntityTable& entry : Floor().Entries())
        if (document_->GetInDatabase()->GetObject(entry.handle)) out.push_back(entry.handle);
    return out;
}

int EditTest::UndoCount() {
    return document_->GetInDatabase()->UndoRecords().Count();
}

// Clicks and keys share one count, so a press injected in another way would put it out of step. A
// failed ASSERT leaves only this function; the caller goes on.
void EditTest::ClickModel(double x, double y, UINT button) {
    const POINT p = PixelOf(x, y);
    Click(p.x, p.y, button);
    ASSERT_TRUE(WaitForPresses(++presses_));
}

void EditTest::Type(const std::wstring& text) {
    // What the typing box hands the waiting tool on Enter (its own tests are the view's).
    sys::ToolBase* tool = WaitingPrompt();
    ASSERT_NE(tool, nullptr) << "no prompt waits for the text";
    // The folding works in place, hence the copy.
    std::wstring folded = text;
    sys::FoldTypedText(folded.data());
    tool->OnText(folded.c_str());
}

// Goes through the window as a real key press and is counted, whereas Type calls the tool directly
// and is not.
void EditTest::Key(UINT vk) {
    ASSERT_NE(WaitingPrompt(), nullptr) << "no prompt waits for the key";
    PressKey(vk);
    ASSERT_TRUE(WaitForPresses(++presses_));
}

std::wstring EditTest::PointAnswer(double x, double y) {
    sys::Tool_GetPoint* tool = WaitFor<sys::Tool_GetPoint>();
    if (!tool) {
        // ASSERT cannot be used in a function that returns a value, so the failure is added by
        // hand and an empty prompt returned.
        ADD_FAILURE() << "no point prompt";
        return L"";
    }
    // Read before the click, which may end the tool.
    const std::wstring prompt = tool->PromptText();
    ClickModel(x, y);
    return prompt;
}

namespace {

// A null tool or one of another type does not wait; a status of -1 is taken as not yet answered.
template <typename Tool> bool Waits(sys::ToolBase* tool) {
    const auto* t = dynamic_cast<Tool*>(tool);
    return t && t->Status() == -1;
}

} // namespace

// The current tool is fetched anew on each round, since a command may replace it meanwhile. On a
// timeout the last tool seen is dropped and null returned. A new kind of prompt must be added to
// this list, or Type, Key and CancelPrompt will not find it.
sys::ToolBase* EditTest::WaitingPrompt() {
    sys::ToolBase* found = nullptr;
    const auto waiting = [&] {
        found = document_->CurrentTool();
        return Waits<sys::Tool_GetPoint>(found) || Waits<sys::Tool_GetEntity>(found) ||
               Waits<sys::Tool_GetCadEntity>(found) || Waits<sys::Tool_GetEntityLine>(found) ||
               Waits<sys::Tool_GetEntityParts>(found);
    };
    return doctest::PumpUntil(waiting) ? found : nullptr;
}

void EditTest::CancelPrompt() {
    // Without this wait the right click could reach whichever tool is current before the prompt
    // opens.
    ASSERT_NE(WaitingPrompt(), nullptr) << "no prompt to cancel";
    ClickModel(600, -440, VK_RBUTTON);
}

// A command that is still prompting counts as running, so one that repeats its prompt must be
// cancelled first. False means the wait ran out.
bool EditTest::WaitIdle() {
    return doctest::PumpUntil([&] { return !document_->IsCommandRunning(); });
}

} // namespace edittest
