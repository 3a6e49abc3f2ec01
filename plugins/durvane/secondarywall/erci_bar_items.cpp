/*
 * Saves, loads and compares the two bar items a wall keeps in its record, and answers the rebar
 * list's questions about their owner, grade and category. Write and Read mirror each other field
 * by field behind a leading version byte, so a change to one needs the same change in the other,
 * and a new field needs a higher version. Both Read methods finish reading before they touch the
 * item, so a throw midway leaves it as it was. The owner pointer is neither written nor compared;
 * without an owner the id is 0 and the category carries no wall name.
 */
#include "plugins/durvane/secondarywall/erci_bar_items.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "plugins/durvane/common/record_reads.h"
#include "plugins/durvane/secondarywall/erci_cggqiang_gj.h"
#include "plugins/durvane/wall/wall_records.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace durvane {

namespace {

// The count is one byte: legs past the 255th are not stored, rather than the count wrapping
// and the record no longer reading back.
void WriteBends(sys::WriteStream& s, const std::vector<ErCiBend>& bends) {
    const std::size_t n = std::min<std::size_t>(bends.size(), 255);
    s.WriteByte(static_cast<int>(n));
    for (std::size_t i = 0; i < n; ++i) {
        // Length goes before angle, the reverse of the order in ErCiBend, and ReadBends relies on
        // it.
        s.WriteVarInt(bends[i].length);
        s.WriteVarInt(bends[i].angle);
    }
}

std::vector<ErCiBend> ReadBends(sys::ReadStream& s) {
    const int n = s.ReadByte();
    std::vector<ErCiBend> bends;
    for (int i = 0; i < n; ++i) {
        ErCiBend bend;
        bend.length = s.ReadVarInt();
        bend.angle = s.ReadVarInt();
        bends.push_back(bend);
    }
    return bends;
}

// A null owner gives the bare prefix, so a detached item can still be asked for its category.
std::wstring OwnerCategory(const ErCiCGGQiangGj* owner) {
    return L"&01C" + (owner != nullptr ? owner->name : std::wstring());
}

} // namespace

ErCiXYJ::ErCiXYJ() {
    spacing.AssignText(L"C8@200");
}

std::uint64_t ErCiXYJ::OwnerId() const {
    return owner != nullptr ? owner->Handle() : 0;
}

sys::GradeDiameter* ErCiXYJ::GetGradeDiameter(sys::GradeDiameter* out) const {
    if (out != nullptr) *out = spacing.Spec();
    return out;
}

void ErCiXYJ::CategoryText(std::wstring* text) const {
    if (text != nullptr) *text = OwnerCategory(owner);
}

void ErCiXYJ::Write(sys::WriteStream& s) const {
    s.WriteByte(kVersion);
    s.WriteVarInt(count);
    sys::WriteSpacingSpec(s, spacing);
    // Only the angle is kept, so the vector's length is lost and Read always yields a unit vector:
    // (0, 1) is written as about 1.5708 and comes back through cosine and sine.
    s.WriteFloat(static_cast<float>(std::atan2(direction.y, direction.x)));
    s.WriteVarInt(alongStart);
    s.WriteVarInt(alongEnd);
    s.WriteVarInt(acrossStart);
    s.WriteVarInt(acrossEnd);
    s.WriteFloat(rowFraction);
    s.WriteFloat(labelFraction);
    s.WriteByte(startHook);
    s.WriteByte(endHook);
    WriteBends(s, startBends);
    WriteBends(s, endBends);
    s.WriteWStringN(pattern.c_str(), static_cast<int>(pattern.size()));
    s.WriteByte(layers);
    s.WriteByte(anchorModes);
}

void ErCiXYJ::Read(sys::ReadStream& s) {
    const int version = s.ReadByte();
    if (version > kVersion) throw "err";
    // Starting from a copy keeps the owner, which the stream does not hold, and gives fields
    // absent from older versions the value the item already had.
    ErCiXYJ r = *this;
    r.count = s.ReadVarInt();
    r.spacing = sys::ReadSpacingSpec(s);
    const double angle = s.ReadFloat();
    r.direction = sys::Point2d(std::cos(angle), std::sin(angle));
    r.alongStart = s.ReadVarInt();
    r.alongEnd = s.ReadVarInt();
    r.acrossStart = s.ReadVarInt();
    r.acrossEnd = s.ReadVarInt();
    r.rowFraction = s.ReadFloat();
    r.labelFraction = s.ReadFloat();
    r.startHook = static_cast<std::uint8_t>(s.ReadByte());
    r.endHook = static_cast<std::uint8_t>(s.ReadByte());
    r.startBends = ReadBends(s);
    r.endBends = ReadBends(s);
    r.pattern = ReadText(s);
    r.layers = static_cast<std::uint8_t>(s.ReadByte());
    // Records of version 0 or 1 end after the layers; reading another byte there would eat into
    // whatever follows. A newly built item keeps its default of 3 in that case.
    if (version >= 2) r.anchorModes = static_cast<std::uint8_t>(s.ReadByte());
    *this = std::move(r);
}

bool ErCiXYJ::SameAs(const ErCiXYJ& o) const {
    return count == o.count && spacing.diameterByte == o.spacing.diameterByte && spacing.word == o.spacing.word &&
           direction == o.direction && alongStart == o.alongStart && alongEnd == o.alongEnd &&
           acrossStart == o.acrossStart && acrossEnd == o.acrossEnd && rowFraction == o.rowFraction &&
           labelFraction == o.labelFraction && startHook == o.startHook && endHook == o.endHook &&
           startBends == o.startBends && endBends == o.endBends && pattern == o.pattern && layers == o.layers &&
           anchorModes == o.anchorModes;
}

std::uint64_t ErCiLaGou::OwnerId() const {
    return owner != nullptr ? owner->Handle() : 0;
}

sys::GradeDiameter* ErCiLaGou::GetGradeDiameter(sys::GradeDiameter* out) const {
    if (out != nullptr) *out = tie.bar;
    return out;
}

// Replaces the caller's text with the stored notation; nothing is appended in spite of the name.
void ErCiLaGou::AppendDescription(std::wstring* out) const {
    if (out != nullptr) *out = text;
}

void ErCiLaGou::CategoryText(std::wstring* out) const {
    if (out != nullptr) *out = OwnerCategory(owner);
}

void ErCiLaGou::Write(sys::WriteStream& s) const {
    s.WriteByte(kVersion);
    sys::WriteTieSpec(s, tie);
    s.WriteWStringN(text.c_str(), static_cast<int>(text.size()));
}

void ErCiLaGou::Read(sys::ReadStream& s) {
    if (s.ReadByte() > kVersion) throw "err";
    // Both parts are read into locals first, and the item is assigned only once the text has been
    // read too.
    const sys::RebarTieSpec read = sys::ReadTieSpec(s);
    std::wstring readText = ReadText(s);
    tie = read;
    text = std::move(readText);
}

bool ErCiLaGou::SameAs(const ErCiLaGou& o) const {
    return tie.bar.grade == o.tie.bar.grade && tie.bar.diameter == o.tie.bar.diameter &&
           tie.spacingAcross == o.tie.spacingAcross && tie.spacingAlong == o.tie.spacingAlong &&
           tie.pattern == o.tie.pattern && text == o.text;
}

} // namespace durvane
