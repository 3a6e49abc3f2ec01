/*
 * Holds a node's stirrup as a database entity: its steel, hooks and leg lengths, and groups that
 * each give a path, a placement, a count and a spacing. Paths stay in the coordinates of their
 * group; drawing looks up the owning node by ownerId_ and takes each group's frame from it. Legs
 * are the lengths shown in the list, kept apart from the drawn path, and kind decides how they are
 * read, so the two must be set together, as SetLegsFromSectionStirrup does. Equal stirrups can be
 * merged by SameShape followed by AppendGroups, which itself checks nothing.
 */
#include "plugins/pellimor/node/czao_xing_gu_jin.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <new>
#include <string>
#include <string_view>

#include "plugins/pellimor/caps/cap_bar_list_edit.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/typed_refusal.h"
#include "plugins/pellimor/detail/bian_kuang_base.h"
#include "plugins/pellimor/detail/gu_jin_base.h"
#include "plugins/pellimor/geometry/bar_shape_sketches.h"
#include "plugins/pellimor/geometry/section_polygon_queries.h"
#include "plugins/pellimor/geometry/stirrup_paths.h"
#include "plugins/pellimor/geometry/stirrup_turn_shape.h"
#include "plugins/pellimor/node/czao_xing_gou_jian.h"
#include "plugins/pellimor/node/node_frames.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/plugin/rebar_alt_dense_spacing_spec.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace pellimor {
namespace {

bool SameVertices(const std::vector<sys::PolyVertex>& a, const std::vector<sys::PolyVertex>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!a[i].Equals(b[i])) return false;
    return true;
}

// Whole numbers must match exactly, while direction and position have a tolerance on the squared
// distance. Positions 0.6 apart in both x and y give 0.72 and are equal; 0.8 apart give 1.28 and
// differ.
bool SameGroup(const NodeStirrupGroup& a, const NodeStirrupGroup& b) {
    return SameVertices(a.path, b.path) && a.placement == b.placement && a.spacing == b.spacing &&
           a.count == b.count && a.startOffset == b.startOffset && a.drawnPath == b.drawnPath &&
           a.direction.Subtract(b.direction).LengthSquared() < 0.001 &&
           a.position.Subtract(b.position).LengthSquared() < 1;
}

// Distances stay squared to spare the root, so a relative tolerance on them is about twice the one
// on the length.
double Squared(const std::vector<sys::PolyVertex>& v, std::size_t i, std::size_t j) {
    return v[i].point.Subtract(v[j].point).LengthSquared();
}

// A hook code one step nearer to 0.
int HookValue(int code) {
    // The sign is kept, which DescribeShape turns round for a clockwise path: 3 becomes 2, -3
    // becomes -2, and both 1 and -1 become 0.
    return code > 0 ? code - 1 : code < 0 ? code + 1 : 0;
}

// A side's length, or a range from it to the last length packed in the high 32 bits.
std::uint64_t SideLength(std::int32_t base, std::int32_t last = 0) {
    // Goes through the unsigned 32-bit type first, or a negative length would spread its sign into
    // the high half, where the range's end belongs.
    std::uint64_t packed = static_cast<std::uint32_t>(base);
    if (last != 0) packed |= static_cast<std::uint64_t>(static_cast<std::uint32_t>(last)) << 32;
    return packed;
}

// The edited row: the low byte, plus the third byte less one when that is set.
int EditRow(int code) {
    // Code 0x30105 has low byte 5 and third byte 3, which gives row 7; a third byte of 0 or 1
    // leaves row 5.
    const int page = (code >> 16) & 0xFF;
    return (code & 0xFF) + (page != 0 ? page - 1 : 0);
}

// A leg typed into the list: the whole number at the start of the text, 0 when there is none; a
// graded hoop's range end keeps its sign, which names the side it varies.
std::int32_t TypedLeg(std::wstring_view text) {
    // A view into the middle of a text need not end in a zero, so it is copied to a string before
    // its c_str is read.
    return sys::ReadTypedLeadingInt32(std::wstring(text).c_str());
}

} // namespace

const sys::ClassDescriptor CZaoXing_GuJin::ClassDesc{"CZaoXing_GuJin", &sys::ZrRebar::ClassDesc,
                                                     &CZaoXing_GuJin::Create};

sys::HandledObject* CZaoXing_GuJin::Create() {
    // Gives null instead of throwing when memory runs out.
    return new (std::nothrow) CZaoXing_GuJin();
}

