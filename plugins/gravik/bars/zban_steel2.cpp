/*
 * Saves, loads, copies, compares and draws one run of slab bars, leaving the bar geometry to the
 * run member. Read accepts every layout up to the current version and fills a local run, which
 * replaces the member only after the last field has been read. Write emits the current layout
 * alone, so an older record is upgraded at the next save. The two must keep the same field order,
 * since nothing in the record marks where a field starts.
 */
#include "plugins/gravik/bars/zban_steel2.h"

#include <new>

#include "plugins/gravik/bars/bar_run_record.h"
#include "tolvek/sys/plugin/stored_spec_text.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace gravik {

const sys::ClassDescriptor ZBanSteel2::ClassDesc{"ZBanSteel2", &sys::ZrRebar::ClassDesc, &ZBanSteel2::Create};

// When memory runs out this gives null instead of throwing, so the result needs a check.
sys::HandledObject* ZBanSteel2::Create() { return new (std::nothrow) ZBanSteel2(); }

sys::HandledObject* ZBanSteel2::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, [this](ZBanSteel2& o) {
        o.ownerId_ = ownerId_;
        o.run = run;
        // The copied pointer would tie the clone to another object's group. The link to the owner
        // is carried by ownerId_ alone.
        o.run.owner = nullptr;
    });
}

bool ZBanSteel2::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other,
                        [this](const ZBanSteel2& o) { return ownerId_ == o.ownerId_ && run.IsEqual(o.run); });
}

void ZBanSteel2::Write(sys::WriteStream* s) const {
    if (run.p2.Subtract(run.p1).Length() < 1.0) {
        s->WriteByte(kEmptyBar);
        return;
    }
    s->WriteByte(kVersion);
    s->WriteByte(run.kind);
    s->WritePoint2d(run.p1);
    // The corners follow as offsets from P1 in the order P3, P2, P4. P1 must come first, because
    // the reader adds it back to each of them.
    WriteRunOffset(*s, run.p3 - run.p1);
    WriteRunOffset(*s, run.p2 - run.p1);
    WriteRunOffset(*s, run.p4 - run.p1);
    s->WriteDouble(run.level);
    s->WriteWString(sys::StoredSpecText(run.spec).c_str());
    s->WriteInt16(static_cast<std::int16_t>(run.startDistance));
    s->WriteInt32(run.count);
    s->WriteUInt64(ownerId_);
    s->WriteUInt64(GetColor().Value() & 0xFFFFFFu);
    WriteRunList(*s, run.startHook);
    WriteRunList(*s, run.endHook);
    s->WriteWString(run.description.c_str());
    s->WriteInt16(static_cast<std::int16_t>(run.selection));
    // The count has 16 bits. The loop below stops at the same limit, 65535, so the number stored
    // matches the pieces that follow.
    s->WriteUInt16(static_cast<std::uint16_t>(run.pieces.size() > 0xFFFF ? 0xFFFF : run.pieces.size()));
    for (std::size_t i = 0; i < run.pieces.size() && i < 0xFFFF; ++i) {
        const BarPiece& p = run.pieces[i];
        s->WriteInt32(p.joint);
        s->WriteInt32(p.lapLength);
        s->WriteInt32(p.length);
        s->WriteInt32(p.length2);
        s->WriteByte(p.marked ? 1 : 0);
    }
    s->WriteInt16(static_cast<std::int16_t>(run.lengthStep));
    s->WriteInt16(static_cast<std::int16_t>(run.lowerLevel));
}

// Read into a copy: a record cut short leaves the bar as it was.
void ZBanSteel2::Read(sys::ReadStream* s) {
    const std::uint8_t version = s->ReadByte();
    // This test has to precede the version check: the marker 10 is greater than 5 and would
    // otherwise be refused as a newer record.
    if (version == kEmptyBar) {
        run = SlabBarRun();
        ownerId_ = 0;
        run.UpdateGeometry();
        return;
    }
    if (version > kVersion) throw "err";
    SlabBarRun read;
    // Fields missing from an older version keep the defaults of a new SlabBarRun.
    if (version >= 4) read.kind = s->ReadByte();
    read.p1 = s->ReadPoint2d();
    read.p3 = ReadRunOffset(*s, read.p1);
    read.p2 = ReadRunOffset(*s, read.p1);
    read.p4 = ReadRunOffset(*s, read.p1);
    read.level = s->ReadDouble();
    std::wstring specText;
    s->ReadWString(specText);
    read.spec = sys::RebarSpacingSpec::FromText(specText.c_str());
    read.startDistance = static_cast<std::uint8_t>(s->ReadInt16() & 0xFF);
    // Keeping the low 16 bits makes the count 0 to 65535, never negative.
    read.count = static_cast<std::uint16_t>(s->ReadInt32() & 0xFFFF);
    const std::uint64_t owner = s->ReadUInt64();
    const std::uint64_t colour = s->ReadUInt64();
    read.startHook = ReadRunList(*s);
    read.endHook = ReadRunList(*s);
    if (version >= 1) s->ReadWString(read.description);
    if (version >= 2) {
        read.selection = s->ReadInt16();
        const std::uint16_t n = s->ReadUInt16();
        for (std::uint16_t i = 0; i < n; ++i) {
            BarPiece p;
            p.joint = s->ReadInt32();
            p.lapLength = s->ReadInt32();
            p.length = s->ReadInt32();
            p.length2 = s->ReadInt32();
            // The mark byte exists from version 5. Reading it from a version 2 to 4 record would
            // take a byte of the next piece and shift all that follows.
            p.marked = version >= 5 ? s->ReadByte() != 0 : false;
            read.pieces.push_back(p);
        }
    }
    if (version >= 3) read.lengthStep = s->ReadInt16();
    if (version >= 4) read.lowerLevel = s->ReadInt16();
    // Geometry is worked out on the local copy, so the member is replaced by a finished run.
    read.UpdateGeometry();
    run = std::move(read);
    ownerId_ = owner;
    SetColor(sys::Color(static_cast<std::uint32_t>(colour)));
}

// Colour mode 2 forces red. Otherwise a colour of 0, 0, 0 counts as none chosen and is drawn cyan,
// so a bar cannot be drawn black.
void ZBanSteel2::WorldDraw(sys::WorldDraw* draw, int colorMode) {
    if (draw == nullptr) return;
    const sys::Color c = GetColor();
    if (colorMode == 2) draw->SetColor(255, 0, 0);
    else if (c.Red() == 0 && c.Green() == 0 && c.Blue() == 0) draw->SetColor(0, 255, 255);
    else draw->SetColor(c.Red(), c.Green(), c.Blue());
    run.DrawBars(draw);
}

} // namespace gravik
