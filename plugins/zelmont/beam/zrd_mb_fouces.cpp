// The member's identity, copies, comparison and its stream record.
//
// Record (little-endian, widths of the library's streams):
//   byte    version (2 when a span has cross cuts, else 1; version 0 has no
//           bottom-formwork byte)
//   uint32  colour word
//   uint32  span count, then per span:
//             varuint n, n × {int16, int16}      height profile
//             varuint n, n × {float dx, float dy} start cut (offsets from start)
//             varuint n, n × {float dx, float dy} end cut (offsets from end)
//             uint16 width, uint16 height, uint16 end height, int32 top offset
//             Point2d start, Point2d end (doubles)
//             float bulge
//             int32 topStart, int32 topEnd      only when the top offset is INT32_MIN
//   wstring number, wstring name
//   uint16 width, uint16 height, uint16 end height, int32 top offset   member section
//   byte gradeAndLock, byte labelSpan, byte labelPlace
//   uint32 labelOffset
//   byte bottomFormwork                          version 1 and later
//   per span, version 2 and later:               cross cuts (a record without any is
//             varuint n, n × {varuint m,          written as version 1)
//                             m × {float dx, float dy}}  offsets from the span's start
#include "plugins/zelmont/beam/zrd_mb_fouces.h"

#include <cmath>
#include <new>
#include <utility>

#include "plugins/zelmont/beam/edit_recut.h"
#include "plugins/zelmont/beam/measure_pass.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/formwork/mold_measure_events.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace zelmont {

namespace {

constexpr std::uint8_t kRecordVersion = 1;
constexpr std::uint8_t kCrossCutVersion = 2;

void WriteSection(sys::WriteStream* s, const BeamFormSection& section) {
    s->WriteUInt16(section.width);
    s->WriteUInt16(section.height);
    s->WriteUInt16(section.endHeight);
    s->WriteInt32(section.topOffset);
}

BeamFormSection ReadSection(sys::ReadStream* s) {
    BeamFormSection section;
    section.width = s->ReadUInt16();
    section.height = s->ReadUInt16();
    section.endHeight = s->ReadUInt16();
    section.topOffset = s->ReadInt32();
    return section;
}

void WriteCut(sys::WriteStream* s, const std::vector<CutOffset>& cut) {
    s->WriteVarUInt(static_cast<std::uint32_t>(cut.size()));
    for (const CutOffset& c : cut) {
        s->WriteFloat(c.dx);
        s->WriteFloat(c.dy);
    }
}

// Counts come from the file: the list grows as items are read, so a count larger than the
// data ends at the data's end (the stream throws "err") instead of reserving it.
std::vector<CutOffset> ReadCut(sys::ReadStream* s) {
    const std::uint32_t n = s->ReadVarUInt();
    std::vector<CutOffset> cut;
    for (std::uint32_t i = 0; i < n; ++i) {
        CutOffset c;
        c.dx = s->ReadFloat();
        c.dy = s->ReadFloat();
        cut.push_back(c);
    }
    return cut;
}

bool HasCrossCuts(const std::vector<BeamFormSpan>& spans) {
    for (const BeamFormSpan& span : spans) {
        if (!span.crossCuts.empty()) return true;
    }
    return false;
}

} // namespace

const sys::ClassDescriptor ZrdMBFouces::ClassDesc{"ZrdMBFouces", &sys::ZrRebarOwner::ClassDesc,
                                                  &ZrdMBFouces::Create};

sys::HandledObject* ZrdMBFouces::Create() {
    return new (std::nothrow) ZrdMBFouces;
}

ZrdMBFouces::ZrdMBFouces(const ZrdMBFouces& other) : sys::ZrRebarOwner(other) {
    other.CopyTo(*this);
    SetHandle(other.IdWord());
}

ZrdMBFouces& ZrdMBFouces::operator=(const ZrdMBFouces& other) {
    if (this != &other) {
        other.sys::Entity::Clone(this);
        other.CopyTo(*this);
        SetHandle(other.IdWord());
    }
    return *this;
}

ZrdMBFouces::~ZrdMBFouces() = default;

const sys::ClassDescriptor* ZrdMBFouces::GetClassDesc() const {
    return &ClassDesc;
}

const wchar_t* ZrdMBFouces::DisplayName() const {
    return L"梁";
}

void ZrdMBFouces::AdoptSpans() {
    for (BeamFormSpan& span : spans)
        span.owner = this;
}

