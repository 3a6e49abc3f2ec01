// CZaoXing_GuJin: stirrups and ties of a shaped node. One entity holds one stirrup shape (a
// section path with its leg lengths) and the groups that place copies of it at a spacing
// along parts of the node, through the node's frames. The owner id names the node member.
//
// Stored as NodeStirrupRecord (version 3).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/pellimor/node/node_bar_records.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/rebar/zr_rebar.h"

namespace sys {
struct Matrix44;
}

namespace sys {
struct RebarAltDenseSpacingSpec;
}

namespace pellimor {

class BianKuang_Base;
class CZaoXingGouJian;
class GuJin_Base;

// The stirrup shapes a group can hold.
enum NodeStirrupKind : std::uint8_t { kNodeHoop = 1, kNodeTie = 2, kNodeOtherStirrup = 3 };

class CZaoXing_GuJin final : public sys::ZrRebar {
public:
    static const sys::ClassDescriptor ClassDesc;

    // Hooks 3 and 3 without an owner, 0 and 0 with one.
    CZaoXing_GuJin() = default;
    explicit CZaoXing_GuJin(std::uint64_t owner) : sys::ZrRebar(owner), startHook(0), endHook(0) {}

    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override;
    // "err" for a target of another class.
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // "err" above version 3; a record that does not read leaves the bar as it was.
    void Read(sys::ReadStream* stream) override;
    // Red in colour mode 2, else green: the copies of every group through its frame; nothing
    // when the owner node is not in the host's database.
    void WorldDraw(sys::WorldDraw* draw, int colourMode) override;

    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    // The copies of all groups over the multiplier: the copies per size of a graded hoop
    // (its fourth leg entry), else 1.
    int GetCount(std::uint16_t* multiplier, int) const override;
    void AppendDescription(std::wstring* text) const override;
    // A hoop by its two sides (a graded set's varying side as a range), other shapes as the
    // drawn path with its legs or as the fitted stirrup; nothing without a group.
    void DescribeShape(Perform* visitor, int width, int height) const override;
    // Column 4: a valid bar type replaces it; column 5: the label, trimmed; column 6: the
    // total count, taken from the groups in order (a surplus goes to the last group);
    // column 1: a leg's length, or "from~to" for a leg of a free shape.
    bool ApplyListEdit(int code, const wchar_t* text) override;

    // Whether the other bar's first group has the same shape (a hoop also turned by a
    // quarter, a free shape also rotated along its vertices, reversed or mirrored).
    bool SameShape(const CZaoXing_GuJin* other) const;
    void AppendGroups(const CZaoXing_GuJin& other);
    // The label becomes the notation's text from its "@" on (kept when there is none).
    void SetSpacingLabel(const sys::RebarAltDenseSpacingSpec& notation);
    // Kind and legs of the section stirrup against the outline (its derived edges): the drawn
    // segment lengths of a drawn path (a hoop keeps two sides), else the tie length, the two
    // hoop sides or one leg per segment with the two covers, or the wrapped-bar list.
    void SetLegsFromSectionStirrup(const BianKuang_Base& outline, const GuJin_Base& stirrup, int cover1,
                                   int cover2);
    // The frame of the group, computed by the node.
    static void GroupFrame(const CZaoXingGouJian& node, const NodeStirrupGroup& group, sys::Matrix44& out);

    // Column 1 of the list at a row of the legs.
    bool ApplyLegEdit(int row, const wchar_t* text);

    std::wstring label;
    std::uint8_t kind = kNodeOtherStirrup;
    sys::GradeDiameter barType;
    std::int8_t startHook = 3;
    std::int8_t endHook = 3;
    std::vector<std::int32_t> legs;
    std::vector<NodeStirrupGroup> groups;
};

// The same order as the generators sort their stirrups by: the first leg, then the second.
bool CompareStirrupLegs(const CZaoXing_GuJin& a, const CZaoXing_GuJin& b);

} // namespace pellimor