const sys::ClassDescriptor* CZaoXing_GuJin::GetClassDesc() const {
    return &ClassDesc;
}

sys::HandledObject* CZaoXing_GuJin::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, [this](CZaoXing_GuJin& b) {
        // The copy names the same owner, so it is drawn in the frames of the same node.
        b.ownerId_ = ownerId_;
        b.label = label;
        b.kind = kind;
        b.barType = barType;
        b.startHook = startHook;
        b.endHook = endHook;
        b.legs = legs;
        b.groups = groups;
    });
}

bool CZaoXing_GuJin::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const CZaoXing_GuJin& o) {
        if (ownerId_ != o.ownerId_ || barType.grade != o.barType.grade ||
            barType.diameter != o.barType.diameter || label != o.label || kind != o.kind ||
            startHook != o.startHook || endHook != o.endHook || legs != o.legs ||
            groups.size() != o.groups.size())
            return false;
        // Groups are compared place by place, so the same groups in another order make the
        // stirrups unequal.
        for (std::size_t i = 0; i < groups.size(); ++i)
            if (!SameGroup(groups[i], o.groups[i])) return false;
        return true;
    });
}

void CZaoXing_GuJin::Write(sys::WriteStream* stream) const {
    NodeStirrupRecord record;
    record.ownerId = ownerId_;
    record.label = label;
    record.kind = kind;
    record.grade = barType.grade;
    record.diameter = barType.diameter;
    // Hook codes are stored as unsigned bytes and come back through int8_t in Read: -1 is written
    // as 255 and read as -1. The legs do the same with 32 bits.
    record.startHook = static_cast<std::uint8_t>(startHook);
    record.endHook = static_cast<std::uint8_t>(endHook);
    for (const std::int32_t leg : legs) record.legs.push_back(static_cast<std::uint32_t>(leg));
    record.groups = groups;
    record.Write(*stream);
}

void CZaoXing_GuJin::Read(sys::ReadStream* stream) {
    // Everything is read into a local record first, so a throw while reading leaves this stirrup
    // unchanged.
    NodeStirrupRecord record;
    record.Read(*stream);
    ownerId_ = record.ownerId;
    label = std::move(record.label);
    kind = record.kind;
    barType.grade = record.grade;
    barType.diameter = record.diameter;
    startHook = static_cast<std::int8_t>(record.startHook);
    endHook = static_cast<std::int8_t>(record.endHook);
    legs.clear();
    for (const std::uint32_t leg : record.legs) legs.push_back(static_cast<std::int32_t>(leg));
    groups = std::move(record.groups);
}

// The placement chooses the frame: 0 and above is the index of a path piece, -1 a free point with
// a direction, -2 the first piece's frame with the group's position.y, and another negative value
// no transform at all.
void CZaoXing_GuJin::GroupFrame(const CZaoXingGouJian& node, const NodeStirrupGroup& group, sys::Matrix44& out) {
    if (group.placement >= 0)
        SegmentFrame(node, out, group.placement);
    else if (group.placement == -1)
        FrameAtPoint(node, out, group.direction, group.position);
    else if (group.placement == -2) {
        out = sys::Matrix44();
        FirstSegmentFrame(node, out, group.position.y);
    } else
        out = sys::Matrix44();
}

void CZaoXing_GuJin::WorldDraw(sys::WorldDraw* draw, int colourMode) {
    if (draw == nullptr) return;
    const sys::HandledObject* owner = ReadObject(nullptr, ownerId_);
    // The class has to be checked before the cast below, since an id by itself does not tell what
    // object it names. A stirrup without its node draws nothing.
    if (owner == nullptr || !owner->IsKindOf(&CZaoXingGouJian::ClassDesc)) return;
    const auto& node = *static_cast<const CZaoXingGouJian*>(owner);
    if (colourMode == 2)
        draw->SetColor(255, 0, 0);
    else
        draw->SetColor(0, 255, 0);
    // The pushes nest, one for the stirrup, one for each group and one for each copy. Each has its
    // own pop, so neither a group's frame nor a copy's shift carries over to the next.
    draw->PushMatrix();
    for (const NodeStirrupGroup& group : groups) {
        draw->PushMatrix();
        sys::Matrix44 frame;
        GroupFrame(node, group, frame);
        draw->MultMatrix(frame);
        // A flat list of x, y and bulge per vertex, the form DrawBandOutline takes; DrawBulgeTube
        // reads the vertices themselves.
        std::vector<float> triples;
        for (const sys::PolyVertex& v : group.path) {
            triples.push_back(static_cast<float>(v.point.x));
            triples.push_back(static_cast<float>(v.point.y));
            triples.push_back(v.bulge);
        }
        const int count = static_cast<int>(group.path.size());
        for (std::int32_t c = 0; c < group.count; ++c) {
            draw->PushMatrix();
            // Copies are spread along the frame's z axis: a start offset of 50 and a spacing of
            // 200 put them at 50, 250 and 450. The product is formed in double, where a large
            // spacing times a large count cannot overflow.
            draw->Translate(0, 0, static_cast<double>(group.startOffset) + static_cast<double>(group.spacing) * c);
            // The tube takes the hook codes brought one step nearer to 0, the band outline takes
            // them as stored.
            if (group.drawnPath)
                draw->DrawBulgeTube(group.path.data(), count, 4.0, 6.0, HookValue(startHook), HookValue(endHook), 10,
                                    false);
            else
                draw->DrawBandOutline(triples.data(), count, startHook, endHook, 8.0f, 12.0f);
            draw->PopMatrix();
        }
        draw->PopMatrix();
    }
    draw->PopMatrix();
}

