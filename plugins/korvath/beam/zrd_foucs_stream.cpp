// The stored record of a beam (version 9; every older version is read). Little-endian.
//
//   field               encoding                                       present
//   version             u8, 9 when written                             always
//   layer               u8, low byte of the layer                      v >= 4 (else layer 1)
//   colour              u32, the RGB part; read as the whole word      always
//   annotationSpan      u8                                             always
//   annotationPosition  u8                                             always
//   leaderLength        var-uint                                       v >= 6 (else kept)
//   shapeMode           u8                                             always
//   flags               u8; bit 7: bottom cover = top cover            always
//   notation            the notation's own record                      always
//   coverSides          u8                                             foundation beams, v >= 5
//   coverTop            u8                                             as coverSides
//   coverBottom         u8                                             as coverSides, flag bit 7 clear
//   rebarIds            var-uint count, u64 each                       always
//   spans               u32 count, each span's own record              always
//   dimensionLines      var-uint count, 3 x (f64 x, f64 y) each        v >= 1
//   lock byte           u8: bit 0 locked, bit 1 calc incomplete        2 <= v <= 6
//   number              counted UTF-8 text                             v >= 2
//   concreteGrade       u8                                             v >= 7
//   citedBeamId         u64                                            v >= 9
//   citingBeamIds       var-uint count, u64 each                       v >= 9
//
// Versions 4 and older give a foundation beam covers of 40. Before version 8 flag bit 1 was
// one switch for all bar families; it becomes the three per-family switches (bits 4-6).
//
// Counts come from the file: lists grow entry by entry as their data is really there, so a
// forged count ends in the stream's "err", never in a huge allocation.
#include "plugins/korvath/beam/zrd_foucs.h"

#include <utility>

#include "plugins/korvath/beam/element_array_streams.h"
#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/notation/notation_streams.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

namespace {

constexpr std::uint8_t kOldCover = 40;

void WriteDimensionLines(const std::vector<ZrdFoucs::DimensionLine>& lines, sys::WriteStream& stream)
{
    stream.WriteVarUInt(static_cast<std::uint32_t>(lines.size()));
    for (const ZrdFoucs::DimensionLine& line : lines) {
        stream.WritePoint2d(line.a);
        stream.WritePoint2d(line.b);
        stream.WritePoint2d(line.c);
    }
}

void ReadDimensionLines(std::vector<ZrdFoucs::DimensionLine>& lines, sys::ReadStream& stream)
{
    lines.clear();
    const std::uint32_t count = stream.ReadVarUInt();
    for (std::uint32_t i = 0; i < count; ++i) {
        ZrdFoucs::DimensionLine line;
        line.a = stream.ReadPoint2d();
        line.b = stream.ReadPoint2d();
        line.c = stream.ReadPoint2d();
        lines.push_back(line);
    }
}

} // namespace

void ZrdFoucs::Write(sys::WriteStream* stream) const
{
    sys::WriteStream& s = *stream;
    s.WriteByte(kVersion);
    s.WriteByte(static_cast<int>(layer_ & 0xFF));
    s.WriteUInt32(GetColor().Rgb());
    s.WriteByte(annotationSpan);
    s.WriteByte(annotationPosition);
    s.WriteVarUInt(leaderLength);
    s.WriteByte(shapeMode);
    const bool foundation = IsFoundationBeam();
    std::uint8_t storedFlags = static_cast<std::uint8_t>(flags & ~kFlagSameCovers);
    if (foundation && coverBottom == coverTop) storedFlags |= kFlagSameCovers;
    s.WriteByte(storedFlags);
    notation::WriteNotation(notation, s);
    if (foundation) {
        s.WriteByte(coverSides);
        s.WriteByte(coverTop);
        if ((storedFlags & kFlagSameCovers) == 0) s.WriteByte(coverBottom);
    }
    WriteIdArray(s, rebarIds);
    s.WriteUInt32(static_cast<std::uint32_t>(spans.size()));
    for (const BeamSpanModel& span : spans) span.Write(s);
    WriteDimensionLines(dimensionLines, s);
    s.WriteWString(number.c_str());
    s.WriteByte(concreteGrade);
    s.WriteUInt64(citedBeamId);
    WriteIdArray(s, citingBeamIds);
}

