/*
 * Stores and measures the flights with a single landing, so that CTa and BTb keep one record
 * layout and one length rule.
 */
#include "plugins/mirvale/staircalc/one_landing_ab_record.h"

#include "plugins/mirvale/staircalc/mirvale_data_taa.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace mirvale {

namespace {

constexpr unsigned char kVersion = 2;

} // namespace

void WriteOneLandingAB(const MirvaleData_TaA& flight, sys::WriteStream* stream, double landing) {
    stream->WriteByte(kVersion);
    // The qualified name bypasses virtual dispatch; a plain Write would land in the derived type's
    // override, which calls this function again without end.
    flight.MirvaleData_TaA::Write(stream);
    stream->WriteFloat(static_cast<float>(landing));
}

void ReadOneLandingAB(MirvaleData_TaA& flight, sys::ReadStream* stream, double* landing) {
    if (stream->ReadByte() > kVersion) throw "err";
    flight.MirvaleData_TaA::Read(stream);
    *landing = stream->ReadFloat();
}

int OneLandingTotal(double length, double landing) {
    return static_cast<int>(length + 0.5 + landing);
}

void SetOneLandingTotal(double* length, double* landing, int value) {
    const double v = value;
    *length = v - *landing;
    // A value of 3000 with a landing of 560 leaves 2440 for the steps; 500 leaves nothing, so both
    // become 250.
    if (*length <= 0.0) {
        *landing = v * 0.5;
        *length = v - v * 0.5;
    }
}

} // namespace mirvale
