// CZaoXing_SpJin: longitudinal bars of a shaped node. One entity holds the runs of one bar
// type and label (each run a plan polyline with arcs at its elevation), how the first run is
// cut into stock lengths, and optional bent ends. The owner id names the node member.
//
// Stored as NodeBarRecord (version 3); a version-2 record gets its pieces worked out anew.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/pellimor/node/node_bar_records.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/rebar/zr_rebar.h"

namespace pellimor {

// The sum over the segments of their length + 0.5, arcs (|bulge| > 0.001) by their arc
// length.
double NodeRunLength(const std::vector<sys::PolyVertex>& vertices);

class CZaoXing_SpJin final : public sys::ZrRebar {
public:
    static const sys::ClassDescriptor ClassDesc;

    CZaoXing_SpJin() = default;
    explicit CZaoXing_SpJin(std::uint64_t owner) : sys::ZrRebar(owner) {}

    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override;
    // "err" for a target of another class.
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // "err" above version 3; a record that does not read leaves the bar as it was.
    void Read(sys::ReadStream* stream) override;
    // Red in colour mode 2, else (124, 122, 65): a tube along every run at its elevation.
    void WorldDraw(sys::WorldDraw* draw, int colourMode) override;

    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    // The runs; the multiplier is 1.
    int GetCount(std::uint16_t* multiplier, int) const override;
    void AppendDescription(std::wstring* text) const override;
    // One record per piece (every later piece marked with the lap), a closing record, and
    // the bent ends as records of their own with their direction as end kinds 1 and 2.
    void DescribeShape(Perform* visitor, int width, int height) const override;
    // Column 4: a valid bar type replaces it; column 5: the label, trimmed; column 1: a
    // piece's length, an extension's length ("s…"/"e…" add one, a minus turns it), or
    // "piece+end" / "start+piece" to add an extension beside a piece.
    bool ApplyListEdit(int code, const wchar_t* text) override;

    // Same bar type and label, and first runs less than 10 mm apart in length.
    bool CanMergeWith(const CZaoXing_SpJin& other) const;
    void AppendRuns(const CZaoXing_SpJin& other);
    // The pieces of the first run: stock lengths overlapping by the lap, then the rest
    // rounded by the project's length rounding.
    void SplitIntoStockLengths();
    // 1.4 La on the host's current floor, to 5 mm, at least 300.
    std::int32_t LapLength() const;

    sys::GradeDiameter barType;
    std::wstring label;
    std::int32_t startExtension = 0;
    std::int32_t endExtension = 0;
    std::vector<std::uint32_t> pieces;
    std::vector<NodeBarRun> runs;
};

} // namespace pellimor