void ZrdFoucs::Read(sys::ReadStream* stream)
{
    // Read into a work object holding this beam's values, so that what the record leaves
    // out keeps its value and a failed read leaves this beam untouched.
    ZrdFoucs work;
    work.layer_ = layer_;
    work.SetColor(GetColor());
    work.leaderLength = leaderLength;
    work.coverTop = coverTop;
    work.coverBottom = coverBottom;
    work.coverSides = coverSides;
    work.dimensionLines = dimensionLines;
    work.number = number;
    work.concreteGrade = concreteGrade;
    work.citedBeamId = citedBeamId;
    work.citingBeamIds = citingBeamIds;
    work.ReadRecord(*stream);

    layer_ = work.layer_;
    SetColor(work.GetColor());
    annotationSpan = work.annotationSpan;
    annotationPosition = work.annotationPosition;
    leaderLength = work.leaderLength;
    shapeMode = work.shapeMode;
    flags = work.flags;
    notation = std::move(work.notation);
    coverTop = work.coverTop;
    coverBottom = work.coverBottom;
    coverSides = work.coverSides;
    rebarIds = std::move(work.rebarIds);
    spans = std::move(work.spans);
    dimensionLines = std::move(work.dimensionLines);
    number = std::move(work.number);
    concreteGrade = work.concreteGrade;
    citedBeamId = work.citedBeamId;
    citingBeamIds = std::move(work.citingBeamIds);
}

void ZrdFoucs::ReadRecord(sys::ReadStream& s)
{
    int version = s.ReadByte();
    if (version > kVersion) version = kVersion;
    SetLayer(version > 3 ? s.ReadByte() : 1);
    SetColor(sys::Color(s.ReadUInt32()));
    annotationSpan = s.ReadByte();
    annotationPosition = s.ReadByte();
    if (version > 5) leaderLength = s.ReadVarUInt();
    shapeMode = s.ReadByte();
    flags = s.ReadByte();
    if (version < 8 && (flags & kFlagLegacyNoMerge) != 0) {
        flags = static_cast<std::uint8_t>((flags & ~kFlagLegacyNoMerge) | kFlagNoMergeAll);
    }
    notation::ReadNotation(&notation, s);
    if (IsFoundationBeam()) {
        if (version > 4) {
            coverSides = s.ReadByte();
            coverTop = s.ReadByte();
            coverBottom = (flags & kFlagSameCovers) != 0 ? coverTop : s.ReadByte();
        } else {
            coverSides = coverTop = coverBottom = kOldCover;
        }
    }
    flags = static_cast<std::uint8_t>(flags & ~kFlagSameCovers);

    ReadIdArray(s, rebarIds);
    spans.clear();
    const std::uint32_t spanCount = s.ReadUInt32();
    // The oldest span records keep only zone lengths; their spacings are those of the
    // stirrups in force for the span, which the notation just read already decides.
    const StirrupSpacingSource spacings = [this](BeamSpanModel& span) {
        StirrupSpec stirrups;
        QueryBeamSpan(span, kSpanStirrups, this, &stirrups);
        return StirrupSpacings{stirrups.denseSpacing, stirrups.normalSpacing};
    };
    for (std::uint32_t i = 0; i < spanCount; ++i) {
        spans.emplace_back();
        spans.back().Read(s, spacings);
    }

    if (version > 0) ReadDimensionLines(dimensionLines, s);
    if (version > 1) {
        if (version < 7) {
            const std::uint8_t lock = s.ReadByte();
            SetLocked((lock & 1) != 0);
            SetCalcIncomplete((lock & 2) != 0);
        }
        s.ReadWString(number);
    }
    if (version > 6) concreteGrade = s.ReadByte();
    if (version > 8) {
        citedBeamId = s.ReadUInt64();
        ReadIdArray(s, citingBeamIds);
    }
}

} // namespace korvath