sys::GradeDiameter* CZaoXing_GuJin::GetGradeDiameter(sys::GradeDiameter* out) const {
    if (out != nullptr) *out = barType;
    return out;
}

// Gives the number of copies per size. A hoop with legs 200, 300, 400, 2 and groups of 6 and 4
// returns 5 with a multiplier of 2. The divisor stays between 1 and 65535, so it can neither be
// zero nor wrap in the 16-bit multiplier.
int CZaoXing_GuJin::GetCount(std::uint16_t* multiplier, int) const {
    int per = 1;
    // A graded set's copies per size; none (or a damaged 0) counts every copy.
    if (kind == kNodeHoop && legs.size() == 4 && legs[3] > 0 && legs[3] <= 0xFFFF) per = legs[3];
    if (multiplier != nullptr) *multiplier = static_cast<std::uint16_t>(per);
    long long total = 0;
    for (const NodeStirrupGroup& group : groups) total += group.count;
    return static_cast<int>(total / per);
}

void CZaoXing_GuJin::AppendDescription(std::wstring* text) const {
    if (text != nullptr) *text += label;
}

void CZaoXing_GuJin::DescribeShape(Perform* visitor, int, int height) const {
    if (visitor == nullptr || groups.empty()) return;
    // The first group's path stands for the others, which is why only stirrups of the same shape
    // should be joined by AppendGroups.
    const NodeStirrupGroup& first = groups.front();
    int h1 = HookValue(startHook), h2 = HookValue(endHook);
    switch (kind) {
    case kNodeHoop: {
        if (legs.size() < 2) return;
        // The hook signs depend on the direction in which the path is walked, so they are turned
        // round for a clockwise hoop and both directions describe alike.
        if (!IsCounterClockwise(first.path)) {
            h1 = -h1;
            h2 = -h2;
        }
        std::uint64_t firstSide = SideLength(legs[0]), secondSide = SideLength(legs[1]);
        // Four legs mean a graded hoop, where the sign of the third tells which side varies. Legs
        // 200, 300, 400, 2 give a first side from 200 to 400; with -500 as the third, the second
        // side runs from 300 to 500. INT32_MIN has no positive counterpart and is taken as no
        // range.
        if (legs.size() == 4) {
            if (legs[2] > 0)
                firstSide = SideLength(legs[0], legs[2]);
            else
                secondSide = SideLength(legs[1], legs[2] == INT32_MIN ? 0 : std::abs(legs[2]));
        }
        visitor->Stirrup(secondSide, firstSide, h1, h2, sys::ZrRebarBase::Perform::kStirrupRatio);
        return;
    }
    case kNodeTie:
    case kNodeOtherStirrup: {
        const std::vector<int> lengths(legs.begin(), legs.end());
        if (first.drawnPath)
            DescribeBarSketch(first.path, lengths, *visitor, startHook, endHook, height);
        else
            DescribeStirrupSketch(first.path, lengths, *visitor, startHook, endHook);
        return;
    }
    default:
        return;
    }
}

