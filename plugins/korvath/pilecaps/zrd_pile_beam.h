// ZrdPileBeam: the beam-type pile cap (梁式承台): a straight concrete beam along an axis from
// a start point to an end point, noted the way beams are (PileBeamSettings). Its bars are
// ZrdPileRebar rows, side bars, legs and ties and ZrdPileRectRebar stirrups, whose ids it
// keeps in the order the calculation made them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/korvath/foundation/foundation_member.h"
#include "plugins/korvath/foundation/pile_beam_settings.h"
#include "plugins/korvath/specs/bar_row.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {
struct Bound2d;
class PartitionObj;
} // namespace sys

namespace korvath {

// One set of like bars of a row: its spec and the positions in the row that carry it.
struct SpecGroup {
    RebarSpec spec;
    std::vector<int> positions;
};

// Splits a row into runs of one spec at a constant pitch of positions; a position that
// continues two runs joins both.
std::vector<SpecGroup> GroupRowBars(const std::vector<KindSpec>& row);

class ZrdPileBeam : public FoundationMember {
public:
    static constexpr int kVersion = 6;
    // A placed or edited axis must be at least this long.
    static constexpr double kMinLength = 100.0;

    static const sys::ClassDescriptor ClassDesc;

    // The preview that places a new cap along a picked line (zrd_pile_beam_jig.h).
    class ZrdPileBeamJig;

    sys::Point2d start;
    sys::Point2d end;
    PileBeamSettings params;
    std::uint8_t cover = 0;

    ZrdPileBeam();
    explicit ZrdPileBeam(const PileBeamSettings& record);
    ~ZrdPileBeam() override;

    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override;
    // Into itself: unchanged; into another class: throws "ZrdPileBeam err !".
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // A record cut short leaves the cap as it was; newer versions read as the current one.
    void Read(sys::ReadStream* stream) override;
    bool GetProperty(int key, void* out) const override;
    const wchar_t* DisplayName() const override { return L"承台基础"; }
    void WorldDraw(sys::WorldDraw* draw, int flags) override;
    void DrawInPenColor(sys::WorldDraw* draw, void* argument) override;
    void SetTextField(int field, const wchar_t* text, int option) override;
    void GetProperties(sys::EntityPropertyList* list) override;
    bool SetProperty(const wchar_t* name, sys::Variant* value) override;
    void TransformBy(const sys::Matrix44& matrix) override;

    void ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges,
                      sys::PartitionObj* partitions, int startTick) override;
    // What ComputeRebar does once the module has handed the calculation over (footingcalc/).
    void LayOutRebar(sys::Transaction* transaction);
    int CollectRebarIn(sys::HandledTableOnlyAdd* list, const sys::PartitionObj* partition) const override;
    void GetLabel(std::wstring* out) const override;
    int SupportedEdits() const override { return kEditNumber; }
    void SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) override;

    // Appends start - h, end - h, end + h, start + h, h half the width to the left.
    void Outline(std::vector<sys::Point2d>* out) const;
    std::vector<sys::Point2d> Corners() const;
    double Length() const { return (end - start).Length(); }
    sys::Point2d AxisDirection() const;
    void Elevations(int* top, int* bottom) const;
    std::vector<sys::Point2d> Footprint() const { return Corners(); }
    // The levels of the cap's box: from the floor's elevation and the offset, the section's
    // height below.
    void BoxLevels(double* top, double* bottom) const;
    std::wstring GradeText() const;
    void BuildSolid();

private:
    void ReadRecord(sys::ReadStream& s) override;
};

} // namespace korvath
