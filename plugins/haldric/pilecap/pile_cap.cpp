/*
 * Holds the state and behaviour that the pile caps share, while derived caps supply the outline,
 * the placement and the height. Levels are computed from the floor on demand, so only the offset
 * from the floor's top is kept. The stream helpers handle separate runs that a derived cap calls
 * in its own stream order, with each reader mirroring its writer. Property rows and their edits
 * use the same row names and text helpers, which is why the two must be changed together.
 */
#include "plugins/haldric/pilecap/pile_cap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <limits>

#include "plugins/haldric/common/bottom_cover.h"
#include "plugins/haldric/common/floor_levels.h"
#include "plugins/haldric/common/host_access.h"
#include "plugins/haldric/common/pile_display.h"
#include "plugins/haldric/pilecap/cap_property_rows.h"
#include "plugins/haldric/pilecap/cap_queries.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/plugin/property_categories.h"
#include "tolvek/sys/plugin/property_text_row.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/sys/prompt/typed_leading_number.h"
#include "tolvek/sys/prompt/typed_number_refusal.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace haldric {

PileCap::PileCap() {
    SetColor(NewPileCapColor());
}

// With a storey height of 3000, a floor bottom at 6000 and an offset of -500, this gives 8500,
// while FloorTop gives 2500.
int PileCap::TopElevation() const {
    return FloorStoreyHeight(BlockId()) + FloorBottomElevation(BlockId()) + topOffset;
}

int PileCap::FloorTop() const {
    return FloorStoreyHeight(BlockId()) + topOffset;
}

int PileCap::ConcreteGrade() const {
    return FloorFoundationGrade(BlockId());
}

void PileCap::GetLabel(std::wstring* out) const {
    if (out != nullptr) *out = number;
}

// The result tells whether the state changed: locking a locked cap returns false.
bool PileCap::SetLocked(bool flag) {
    if ((locked != 0) == flag) return false;
    locked = flag ? 1 : 0;
    return true;
}

// The lock hatch is not copied, since it is drawing state that a cap builds for itself. A new
// stored field has to be added here, in the comparison and in the stream runs.
void PileCap::CopyCapState(const PileCap& o) {
    topOffset = o.topOffset;
    bottomCover = o.bottomCover;
    raftBottomCut = o.raftBottomCut;
    raftTopCut = o.raftTopCut;
    number = o.number;
    locked = o.locked;
    layer_ = o.layer_;
    SetColor(o.GetColor());
}

// Layer and colour are left out, so caps that differ only in those count as the same.
bool PileCap::SameCapState(const PileCap& o) const {
    return topOffset == o.topOffset && bottomCover == o.bottomCover && raftBottomCut == o.raftBottomCut &&
           raftTopCut == o.raftTopCut && number == o.number && locked == o.locked;
}

void PileCap::WriteCuts(sys::WriteStream& s) const {
    s.WriteByte(raftBottomCut);
    s.WriteByte(raftTopCut);
}

// A field newer than the stream keeps its present value and consumes no byte; reading it anyway
// would put all later reads out of step. If from.topCut is 3, a version 2 stream leaves raftTopCut
// alone. Other nonzero bytes become 1.
void PileCap::ReadCuts(sys::ReadStream& s, std::uint8_t v, const StreamVersions& from) {
    if (v >= from.bottomCut) raftBottomCut = s.ReadByte() != 0 ? 1 : 0;
    if (v >= from.topCut) raftTopCut = s.ReadByte() != 0 ? 1 : 0;
}

void PileCap::WriteNumberCoverLock(sys::WriteStream& s) const {
    s.WriteWStringN(number.c_str(), static_cast<int>(number.size()));
    s.WriteVarUInt(bottomCover);
    s.WriteByte(locked);
}

// The number and the cover are read for any version; only the lock depends on it. The order must
// match WriteNumberCoverLock.
void PileCap::ReadNumberCoverLock(sys::ReadStream& s, std::uint8_t v, const StreamVersions& from) {
    s.ReadWString(number);
    bottomCover = s.ReadVarUInt();
    if (v >= from.lock) locked = s.ReadByte() != 0 ? 1 : 0;
}

void PileCap::WriteLayerColor(sys::WriteStream& s) const {
    s.WriteByte(static_cast<std::uint8_t>(layer_));
    s.WriteUInt32(GetColor().Value());
}

// Layer and colour have separate first versions, so a stream may hold one without the other.
void PileCap::ReadLayerColor(sys::ReadStream& s, std::uint8_t v, const StreamVersions& from) {
    if (v >= from.layer) layer_ = s.ReadByte();
    if (v >= from.color) {
        sys::Color color = GetColor();
        color.Set(s.ReadUInt32());
        SetColor(color);
    }
}

// Gathers the derived cap's geometry and the levels into one shape for the shared query code. A
// key that code does not answer goes on to the base class.
bool PileCap::GetProperty(int key, void* out) const {
    CapShape shape;
    shape.outline = PlanOutline();
    shape.frameOutline = FrameOutline();
    shape.placement = FramePlacement();
    const int height = CapHeight();
    shape.top = TopElevation();
    shape.floorTop = FloorTop();
    shape.height = height;
    shape.floorId = BlockId();
    shape.raftBottomCut = raftBottomCut;
    shape.raftTopCut = raftTopCut;
    return AnswerCapQuery(key, out, shape) || sys::ZrRebarOwner::GetProperty(key, out);
}

