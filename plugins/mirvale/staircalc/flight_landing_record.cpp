/*
 * Writes and reads a flight's base record with its landing lengths; the record stores no count of
 * them, so both lists must match in length and order.
 */
#include "plugins/mirvale/staircalc/flight_landing_record.h"

#include "plugins/mirvale/staircalc/mirvale_data_at.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace mirvale {

void WriteLandingRecord(const MirvaleData_AT& base, sys::WriteStream* stream, std::initializer_list<float> landings) {
    stream->WriteByte(kLandingRecordVersion);
    // Named with its class, the call runs the base's own Write, not an override that calls back
    // here.
    base.MirvaleData_AT::Write(stream);
    for (float landing : landings) stream->WriteFloat(landing);
}

void ReadLandingRecord(MirvaleData_AT& base, sys::ReadStream* stream, std::initializer_list<float*> landings) {
    if (stream->ReadByte() > kLandingRecordVersion) throw "err";
    base.MirvaleData_AT::Read(stream);
    for (float* landing : landings) *landing = stream->ReadFloat();
}

} // namespace mirvale
