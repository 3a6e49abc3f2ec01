/*
 * Stores and draws one stirrup row as an entity of its own, with counting, description and shape
 * answers passed straight to the row member. Read branches on the version byte into two layouts
 * with different field orders, then joins them again to parse the spec text and replace the row.
 * Write knows only the current layout, so a bar loaded from an old record is saved in the new
 * form.
 */
#include "plugins/gravik/bars/zgujin_steel.h"

#include <new>

#include "tolvek/sys/plugin/stored_spec_text.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace gravik {

const sys::ClassDescriptor ZGuJinSteel::ClassDesc{"ZGuJinSteel", &sys::ZrRebar::ClassDesc, &ZGuJinSteel::Create};

sys::HandledObject* ZGuJinSteel::Create() { return new (std::nothrow) ZGuJinSteel(); }

ZGuJinSteel::ZGuJinSteel() { row.description.clear(); }

sys::HandledObject* ZGuJinSteel::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, [this](ZGuJinSteel& o) {
        o.ownerId_ = ownerId_;
        o.row = row;
        // The clone belongs to no group object, so the pointer copied with the row is dropped.
        o.row.owner = nullptr;
    });
}

bool ZGuJinSteel::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(
        this, other, [this](const ZGuJinSteel& o) { return ownerId_ == o.ownerId_ && row.IsEqual(o.row); });
}

// The field order here must stay equal to the first branch of Read. A changed order or a new field
// needs a higher kVersion and a branch that still reads version 3.
void ZGuJinSteel::Write(sys::WriteStream* s) const {
    s->WriteByte(kVersion);
    s->WriteInt32(row.count);
    s->WriteWString(sys::StoredSpecText(row.spec).c_str());
    s->WritePoint2d(row.base);
    s->WriteDouble(row.elevation);
    s->WriteVector2d(row.direction);
    s->WriteInt32(row.height);
    s->WriteInt32(row.width);
    s->WriteInt32(row.shape3);
    s->WriteInt32(row.shape4);
    s->WriteInt32(row.reserved);
    s->WriteUInt64(GetColor().Value());
    s->WriteWString(row.description.c_str());
}

// Everything is read into a copy first: a record cut short leaves the row as it was.
void ZGuJinSteel::Read(sys::ReadStream* s) {
    const std::uint8_t version = s->ReadByte();
    // Thrown before anything is changed, so a bar loaded earlier keeps its row and colour.
    if (version > kVersion) throw L"Err";
    // The copy starts from the present row, not from defaults. The old layout sets no base,
    // elevation or direction, so these stay as they were; in a new bar they are the defaults.
    SlabStirrupSet read = row;
    std::wstring specText;
    std::uint64_t colour = 0;
    // Only version 3 itself takes this branch; 0, 1 and 2 all share the old layout below.
    if (version == kVersion) {
        read.count = s->ReadInt32();
        s->ReadWString(specText);
        read.base = s->ReadPoint2d();
        read.elevation = s->ReadDouble();
        read.direction = s->ReadVector2d();
        read.height = s->ReadInt32();
        read.width = s->ReadInt32();
        read.shape3 = s->ReadInt32();
        read.shape4 = s->ReadInt32();
        read.reserved = s->ReadInt32();
        colour = s->ReadUInt64();
        s->ReadWString(read.description);
    } else {
        // The old layout: a point, the spec, a vector and a list of ints that are not kept.
        (void)s->ReadPoint3d();
        s->ReadWString(specText);
        (void)s->ReadVector2d();
        const std::uint32_t dropped = s->ReadUInt32();
        // A count beyond the data ends in the stream's own "err" when the data runs out.
        for (std::uint32_t i = 0; i < dropped; ++i) (void)s->ReadInt32();
        // Old sizes take 64 bits, of which the low 32 are kept: 0x1000000AA becomes 0xAA, or 170.
        // All eight bytes must still be consumed to reach the next field.
        read.height = static_cast<std::int32_t>(static_cast<std::uint32_t>(s->ReadUInt64()));
        read.width = static_cast<std::int32_t>(static_cast<std::uint32_t>(s->ReadUInt64()));
        read.shape3 = s->ReadInt32();
        read.shape4 = s->ReadInt32();
        colour = s->ReadUInt64();
        s->ReadWString(read.description);
        read.count = s->ReadInt32();
        read.reserved = s->ReadInt32();
    }
    // Both layouts store the spec as text, so it is parsed once here.
    read.spec = sys::RebarSpacingSpec::FromText(specText.c_str());
    read.owner = nullptr;
    row = std::move(read);
    // Set last, since the colour lies outside the row and would not be protected by the local
    // copy.
    SetColor(sys::Color(static_cast<std::uint32_t>(colour)));
}

// Mode 2 draws in red; otherwise a bar without a colour of its own, stored as 0, is drawn cyan.
void ZGuJinSteel::WorldDraw(sys::WorldDraw* draw, int colorMode) {
    if (draw == nullptr) return;
    const sys::Color c = GetColor();
    if (colorMode == 2) draw->SetColor(255, 0, 0);
    else if (c.Red() == 0 && c.Green() == 0 && c.Blue() == 0) draw->SetColor(0, 255, 255);
    else draw->SetColor(c.Red(), c.Green(), c.Blue());
    row.DrawStirrupRow(draw);
}

sys::GradeDiameter* ZGuJinSteel::GetGradeDiameter(sys::GradeDiameter* out) const { return row.GetGradeDiameter(out); }

int ZGuJinSteel::GetCount(std::uint16_t* multiplier, int n) const { return row.GetCount(multiplier, n); }

void ZGuJinSteel::AppendDescription(std::wstring* text) const { row.AppendDescription(text); }

void ZGuJinSteel::DescribeShape(Perform* visitor, int a, int b) const { row.DescribeShape(visitor, a, b); }

} // namespace gravik
