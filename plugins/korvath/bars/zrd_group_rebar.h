// ZrdGroupRebar: the bar entity holding one group of like bars of a beam (top, bottom,
// side, spacer, haunch, diagonal and bent-line bars, stirrup legs), either as bar items
// (RebarShapeEdit) or, for bars with arcs, as calculated bar sets (GroupBarSet). When the
// calculated sets are present they take precedence for drawing, count, spec and
// description.
//
// Stream record (little-endian):
//   field              encoding                                              present
//   version            u8, 3 when written                                    always
//   colour             u32: red bits 0-7, green 8-15, blue 16-23             always
//   kind               u8                                                    always
//   start skip         u8                                                    kinds 1, 2, 3
//   end skip           u8                                                    kinds 1, 2, 3
//   owner id           int64                                                 always
//   records            int32 count, each RebarShapeEdit record (group kind)  always
//   calculated sets    int32 count, each GroupBarSet record                  version >= 1
// A newer version is read as version 3. Counts come from the file: the lists grow while
// the data is really there, so a forged count ends in the stream's "err".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/korvath/bars/rebar_shape_edit.h"
#include "plugins/korvath/bars/group_bar_set.h"
#include "tolvek/sys/rebar/zr_rebar.h"

namespace sys {
class PartitionObj;
} // namespace sys

namespace korvath {

class ZrdGroupRebar : public sys::ZrRebar {
public:
    static constexpr std::uint8_t kVersion = 3;

    // Group kinds.
    static constexpr std::uint8_t kTopBars = 1;
    static constexpr std::uint8_t kBottomBars = 2;
    static constexpr std::uint8_t kSideBars = 3;
    static constexpr std::uint8_t kSpacerBars = 4;
    static constexpr std::uint8_t kHaunchBars = 7;
    static constexpr std::uint8_t kStirrupLegs = 9;
    static constexpr std::uint8_t kStirrupGroupBars = 10;
    static constexpr std::uint8_t kDiagonalBars = 11;
    static constexpr std::uint8_t kBentLineBars = 12;

    // Name "ZrdGroupRebar", parent ZrRebar, factory Create.
    static const sys::ClassDescriptor ClassDesc;

    // Bar items.
    std::vector<RebarShapeEdit> records;
    // Calculated bar sets (bars with arcs); when not empty they stand for the group.
    std::vector<GroupBarSet> calcRecords;
    // Set by the group's creator; neither stored nor compared.
    std::int32_t index = -1;
    std::uint8_t kind = 0;
    // The drawn bar body; derived from the kind on the first draw.
    double tubeRadius = 0.0;
    double bendRadius = 0.0;
    // Path points at the start and end that the description's bend test leaves out.
    std::uint8_t startSkip = 0;
    std::uint8_t endSkip = 0;

    ZrdGroupRebar() = default;
    // The colour of the kind; top and bottom bars are magenta, pink when highlighted (erection
    // bars and bars placed in the editor).
    ZrdGroupRebar(std::uint64_t ownerId, std::uint8_t kindValue, bool highlight);
    ~ZrdGroupRebar() override;

    static sys::HandledObject* Create();

    bool HasCalcRecords() const { return !calcRecords.empty(); }
    void UpdateDisplaySizes();

    // ---- sys::Entity ----
    const sys::ClassDescriptor* GetClassDesc() const override;
    // Throws "ZrdGroupRebar Error !" for a target of another class. Radii and skips are
    // not carried.
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    sys::HandledObject* CloneInto(sys::HandledObject* target) const { return Clone(target); }
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;
    void WorldDraw(sys::WorldDraw* draw, int mode) override;

    // ---- sys::ZrRebarBase ----
    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    // The host's rebar list asks without a partition: every line counts.
    int GetCount(std::uint16_t* multiplier, int) const override;
    void AppendDescription(std::wstring* text) const override;
    void CategoryText(std::wstring* text) const override;
    int Kind() const override;
    void DescribeShape(Perform* visitor, int width, int height) const override;
    bool ApplyListEdit(int code, const wchar_t* text) override;
    // The list of one partition: CountLines for it, and the group cut down to it
    // (CutToPartition) when it can be cut; none, or a partition that selects every
    // partition (0), answers for the whole group.
    int GetCountIn(std::uint16_t* multiplier, const sys::PartitionObj* partition) const override;
    void DescribeShapeIn(Perform* visitor, int width, int height,
                         const sys::PartitionObj* partition) const override;

    // The number of bars; a spacer group counted for a partition counts only the lines
    // whose midpoint lies in the partition shown.
    int CountLines(const sys::PartitionObj* partition) const;

    // ---- rebar-list sketch, partition cut and list edits ----
    bool CutToPartition(const sys::PartitionObj& partition, ZrdGroupRebar& target) const;
    bool EndLengthWord(int segment, std::uint64_t* out) const;
    int FirstLineLength() const;
    // The spec of the first bar item, else of the first calculated set, else an empty spec.
    void FirstSpec(RebarSpec* out) const
    {
        *out = !records.empty() ? records.front().spec : !calcRecords.empty() ? calcRecords.front().spec : RebarSpec{};
    }
    static void ExtendLineEnds(double distance, std::vector<RebarShapeEdit>& list);

private:
    // The bend class of the first record (0 level and straight, 1 bent in plan, 2 leaving
    // its level), and the turns of its one-segment ends, for the description.
    int AppendEndTurns(std::wstring& text) const;
    void SetBodyColour(sys::WorldDraw& draw, int mode) const;
    void DrawCalcRecords(sys::WorldDraw& draw, int mode);
    void DrawRecords(sys::WorldDraw& draw, int mode);
    void DrawEndSymbol(sys::WorldDraw& draw, const sys::Point3d& point, int symbol, const sys::Point3d& direction) const;
};

} // namespace korvath