int PileCap::CollectRebar(sys::HandledTableOnlyAdd* list, int, const sys::PartitionObj* partition) {
    return CollectRebarIn(list, partition);
}

// The bottom level is not stored: it is the top less the height, both as an offset and as an
// absolute level. With offset -200 and height 800 the bottom offset is -1000.
bool PileCap::AddCapRows(sys::EntityPropertyList* list, const wchar_t* kind, int height) const {
    sys::AddTextRow(list, sys::kMemberCategory, L"类型", kind);
    sys::AddTextRow(list, sys::kMemberCategory, L"编号", number);
    sys::AddTextRow(list, sys::kMemberCategory, L"顶标高(m)", CapElevationText(topOffset, TopElevation()),
                    kCapElevationHint);
    sys::AddTextRow(list, sys::kMemberCategory, L"底标高(m)",
                    CapElevationText(topOffset - height, TopElevation() - height), kCapElevationHint);
    sys::AddTextRow(list, sys::kMemberCategory, L"高度", std::to_wstring(height));
    if (IsFormworkEdition()) return false;
    sys::AddTextRow(list, sys::kMemberCategory, L"底保护层", BottomCoverText(bottomCover), kCapCoverHint);
    sys::AddTextRow(list, sys::kBarsCategory, L"筏板底筋", RaftCutText(raftBottomCut), nullptr,
                    kRaftCutChoices);
    sys::AddTextRow(list, sys::kBarsCategory, L"筏板面筋", RaftCutText(raftTopCut), nullptr, kRaftCutChoices);
    return true;
}

// An empty optional means the row is not one of these and the caller must deal with it; false
// means the edit was refused. height refers to the caller's value and is written only once a typed
// height has been accepted.
std::optional<bool> PileCap::EditCapRow(const std::wstring& n, sys::Variant* value, const wchar_t* kind,
                                        int& height) {
    const wchar_t* given = value->GetString();
    // Missing text counts as empty, so it clears the number, for instance; the elevation rows
    // refuse it instead.
    const std::wstring text = given != nullptr ? given : L"";
    if (n == L"类型") {
        AnswerText(value, kind);
    } else if (n == L"编号") {
        number = text;
    } else if (n == L"顶标高(m)" || n == L"底标高(m)") {
        if (given == nullptr) return false;
        // Both elevation rows edit the one stored topOffset; the bottom row differs from it by the
        // height.
        const int shift = n == L"顶标高(m)" ? 0 : height;
        const bool taken = EditCapElevation(n.c_str(), text, shift,
                                            FloorBottomElevation(BlockId()) + FloorStoreyHeight(BlockId()), topOffset);
        // The text is rebuilt before the outcome is looked at, so the row gets its formatted value
        // after a refusal too.
        AnswerText(value, CapElevationText(topOffset - shift, TopElevation() - shift));
        if (!taken) return false;
    } else if (n == L"高度") {
        // The number at the text's front, cut. A height of 0 or below would stand the cap on its
        // head (its concrete and formwork counted 0 or below), and the bottom's offset and level
        // a height below the top's are ints too: those are refused on the prompt line.
        const double typed = std::trunc(sys::ReadTypedDecimalAsConverted(text));
        // Limits the height so that neither the offset nor the level, less the height, falls below
        // the int range. A topOffset of -50 allows at most 2147483598. The sums are done in 64
        // bits because they can exceed an int themselves.
        const std::int64_t most =
            std::min<std::int64_t>(std::int64_t{topOffset} - INT32_MIN, std::int64_t{TopElevation()} - INT32_MIN);
        const ui::NumberField field{L"高度", 1.0, static_cast<double>(std::min<std::int64_t>(most, INT32_MAX)), 0, L"mm"};
        // The fraction is already cut: 850.7 is taken as 850, while 0.9 becomes 0 and is refused.
        // The negated form also refuses NaN. The old height is put back into the row.
        if (!(typed >= field.low && typed <= field.high)) {
            sys::ShowHostPrompt(sys::TypedNumberRefusal(field, text, typed).c_str());
            AnswerText(value, std::to_wstring(height));
            return false;
        }
        height = static_cast<int>(typed);
        AnswerText(value, std::to_wstring(height));
    } else if (n == L"筏板底筋" || n == L"筏板面筋") {
        const int cut = RaftCutFromText(text);
        // A negative result leaves the flag as it was, and the edit still returns true.
        if (cut >= 0) (n == L"筏板底筋" ? raftBottomCut : raftTopCut) = static_cast<std::uint8_t>(cut);
    } else if (n == L"底保护层") {
        bottomCover = TypedBottomCover(text);
        // Answers with the text of the stored cover, so the row shows what was taken from the
        // typing.
        AnswerText(value, BottomCoverText(bottomCover));
    } else {
        return std::nullopt;
    }
    return true;
}

} // namespace haldric
