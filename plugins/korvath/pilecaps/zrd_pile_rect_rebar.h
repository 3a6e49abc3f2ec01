// ZrdPileRectRebar: the bar entity of closed rectangular stirrups and hoops of the pile
// caps: the X, Y and horizontal hoops of a cage cap and the stirrups of a beam-type cap. It
// holds PileStirrupGroup rows, keeps its owner's id, stores itself and answers the rebar
// list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/korvath/pilecaps/pile_stirrup_group.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/rebar/zr_rebar.h"

namespace korvath {

class ZrdPileRectRebar : public sys::ZrRebar {
public:
    static constexpr int kVersion = 1;
    static constexpr std::uint8_t kHookFlag = 0x04;

    static const sys::ClassDescriptor ClassDesc;

    std::wstring text;
    std::uint8_t flags = 0;
    std::vector<PileStirrupGroup> groups;

    ZrdPileRectRebar() = default;
    ZrdPileRectRebar(const std::uint64_t* ownerId, int code, bool hookFlag);
    ~ZrdPileRectRebar() override;

    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override;
    // Into itself: unchanged; into another class: throws "ZrdPileRectRebar Error !".
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // A record cut short leaves the entity as it was.
    void Read(sys::ReadStream* stream) override;
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;

    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    int GetCount(std::uint16_t* multiplier, int) const override;
    void AppendDescription(std::wstring* out) const override;
    int Kind() const override { return 0; }
    void DescribeShape(Perform* visitor, int width, int height) const override;
    bool ApplyListEdit(int code, const wchar_t* text) override;

    int Direction() const { return flags & 0x03; }
    bool HookFlag() const { return (flags & kHookFlag) != 0; }
    void AddGroup(const PileStirrupGroup& group) { groups.push_back(group); }
    sys::Point2d CenterPoint() const;
    // Draws nothing unless the flags' bit 2 is set.
    void DrawPlan(sys::WorldDraw* draw, std::uint32_t optionFlags, int position) const;

private:
    void ReadRecord(sys::ReadStream& s);
};

} // namespace korvath
