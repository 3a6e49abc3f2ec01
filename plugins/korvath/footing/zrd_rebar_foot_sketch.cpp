/*
 * Describes a bar of the set to a visitor as a polyline of shape records, one for each vertex.
 * DescribeShape groups the pieces between joints, SetLength writes a piece's length with its
 * count, and SetJoint marks the vertex where a joint stands and writes its label.
 */
#include <algorithm>
#include <cstring>
#include <vector>

#include "plugins/korvath/footing/zrd_rebar_foot.h"
#include "tolvek/sys/rebar/rebar_shape_vertex.h"

namespace korvath {

namespace {

constexpr std::size_t kMaxRecords = 50;
constexpr std::uint16_t kJointVertex = 0x0001;
constexpr std::uint16_t kCountedLength = 2 << 1;
// The label runs over the record's text and the float after it: seven UTF-16 units.
constexpr std::size_t kLabelOffset = 23;
constexpr std::size_t kLabelUnits = 7;

struct PieceGroup {
    std::int32_t piece;
    int count;
    const RebarJoint* joint;
};

void SetLength(sys::RebarShapeVertex& record, std::int64_t length, int count) {
    // The count goes in the upper 32 bits and the length in the lower: three pieces of 9000 give
    // (3 << 32) | 9000. The flag tells this form from a plain length.
    if (count > 1) {
        record.flags |= kCountedLength;
        record.length = (static_cast<std::int64_t>(count) << 32) | (length & 0xFFFFFFFF);
    } else {
        record.length = length;
    }
}

void SetJoint(sys::RebarShapeVertex& record, const RebarJoint& joint) {
    record.flags |= kJointVertex;
    record.flags |= static_cast<std::uint16_t>(((joint.Type() - 1) & 0x0F) << 12);
    wchar_t label[RebarJoint::kLabelCapacity] = {};
    const int n = std::clamp(joint.FormatLabel(label, nullptr), 0, static_cast<int>(kLabelUnits));
    char16_t units[kLabelUnits] = {};
    for (int i = 0; i < n; ++i)
        units[i] = static_cast<char16_t>(label[i]);
    // The offset is odd, so the bytes are copied and not written through a char16_t pointer. All
    // seven units are written, with zeros after a shorter text.
    std::memcpy(reinterpret_cast<unsigned char*>(&record) + kLabelOffset, units, sizeof units);
}

} // namespace

void ZrdRebarFoot::DescribeShape(Perform* visitor, int, int) const {
    if (visitor == nullptr) return;
    std::vector<sys::RebarShapeVertex> records;
    if (joints.empty()) {
        records.resize(2);
        records[0].length = barLength;
        visitor->Polyline(records.data(), 2, 0, 0);
        return;
    }
    std::vector<PieceGroup> groups;
    std::int64_t total = 0;
    for (const RebarJoint& joint : joints) {
        total += joint.gap;
        // The search starts at the second group: the first piece has a joint at one end only and
        // must not be counted with middle pieces of equal gap. Gaps of 6000, 9000, 9000 and 9000
        // give two groups, 6000 once and 9000 three times.
        auto same = groups.size() > 1
                        ? std::find_if(groups.begin() + 1, groups.end(),
                                       [&](const PieceGroup& g) { return g.piece == joint.gap; })
                        : groups.end();
        if (same != groups.end())
            ++same->count;
        else
            groups.push_back({joint.gap, 1, &joint});
    }
    // Records beyond the visitor's limit are left out, the last group's rest with them.
    const std::size_t g = std::min(groups.size(), kMaxRecords - 2);
    // The g joints make g + 1 segments, which need g + 2 vertices; the last record only closes the
    // line and carries no length.
    records.resize(g + 2);
    const std::int64_t j = groups[0].joint->EffectiveLength();
    records[0].length = groups[0].piece + j;
    for (std::size_t i = 0; i < g; ++i) {
        SetJoint(records[i + 1], *groups[i].joint);
        if (i >= 1) SetLength(records[i], groups[i].piece + 2 * j, groups[i].count);
    }
    records[g].length =
        (static_cast<std::int64_t>(barLength) - total) + groups[g - 1].joint->EffectiveLength();
    visitor->Polyline(records.data(), static_cast<int>(records.size()), 0, 0);
}

} // namespace korvath
