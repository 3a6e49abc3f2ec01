// Shared pieces of the command tests: marks (an entity, a member and a bar) that draw a short
// line from their position along their direction, follow TransformBy, keep their data in
// their record and log the edit events they receive; a member that records the rebar edits
// handed to it; and helpers that answer prompts with injected input in model coordinates.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "tolvek/sys/document/tests/prompt_fixture.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/rebar/zr_rebar.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace edittest {

using namespace prompttest;

// What a mark stores: a position and a direction angle.
struct MarkData {
    Point3d at;
    double angle = 0.0;
    void Write(sys::WriteStream* stream) const;
    void Read(sys::ReadStream* stream);
    // A line of 40 from the position along the direction.
    void Draw(sys::WorldDraw* draw) const;
    void Transform(const sys::Matrix44& matrix);
};

// Every edit event since the last Reset, as {handle of the object that received it, event}.
struct EventLog {
    static void Record(std::uint64_t handle, int event);
    static std::vector<std::pair<std::uint64_t, int>> Take();
    static void Reset();
};

// The events of a log, in order, for one handle.
std::vector<int> EventsOf(const std::vector<std::pair<std::uint64_t, int>>& log, std::uint64_t handle);

class Mark : public sys::Entity {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;
    // Key 4: one outline, its line (so that edge prompts find it).
    bool GetProperty(int key, void* out) const override;
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    void TransformBy(const sys::Matrix44& matrix) override;
    bool OnEditEvent(int event, std::uint32_t stamp) override;

    MarkData data;
    bool handlesEdits = false; // answers true to the before-events (not in the record)
    // The edit events this very object received (not in the record): a command that tells
    // its own copy of a stored entity leaves the stored one at 0.
    int heard = 0;
};

// One rebar edit handed to a member.
struct RebarCall {
    std::string operation;
    std::uint64_t member = 0;
    std::wstring text; // the text or length; "<null>" for null
    sys::Bound3d box;
    sys::Point3d point;
    std::vector<std::uint64_t> others; // MergeRebar's handles, JoinRebar's other member, SetNumber's members
    bool reverse = false;
};

class MarkMember : public sys::ZrRebarOwner {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    void TransformBy(const sys::Matrix44& matrix) override;
    bool OnEditEvent(int event, std::uint32_t stamp) override;
    void ClearRebar(std::vector<std::uint64_t>* handles) override;
    bool SetLocked(bool locked) override;
    bool IsLocked() const override { return locked; }
    int SupportedEdits() const override { return edits; }
    void ExtendRebar(sys::Transaction*, const sys::Bound3d& box, const wchar_t* length) override;
    void BreakRebar(sys::Transaction*, const sys::Point3d& point, const wchar_t* text) override;
    void JoinRebar(sys::Transaction*, const sys::Point3d& pick, sys::ZrRebarOwner* other,
                   const sys::Point3d& otherPick) override;
    void ExplodeRebar(sys::Transaction*, const sys::Bound3d& box, const wchar_t* text) override;
    void MergeRebar(sys::Transaction*, const std::uint64_t* handles, int count, const sys::Bound3d& box,
                    const wchar_t* text) override;
    void CombineRebar(sys::Transaction*, bool reverse, const sys::Bound3d& box,
                      const wchar_t* length) override;
    void SetRebarEnd(sys::Transaction*, const sys::Bound3d& box, const wchar_t* text) override;
    sys::Grip* AddGrip(const sys::Point3d& point) override;
    void SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) override;

    // The rebar edits handed to members since the last Reset.
    static std::vector<RebarCall> TakeCalls();
    static void ResetCalls();

    MarkData data;
    std::int32_t bars = 0; // how many bars it holds
    bool locked = false;
    std::int32_t edits = 0x1FF;
    std::int32_t edited = 0; // bumped by every rebar edit, so that the commit records it
};

// A second member class, for the commands that group members by class. Its descriptor
// derives from "ZrRebarOwner" alone: kind tests go by descriptor names, so it is no kind of
// MarkMember.
class OtherMember final : public MarkMember {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
};

class MarkBar : public sys::ZrRebar {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    void TransformBy(const sys::Matrix44& matrix) override;

    MarkData data;
};

class EditTest : public PromptTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Adds a mark (or a member, a bar) at the point, direction along x, in one transaction.
    std::uint64_t AddMark(double x, double y, double angle = 0.0);
    std::uint64_t AddMember(double x, double y, int bars = 0, bool locked = false, int edits = 0x1FF);
    std::uint64_t AddBar(double x, double y);

    // The stored object of a handle (null when missing or erased), as the class.
    template <typename T> T* Stored(std::uint64_t handle) {
        return dynamic_cast<T*>(document_->GetInDatabase()->GetObject(handle));
    }
    // Selects the entities as a list from outside the view would (bars included, which the
    // view itself never selects), keeping the view where the fixture put it.
    void Select(const std::vector<std::uint64_t>& handles);
    // The handles listed on the current floor, in drawing order, without erased objects.
    std::vector<std::uint64_t> Listed();
    int UndoCount();

    // Answers: a click at the model point (waits for its press), text typed and confirmed
    // (handed to the waiting tool as the typing box hands it), a key.
    void ClickModel(double x, double y, UINT button = VK_LBUTTON);
    void Type(const std::wstring& text);
    void Key(UINT vk);
    // Waits for a point prompt and answers it with a click at the model point; the prompt
    // text it showed.
    std::wstring PointAnswer(double x, double y);
    // Pumps until the running command's thread has ended.
    bool WaitIdle();
    // Pumps until a prompt's tool waits for an answer (one that has been answered no longer
    // counts); null after the bound.
    sys::ToolBase* WaitingPrompt();
    // The right button at the prompt that waits.
    void CancelPrompt();

    int presses_ = 0;
};

} // namespace edittest
