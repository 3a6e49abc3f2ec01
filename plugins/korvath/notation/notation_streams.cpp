/*
 * Writes and reads the binary records of a beam's notation items, field by field in a fixed order.
 * Each Write function has a Read counterpart that must take the same fields in the same order, and
 * the larger records are built by calling the smaller ones. Records carry no length, so a field
 * added, dropped or moved on one side shifts everything read after it. Texts are written whole and
 * cut to capacity on reading.
 */
#include "plugins/korvath/notation/notation_streams.h"

#include <string>

#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath::notation {

namespace {

// Marks a haunch record that ends after its flag byte. It shares that byte with the real flags, so
// both sides mask it: flags 0x01 of an empty haunch are stored as 0x81 and read back as 0x01.
constexpr std::uint8_t kEmptyHaunch = 0x80;

// The string is taken from the stream whole and cut afterwards, so an overlong text does not leave
// its tail to be read as the next field.
std::wstring ReadText(sys::ReadStream& stream, std::size_t capacity)
{
    std::wstring text;
    stream.ReadWString(text);
    if (text.size() > capacity) text.resize(capacity);
    return text;
}

} // namespace

void WriteSection(const BeamSection& value, sys::WriteStream& stream)
{
    stream.WriteUInt16(value.width);
    stream.WriteUInt16(value.height);
    stream.WriteUInt16(value.secondHeight);
}

void ReadSection(BeamSection* value, sys::ReadStream& stream)
{
    value->width = stream.ReadUInt16();
    value->height = stream.ReadUInt16();
    value->secondHeight = stream.ReadUInt16();
}

void WriteSideBars(const SideBarSpec& value, sys::WriteStream& stream)
{
    // Written as 0 and discarded by ReadSideBars. It still has to be written, because the reader
    // takes one byte here before the flags.
    stream.WriteByte(0);
    stream.WriteByte(value.flags);
    stream.WriteUInt16(value.number);
    value.spec.Write(stream);
    value.second.Write(stream);
}

void ReadSideBars(SideBarSpec* value, sys::ReadStream& stream)
{
    stream.ReadByte();
    value->flags = stream.ReadByte();
    value->number = stream.ReadUInt16();
    value->spec.Read(stream);
    value->second.Read(stream);
}

void WriteStirrups(const StirrupSpec& value, sys::WriteStream& stream)
{
    // As in the side bar record, a leading 0 that the reader skips. Both spacings come before the
    // three single bytes, and the two bar specs end the record.
    stream.WriteByte(0);
    stream.WriteUInt16(value.denseSpacing);
    stream.WriteUInt16(value.normalSpacing);
    stream.WriteByte(value.legs);
    stream.WriteByte(value.normalLegs);
    stream.WriteByte(value.count);
    value.dense.Write(stream);
    value.normal.Write(stream);
}

void ReadStirrups(StirrupSpec* value, sys::ReadStream& stream)
{
    stream.ReadByte();
    value->denseSpacing = stream.ReadUInt16();
    value->normalSpacing = stream.ReadUInt16();
    value->legs = stream.ReadByte();
    value->normalLegs = stream.ReadByte();
    value->count = stream.ReadByte();
    value->dense.Read(stream);
    value->normal.Read(stream);
}

void WriteHaunch(const HaunchSpec& value, sys::WriteStream& stream)
{
    stream.WriteByte(1);
    // An empty haunch takes two bytes, the version and the marked flags. Only the flags survive
    // for it; other fields it may still hold are not stored.
    if (value.IsEmpty()) {
        stream.WriteByte(value.flags | kEmptyHaunch);
        return;
    }
    // The marker bit is cleared here, since a stray 0x80 in the flags would make the reader stop
    // before the sizes and leave them to the next record.
    stream.WriteByte(value.flags & ~kEmptyHaunch);
    stream.WriteUInt16(value.length);
    stream.WriteUInt16(value.height);
    value.bars.Write(stream);
    value.spacingBars.Write(stream);
}

void ReadHaunch(HaunchSpec* value, sys::ReadStream& stream)
{
    const std::uint8_t version = stream.ReadByte();
    const std::uint8_t flags = stream.ReadByte();
    // Clear comes before the early return, so an empty record also replaces what the target held.
    // This is the one place where the flags are handed over.
    value->Clear(static_cast<std::uint8_t>(flags & ~kEmptyHaunch));
    // The marker counts from version 1 on. A version 0 record with that bit set still has its
    // sizes and bar bytes, which must be consumed.
    if (version >= 1 && (flags & kEmptyHaunch) != 0) return;
    value->length = stream.ReadUInt16();
    value->height = stream.ReadUInt16();
    if (version >= 1) {
        value->bars.Read(stream);
        value->spacingBars.Read(stream);
    } else {
        // Version 0 holds four 16-bit values, eight bytes, where version 1 has its two bar specs.
        // They are read only to move past them; the bars stay as Clear left them.
        for (int k = 0; k < 2; ++k) {
            stream.ReadUInt16();
            stream.ReadUInt16();
        }
    }
}

