/*
 * Compares, copies and stores a flight whose two long edges may carry added bars. Each operation
 * leaves the common fields to the base and then handles the two grade and diameter pairs, which
 * Write and Read pass as single bytes in the same order after a leading version byte.
 */
#include "plugins/mirvale/staircalc/mirvale_data_taa.h"

#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace mirvale {

namespace {

constexpr std::uint8_t kVersion = 2;

bool SameBytes(const sys::GradeDiameter& a, const sys::GradeDiameter& b) {
    return a.grade == b.grade && a.diameter == b.diameter;
}

} // namespace

bool MirvaleData_TaA::IsEqual(const MirvaleData_AT& other) const {
    const auto* ata = dynamic_cast<const MirvaleData_TaA*>(&other);
    // The added bars are compared as stored, so two unset ones with different bytes count as
    // different.
    return ata != nullptr && MirvaleData_AT::IsEqual(other) && SameBytes(ata->addedBar1, addedBar1) &&
           SameBytes(ata->addedBar2, addedBar2);
}

std::unique_ptr<MirvaleData_AT> MirvaleData_TaA::Clone() const {
    auto copy = std::make_unique<MirvaleData_TaA>();
    copy->CopyFrom(*this);
    copy->CopyAddedBars(*this);
    return copy;
}

void MirvaleData_TaA::Write(sys::WriteStream* stream) const {
    stream->WriteByte(kVersion);
    MirvaleData_AT::Write(stream);
    stream->WriteByte(addedBar1.grade);
    stream->WriteByte(addedBar1.diameter);
    stream->WriteByte(addedBar2.grade);
    stream->WriteByte(addedBar2.diameter);
}

void MirvaleData_TaA::Read(sys::ReadStream* stream) {
    // The version is checked first, so a refused record leaves the object unchanged.
    if (stream->ReadByte() > kVersion) throw "err";
    MirvaleData_AT::Read(stream);
    addedBar1.grade = stream->ReadByte();
    addedBar1.diameter = stream->ReadByte();
    addedBar2.grade = stream->ReadByte();
    addedBar2.diameter = stream->ReadByte();
}

} // namespace mirvale
