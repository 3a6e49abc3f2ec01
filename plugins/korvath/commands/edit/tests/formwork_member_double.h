// A stand-in for the formwork module's beam member: a class of that name whose spans are
// straight centre lines with a width, answering the outline requests and recording the edit
// requests the commands send (the formwork module does the real work on its own class).
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/korvath/commands/edit/formwork_requests.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace korvath::testing {

struct FormworkRequestRecord {
    int key = 0;
    std::uint64_t member = 0;
    std::int32_t span = 0;
    std::int32_t kind = 0;
    sys::Point2d start;
    sys::Point2d end;
    std::uint64_t other = 0;
    std::int32_t first = 0;
    std::int32_t second = 0;
    bool hadTransaction = false;
    std::vector<std::uint64_t> members;
};

class FormworkMemberDouble : public sys::ZrRebarOwner {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();
    // Every request any member received since the last clear.
    static std::vector<FormworkRequestRecord>& Requests();

    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;
    const wchar_t* DisplayName() const override { return L"梁模板"; }
    void WorldDraw(sys::WorldDraw*, int) override {}
    bool GetProperty(int key, void* out) const override;
    bool IsLocked() const override { return locked; }

    std::vector<FormworkOutline> spans;
    bool locked = false;
    // Answer of a join request: whether the member named in it is to be erased.
    bool joinErases = true;
};

} // namespace korvath::testing
