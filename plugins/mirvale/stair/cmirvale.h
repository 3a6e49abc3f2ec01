// CMirvale: what every stair member holds, a double-flight or a scissor stair alike: where it
// stands (a base point, the angle of its across axis and whether that axis is mirrored), its
// elevations relative to the floor, its name, the rebar lock, and the ids of the bars it
// generated, one group per flight assembly. Only the two stairs are ever made; the base has
// no class descriptor of its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace mirvale {

class CMirvale : public sys::ZrRebarOwner {
public:
    // Characters the name holds (the stored field has room for 19 and a terminator).
    static constexpr std::size_t kNameCapacity = 19;

    CMirvale();
    ~CMirvale() override;

    const wchar_t* DisplayName() const override { return L"楼梯"; }
    // The library's rows, then "名称", "顶标高(m)" and "底标高(m)" under "构件".
    void GetProperties(sys::EntityPropertyList* list) override;
    // The library's rows first (the lock among them); then, unless the stair is locked, the
    // name and the two elevations, after which the flights follow the new rise.
    bool SetProperty(const wchar_t* name, sys::Variant* value) override;
    void GetLabel(std::wstring* out) const override;
    bool SetLocked(bool lock) override;
    bool IsLocked() const override { return locked; }
    int IsCalcExcluded() const override { return 0; }
    int SupportedEdits() const override { return 0; }
    // The module's stair editor on this stair (a double click).
    void OpenEditor() override;
    void ClearRebar(std::vector<std::uint64_t>* handles) override;
    // Every id of every group, in group order; answers how many.
    int CollectRebar(sys::HandledTableOnlyAdd* list, int option, const sys::PartitionObj* partition) override;
    // Moves, turns or mirrors the stair (a mirror inverts directionFlag); its bars are erased
    // and must be computed again.
    void TransformBy(const sys::Matrix44& matrix) override;
    // Erases each bar through the transaction (those it still finds), then forgets them all.
    void ClearRebarThrough(sys::Transaction* transaction);
    // The elevations on the database's current floor: the offsets plus the floor's bottom,
    // the top also plus its storey height; the offsets alone without an open project.
    int AbsoluteBottom() const;
    int AbsoluteTop() const;

    // The stair's own operations; the bodies here are those of a stair of no kind.
    virtual int StairKind() const { return 0; }
    // Fills the rectangle of the two corners, running along the world x or y axis from the
    // side of p0 towards p1.
    void SetFromCorners(const sys::Point2d& p0, const sys::Point2d& p1, bool runAlongX, bool swapEnds);
    virtual void SetSize(float totalWidth, float stairLength);
    // Shares the rise among the flights; 0 (and nothing changed) for a rise under 100 mm.
    virtual int DistributeHeight(int rise);
    // The same for the rise between AbsoluteBottom and AbsoluteTop.
    int DistributeFloorHeight() { return DistributeHeight(AbsoluteTop() - AbsoluteBottom()); }
    virtual int FlightWidth(int flight) const;
    virtual int TotalRise() const { return 0; }
    virtual int RunCount() const { return 0; }
    // The index of the group that holds the bar, -1 when none does.
    int FlightOfRebar(std::uint64_t id) const;

    // The name, shortened to what the field holds.
    void SetName(const std::wstring& text);

    sys::Point2d basePoint{0.0, 0.0};
    double angle = 0.0;
    bool directionFlag = true;
    std::int32_t bottomOffset = 0;
    std::int32_t topOffset = 0;
    std::wstring name;
    std::vector<std::vector<std::uint64_t>> rebarIds;
    bool locked = false;

protected:
    // The rows of this part, after the library's and the stair kind's.
    void AddOwnProperties(sys::EntityPropertyList* list) const;
    // The base part of the record, which the stairs' records embed.
    void WriteBase(sys::WriteStream& s) const;
    void ReadBase(sys::ReadStream& s);
    void CopyBaseTo(CMirvale& target) const;
    bool BaseEquals(const CMirvale& other) const;
};

} // namespace mirvale