void ZrdMBFouces::CopyTo(ZrdMBFouces& target) const {
    target.labelOffset = labelOffset;
    target.labelSpan = labelSpan;
    target.labelPlace = labelPlace;
    target.labelDirection = labelDirection;
    target.labelBase = labelBase;
    target.spans = spans;
    target.number = number;
    target.name = name;
    target.section = section;
    target.gradeAndLock = gradeAndLock;
    target.bottomFormwork = bottomFormwork;
    target.AdoptSpans();
}

sys::HandledObject* ZrdMBFouces::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, [this](ZrdMBFouces& beam) { CopyTo(beam); });
}

bool ZrdMBFouces::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const ZrdMBFouces& o) {
        if (GetColor().Value() != o.GetColor().Value() || labelOffset != o.labelOffset ||
            labelSpan != o.labelSpan || labelPlace != o.labelPlace || number != o.number || name != o.name ||
            !section.SameValues(o.section) || gradeAndLock != o.gradeAndLock ||
            bottomFormwork != o.bottomFormwork || spans.size() != o.spans.size()) {
            return false;
        }
        for (std::size_t i = 0; i < spans.size(); ++i) {
            const BeamFormSpan& a = spans[i];
            const BeamFormSpan& b = o.spans[i];
            if (a.start.Differs(b.start) || a.end.Differs(b.end) || a.bulge != b.bulge ||
                !a.section.SameValues(b.section) || a.topStart != b.topStart || a.topEnd != b.topEnd ||
                a.profile != b.profile || a.startCut != b.startCut || a.endCut != b.endCut ||
                a.crossCuts != b.crossCuts) {
                return false;
            }
        }
        return true;
    });
}

void ZrdMBFouces::Write(sys::WriteStream* s) const {
    const bool crossCuts = HasCrossCuts(spans);
    s->WriteByte(crossCuts ? kCrossCutVersion : kRecordVersion);
    s->WriteUInt32(GetColor().Value());
    s->WriteUInt32(static_cast<std::uint32_t>(spans.size()));
    for (const BeamFormSpan& span : spans) {
        s->WriteVarUInt(static_cast<std::uint32_t>(span.profile.size()));
        for (const ProfilePair& p : span.profile) {
            s->WriteInt16(p.first);
            s->WriteInt16(p.second);
        }
        WriteCut(s, span.startCut);
        WriteCut(s, span.endCut);
        WriteSection(s, span.section);
        s->WritePoint2d(span.start);
        s->WritePoint2d(span.end);
        s->WriteFloat(span.bulge);
        if (span.section.topOffset == kTopExplicit) {
            s->WriteInt32(span.topStart);
            s->WriteInt32(span.topEnd);
        }
    }
    s->WriteWString(number.c_str());
    s->WriteWString(name.c_str());
    WriteSection(s, section);
    s->WriteByte(gradeAndLock);
    s->WriteByte(labelSpan);
    s->WriteByte(labelPlace);
    s->WriteUInt32(labelOffset);
    s->WriteByte(bottomFormwork);
    if (!crossCuts) return;
    for (const BeamFormSpan& span : spans) {
        s->WriteVarUInt(static_cast<std::uint32_t>(span.crossCuts.size()));
        for (const std::vector<CutOffset>& cut : span.crossCuts)
            WriteCut(s, cut);
    }
}