void WriteTie(const TieBarSpec& value, sys::WriteStream& stream)
{
    value.spec.Write(stream);
    stream.WriteUInt16(value.spacing);
    stream.WriteUInt16(value.secondNumber);
}

void ReadTie(TieBarSpec* value, sys::ReadStream& stream)
{
    value->spec.Read(stream);
    value->spacing = stream.ReadUInt16();
    value->secondNumber = stream.ReadUInt16();
}

void WriteDiagonal(const DiagonalBarSpec& value, sys::WriteStream& stream)
{
    stream.WriteByte(value.kind);
    value.bars.Write(stream);
}

void ReadDiagonal(DiagonalBarSpec* value, sys::ReadStream& stream)
{
    value->kind = stream.ReadByte();
    value->bars.Read(stream);
}

void WriteItems(const fouces_bottom& value, sys::WriteStream& stream)
{
    stream.WriteByte(0);
    WriteHaunch(value.Haunch, stream);
    WriteSection(value.Section, stream);
    WriteSideBars(value.SideBars, stream);
    WriteStirrups(value.Stirrups, stream);
    WriteTie(value.Tie, stream);
    // Diagonal and Bent share one layout and nothing in the bytes tells them apart but their
    // order.
    WriteDiagonal(value.Diagonal, stream);
    WriteDiagonal(value.Bent, stream);
}

void ReadItems(fouces_bottom* value, sys::ReadStream& stream)
{
    stream.ReadByte();
    ReadHaunch(&value->Haunch, stream);
    ReadSection(&value->Section, stream);
    ReadSideBars(&value->SideBars, stream);
    ReadStirrups(&value->Stirrups, stream);
    ReadTie(&value->Tie, stream);
    ReadDiagonal(&value->Diagonal, stream);
    ReadDiagonal(&value->Bent, stream);
}

void WriteNotation(const BeamNotation& value, sys::WriteStream& stream)
{
    stream.WriteByte(0);
    stream.WriteByte(value.Kind);
    // The items bring their own leading byte, so a notation begins with 0, the kind, 0 and then
    // the haunch version 1.
    WriteItems(value, stream);
    stream.WriteInt32(value.TopElevation);
    stream.WriteWString(value.TopBars.c_str());
    stream.WriteWString(value.BottomBars.c_str());
    stream.WriteWString(value.NameText.c_str());
}

void ReadNotation(BeamNotation* value, sys::ReadStream& stream)
{
    stream.ReadByte();
    value->Kind = stream.ReadByte();
    ReadItems(value, stream);
    value->TopElevation = stream.ReadInt32();
    value->TopBars = ReadText(stream, BeamNotation::kTopCapacity);
    value->BottomBars = ReadText(stream, BeamNotation::kBottomCapacity);
    // Assigned directly and not through SetName, which can change Kind; the kind read above
    // therefore stands.
    value->NameText = ReadText(stream, BeamNotation::kNameCapacity);
}

void WriteInSitu(const beamyuanwei& value, sys::WriteStream& stream)
{
    stream.WriteWString(value.Text().c_str());
}

void ReadInSitu(beamyuanwei* value, sys::ReadStream& stream)
{
    value->SetText(ReadText(stream, beamyuanwei::kTextCapacity));
}

void WriteInSitu(const beamyuanwei_top& value, sys::WriteStream& stream)
{
    stream.WriteWString(value.Text().c_str());
    stream.WriteInt32(value.GetElevation());
}

void ReadInSitu(beamyuanwei_top* value, sys::ReadStream& stream)
{
    value->SetText(ReadText(stream, beamyuanwei::kTextCapacity));
    // The elevation is a stored field of its own and is not worked out from the text again.
    value->SetElevation(stream.ReadInt32());
}

void WriteInSitu(const beamyuanwei_bottom& value, sys::WriteStream& stream)
{
    // This overload starts with a byte that the other two in-situ records lack, so a record must
    // be read back with the type that wrote it.
    stream.WriteByte(0);
    stream.WriteWString(value.Text().c_str());
    WriteItems(value, stream);
}

void ReadInSitu(beamyuanwei_bottom* value, sys::ReadStream& stream)
{
    stream.ReadByte();
    value->SetText(ReadText(stream, beamyuanwei::kTextCapacity));
    ReadItems(value, stream);
}

} // namespace korvath::notation
