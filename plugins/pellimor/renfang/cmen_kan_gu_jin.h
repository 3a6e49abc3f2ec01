// CMenKan_GuJin: the stirrups and ties of a civil-air-defence door member: stirrup shapes in
// the member's section plane (x across, y up, mm), each with the stations along the member's
// axis at which a copy stands. The owner id names the door member.
//
// Record (version 2; version 1 reads alike): u8 2 | u64 ownerId | name (counted UTF-8) |
// u8 kind | u8 grade, u8 diameter | u8 start hook, u8 end hook | u16 n + n unsigned var-int
// segment lengths | u16 m paths, each u16 k + k (float x, float y) — the bulge is not kept |
// u16 g station groups, each u16 s + s var-int stations.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/pellimor/common/named_bar.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace pellimor {

class BianKuang_Base;
class GuJin_Base;

class CMenKan_GuJin final : public NamedBar {
public:
    static constexpr int kRecordVersion = 2;
    static const sys::ClassDescriptor ClassDesc;

    // Named "箍筋和拉筋" until the generation names it.
    CMenKan_GuJin() : NamedBar(0, L"箍筋和拉筋") {}
    explicit CMenKan_GuJin(std::uint64_t owner) : NamedBar(owner, L"箍筋和拉筋") {}

    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override;
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    // Paths alike within 0.1 mm per coordinate and 0.01 per bulge.
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // "err" above version 2; a record that does not read leaves the bar as it was.
    void Read(sys::ReadStream* stream) override;

    // Green (red in colour mode 2) band outlines of each path at its stations, in the owner
    // member's section plane; nothing without the owner (door_bar_drawing).
    void WorldDraw(sys::WorldDraw* draw, int colourMode) override;

    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    // Sets the multiplier to 1; the stations of all groups.
    int GetCount(std::uint16_t* multiplier, int) const override;
    void CategoryText(std::wstring*) const override {}
    // A tie as a straight bar of its length, a hoop by its larger and smaller side, another
    // path as the sketch of its first path and segment lengths; the hooks one step nearer 0.
    void DescribeShape(Perform* visitor, int width, int height) const override;
    // Column 1 the segment length at the index (a tie's only one), column 4 the bar, column 5
    // the name, column 6 the count: the first stations stay, or stations are added to the
    // last group at its step (200 without one). A number of 0 or none changes nothing.
    bool ApplyListEdit(int code, const wchar_t* text) override;

    // One group: first, first + spacing, … up to length − offset (MenKanStations).
    void SetStations(std::int32_t first, std::int32_t offset, std::int32_t length, std::int32_t spacing);
    // The merge test of the door member's generation: bar type, hooks, kind, name, the count
    // of segment lengths and the first path's vertex count equal, and the first paths alike
    // (a tie's length and a hoop's two sides, either way round, within 0.1 %; another path's
    // turns).
    bool IsSameShape(const CMenKan_GuJin& other) const;
    // other's station groups, then its paths, after this one's.
    void MergeFrom(const CMenKan_GuJin& other);
    // Kind and segment lengths from a stirrup of the sized section: its own list when it has
    // one, else measured against the outline with covers {top, bottom, outer, inner} (a tie
    // also with the reduced covers as its own).
    void TakeSegmentLengths(const BianKuang_Base& outline, const GuJin_Base& stirrup, const int (&covers)[4],
                            const int (&reduced)[4]);

    std::vector<std::vector<sys::PolyVertex>> paths;
    std::vector<std::vector<std::int32_t>> stationGroups;
    std::uint8_t kind = 3; // 1 rectangular hoop, 2 straight tie, 3 any other path
    sys::GradeDiameter gradeDiameter;
    std::uint8_t startHook = 0;
    std::uint8_t endHook = 0;
    std::vector<std::int32_t> segmentLengths;

private:
    void ReadRecord(sys::ReadStream& stream);
};

} // namespace pellimor