void ZrdMBFouces::Read(sys::ReadStream* s) {
    // Everything is read into a fresh member first: a record that ends early throws and
    // leaves this one as it was.
    ZrdMBFouces in;
    const std::uint8_t version = s->ReadByte();
    const std::uint32_t colour = s->ReadUInt32();
    const std::uint32_t count = s->ReadUInt32();
    for (std::uint32_t i = 0; i < count; ++i) {
        BeamFormSpan span;
        const std::uint32_t pairs = s->ReadVarUInt();
        for (std::uint32_t k = 0; k < pairs; ++k) {
            ProfilePair p;
            p.first = s->ReadInt16();
            p.second = s->ReadInt16();
            span.profile.push_back(p);
        }
        span.startCut = ReadCut(s);
        span.endCut = ReadCut(s);
        span.section = ReadSection(s);
        span.start = s->ReadPoint2d();
        span.end = s->ReadPoint2d();
        span.bulge = s->ReadFloat();
        if (span.section.topOffset == kTopExplicit) {
            span.topStart = s->ReadInt32();
            span.topEnd = s->ReadInt32();
        }
        in.spans.push_back(std::move(span));
    }
    s->ReadWString(in.number);
    s->ReadWString(in.name);
    in.section = ReadSection(s);
    in.gradeAndLock = s->ReadByte();
    in.labelSpan = s->ReadByte();
    in.labelPlace = s->ReadByte();
    in.labelOffset = s->ReadUInt32();
    if (version != 0) in.bottomFormwork = s->ReadByte();
    if (version >= kCrossCutVersion) {
        for (BeamFormSpan& span : in.spans) {
            const std::uint32_t n = s->ReadVarUInt();
            for (std::uint32_t k = 0; k < n; ++k)
                span.crossCuts.push_back(ReadCut(s));
        }
    }

    color_.Set(colour);
    labelOffset = in.labelOffset;
    labelSpan = in.labelSpan;
    labelPlace = in.labelPlace;
    labelDirection = {};
    labelBase = {};
    spans = std::move(in.spans);
    number = std::move(in.number);
    name = std::move(in.name);
    section = in.section;
    gradeAndLock = in.gradeAndLock;
    bottomFormwork = in.bottomFormwork;
    AdoptSpans();
}

int ZrdMBFouces::AddSpan(sys::Point2d a, sys::Point2d b, bool clear) {
    if (clear) spans.clear();
    // A new span may continue the last chain: its cached outline and solid are stale.
    for (BeamFormSpan& span : spans)
        span.ClearCaches();
    if (std::fabs(a.x - b.x) < 5.0) a.x = b.x;
    if (std::fabs(a.y - b.y) < 5.0) a.y = b.y;
    if (a.Subtract(b).LengthSquared() < 250.0) return -1;
    spans.emplace_back(a, b);
    spans.back().owner = this;
    return static_cast<int>(spans.size()) - 1;
}

void ZrdMBFouces::SetSpanSection(int index, const BeamFormSection& value) {
    if (index == kMemberSection) {
        section = value;
    } else if (index >= 0 && index < SpanCount()) {
        spans[static_cast<std::size_t>(index)].section = value;
    }
}

bool ZrdMBFouces::HasSpansAndName(int option) const {
    if (option == 0) return !spans.empty() && !name.empty();
    if (option == 1) return section.IsEmpty();
    return false;
}

void ZrdMBFouces::TransformBy(const sys::Matrix44& matrix) {
    for (BeamFormSpan& span : spans) {
        span.start = matrix.TransformPoint2d(span.start);
        span.end = matrix.TransformPoint2d(span.end);
        span.ClearCaches();
    }
    labelDirection = {};
    labelBase = {};
}

bool ZrdMBFouces::OnEditEvent(int event, std::uint32_t stamp) {
    switch (event) {
    case sys::kEventBeforeMeasure:
        RecutForMeasure(*this, stamp);
        break;
    case sys::kEventAfterMeasure:
        EndMeasure(stamp);
        break;
    case kEventBeforeMove:
    case kEventBeforeRotate:
    case kEventBeforeRestore:
        RememberPlaceBeforeEdit(*this, stamp);
        break;
    case kEventAfterMove:
    case kEventAfterRotate:
    case kEventAfterRestore:
    // A beam that comes or goes, by a copy, a mirror, an erase or their undo, cuts or frees
    // the beams where it lies as a move does.
    case kEventCreated:
    case kEventAfterMirror:
    case kEventErased:
        RecutAfterEdit(*this, stamp);
        break;
    default:
        break;
    }
    // The command moves or turns the member itself.
    return false;
}

void ZrdMBFouces::ComputeRebar(sys::Transaction*, const std::vector<sys::PartitionEdge>*, sys::PartitionObj*,
                               int) {}

void ZrdMBFouces::GetLabel(std::wstring* out) const {
    if (out == nullptr) return;
    *out = number.empty() ? name : number + L" " + name;
}

bool ZrdMBFouces::SetLocked(bool locked) {
    gradeAndLock = static_cast<std::uint8_t>(locked ? (gradeAndLock | 1) : (gradeAndLock & ~1));
    return true;
}

int ZrdMBFouces::ConcreteGrade() const {
    return gradeAndLock > 1 ? gradeAndLock >> 1 : FloorBeamGrade();
}

bool ZrdMBFouces::ExportLayout(const wchar_t*, void*) {
    return false;
}

int ZrdMBFouces::SupportedEdits() const {
    return kEditAddGrip | kEditNumber;
}

} // namespace zelmont