bool CZaoXing_GuJin::ApplyListEdit(int code, const wchar_t* text) {
    // Edits that grades and labels share with cap bars are tried first. Of the rest, the second
    // byte of the code decides: 1 edits a leg, 6 the count.
    if (ApplyCapBarListEdit(code, text, barType, label)) return true;
    if ((code & 0xFF00) == 0x100 && text != nullptr) return ApplyLegEdit(EditRow(code), text);
    if ((code & 0xFF00) != 0x600 || text == nullptr || groups.empty()) return false;
    // The whole number at the start of the text; 0 (none) changes nothing. A negative count
    // would leave groups of fewer than no stirrups, and the drawing draws one copy per stirrup:
    // a count past what a door stirrup and the count notation hold would stall the view for
    // minutes. Both refused, aloud.
    constexpr std::int32_t kMostCount = 65535;
    const std::int32_t n = sys::ReadTypedLeadingInt32(text);
    if (n == 0) return false;
    if (n < 0 || n > kMostCount) {
        SayTypedOutOfRange(L"根数", std::to_wstring(n).c_str(), L"1～65535");
        return false;
    }
    const long wanted = n;
    long reached = 0;
    bool placed = false;
    // The wanted total is filled from the front. Groups of 5, 5 and 5 set to 7 become 5, 2 and 0;
    // emptied groups stay in the list.
    for (NodeStirrupGroup& group : groups) {
        if (placed) {
            group.count = 0;
            continue;
        }
        if (reached + group.count >= wanted) {
            group.count = static_cast<std::int32_t>(wanted - reached);
            placed = true;
            continue;
        }
        reached += group.count;
    }
    // Reached when the groups together hold too few: 5, 5 and 5 set to 20 gives the last group the
    // missing 5, making it 10.
    if (!placed) groups.back().count += static_cast<std::int32_t>(wanted - reached);
    return true;
}

bool CZaoXing_GuJin::ApplyLegEdit(int row, const wchar_t* text) {
    if (row < 0) return false;
    // The text must not be null, which ApplyListEdit checks before calling.
    const std::wstring_view typed(text);
    const std::size_t tilde = typed.find(L'~');
    const auto r = static_cast<std::size_t>(row);
    if (tilde == std::wstring_view::npos) {
        // A tie has its one leg on any row; of the other shapes a row past the legs names none.
        const bool hasLeg = kind == kNodeTie ? !legs.empty()
                                             : (kind == kNodeHoop || kind == kNodeOtherStirrup) && r < legs.size();
        if (!hasLeg) return false;
        const std::int32_t v = TypedLeg(typed);
        // A leg of 0 changes nothing.
        if (v == 0) return false;
        // A tie's length goes to leg 0 whichever row was edited.
        legs[kind == kNodeTie ? 0 : r] = v;
        return true;
    }
    if (kind != kNodeOtherStirrup) return false;
    const std::int32_t a = TypedLeg(typed.substr(0, tilde));
    const std::int32_t b = TypedLeg(typed.substr(tilde + 1));
    // One length per piece is widened to two halves, starts before ends, the first time a range is
    // typed. On a path of four vertices with legs 100, 200, 300, typing 200~260 in row 1 gives
    // 100, 200, 300, 0, 260, 0.
    if (!groups.empty() && !groups.front().path.empty() && legs.size() + 1 == groups.front().path.size())
        legs.resize(legs.size() * 2, 0);
    const std::size_t half = legs.size() / 2;
    // The row must fall in the first half, because its range end is written half a list further
    // on.
    if (r + half >= legs.size()) return false;
    legs[r] = a;
    legs[r + half] = b;
    return true;
}

// Tells whether two stirrups can share one list entry. Owner, counts and positions play no part,
// and of the legs only their number is compared: the shape is judged by the first group's path on
// each side, so a stirrup without groups equals none.
bool CZaoXing_GuJin::SameShape(const CZaoXing_GuJin* other) const {
    return sys::EqualAs(this, other, [this](const CZaoXing_GuJin& o) -> bool {
        if (barType.grade != o.barType.grade || barType.diameter != o.barType.diameter || startHook != o.startHook ||
            endHook != o.endHook || kind != o.kind || legs.size() != o.legs.size() || label != o.label)
            return false;
        if (groups.empty() || o.groups.empty()) return false;
        const auto& q = groups.front().path;
        const auto& p = o.groups.front().path;
        if (q.size() != p.size()) return false;
        switch (kind) {
        case kNodeTie: {
            if (q.size() < 2) return false;
            const double a = Squared(q, 0, 1), c = Squared(p, 0, 1);
            // One percent on the squares is about half a percent of length: 1000 against 1004
            // passes, 1000 against 1006 does not.
            return std::fabs(a - c) < 0.01 * c && std::fabs(q[0].bulge - p[0].bulge) < 0.001;
        }
        case kNodeHoop: {
            if (q.size() < 3) return false;
            // Two adjoining sides describe the hoop and are tried in both orders, so 200 by 300
            // matches 300 by 200 when the paths start on different sides.
            const double a = Squared(q, 0, 1), b = Squared(q, 1, 2);
            const double c = Squared(p, 0, 1), d = Squared(p, 1, 2);
            return (std::fabs(a - c) < 0.001 * a && std::fabs(b - d) < 0.001 * d) ||
                   (std::fabs(a - d) < 0.001 * d && std::fabs(b - c) < 0.001 * c);
        }
        case kNodeOtherStirrup:
            return SameTurnShape(q, p);
        default:
            return false;
        }
    });
}

void CZaoXing_GuJin::AppendGroups(const CZaoXing_GuJin& other) {
    // This stirrup's legs and label stay and stand for the added groups too. The other must be a
    // different object, since a vector may not insert a range of its own elements.
    groups.insert(groups.end(), other.groups.begin(), other.groups.end());
}

void CZaoXing_GuJin::SetSpacingLabel(const sys::RebarAltDenseSpacingSpec& notation) {
    wchar_t text[sys::RebarAltDenseSpacingSpec::kFormatCapacity] = {};
    notation.Format(text, true);
    const std::wstring formatted(text);
    const std::size_t at = formatted.find(L'@');
    // Keeps the spacing part only: a text of C8@200 leaves @200. A notation written without an @
    // leaves the label as it was.
    if (at != std::wstring::npos) label = formatted.substr(at);
}

void CZaoXing_GuJin::SetLegsFromSectionStirrup(const BianKuang_Base& outline, const GuJin_Base& stirrup, int cover1,
                                               int cover2) {
    const std::vector<sys::PolyVertex>& path = stirrup.Path();
    // Set before the legs, as the branches below choose by it what to measure.
    kind = static_cast<std::uint8_t>(ClassifyStirrupPath(path));
    legs.clear();
    // Here the legs are the path's own side lengths, rounded to the nearest whole number by adding
    // 0.5 before the cast, so 199.6 becomes 200; the covers are not used.
    if (stirrup.Kind() == 1) {
        for (std::size_t i = 0; i + 1 < path.size(); ++i)
            legs.push_back(static_cast<std::int32_t>(path[i].point.Subtract(path[i + 1].point).Length() + 0.5));
        // A closed rectangle of five vertices yields four sides, of which the last two repeat the
        // first two, so two are left.
        if (kind == kNodeHoop && legs.size() >= 2) legs.resize(legs.size() - 2);
        return;
    }
    if (!stirrup.WrappedBars().empty()) {
        // A list of wrapped bars takes the place of measured lengths and is copied as it stands.
        legs = stirrup.WrappedBars();
        return;
    }
    const std::vector<sys::PolyVertex> vertices = outline.GetPolyVertices();
    const SideCovers first{cover1, cover1, cover1, cover1};
    const SideCovers second{cover2, cover2, cover2, cover2};
    // A node's stirrups are all sized as outer stirrups, with no inner allowance.
    const auto leg = [&](std::size_t i) {
        return StirrupLegLength(true, vertices, outline.Edges(), path[i], path[i + 1], first, false);
    };
    // Only a tie uses the second cover; hoops and other shapes are measured with the first on all
    // sides. A path too short for its kind leaves the legs empty, and a hoop without two legs is
    // then not described.
    if (kind == kNodeTie) {
        if (path.size() >= 2) legs = {TieLength(vertices, outline.Edges(), path[0], path[1], first, second)};
    } else if (kind == kNodeHoop) {
        if (path.size() >= 3) legs = {leg(0), leg(1)};
    } else {
        for (std::size_t i = 0; i + 1 < path.size(); ++i) legs.push_back(leg(i));
    }
}

// Orders by the first leg, then by the second, with a missing leg counted as 0: legs of 200 alone
// come before 200 and 300. Equal pairs give false both ways, as a sort requires.
bool CompareStirrupLegs(const CZaoXing_GuJin& a, const CZaoXing_GuJin& b) {
    const std::int32_t a0 = a.legs.empty() ? 0 : a.legs[0], b0 = b.legs.empty() ? 0 : b.legs[0];
    if (a0 != b0) return a0 < b0;
    const std::int32_t a1 = a.legs.size() < 2 ? 0 : a.legs[1], b1 = b.legs.size() < 2 ? 0 : b.legs[1];
    return a1 < b1;
}

} // namespace pellimor
