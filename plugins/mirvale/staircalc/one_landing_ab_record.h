// The record and the total length shared by CTa and BTb: their own version byte 2, the whole
// ATa record, then the one landing length as a 4-byte float; the length of the stepped part
// and that landing make the whole.
#pragma once

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace mirvale {

class MirvaleData_TaA;

void WriteOneLandingAB(const MirvaleData_TaA& flight, sys::WriteStream* stream, double landing);
void ReadOneLandingAB(MirvaleData_TaA& flight, sys::ReadStream* stream, double* landing);
int OneLandingTotal(double length, double landing);
// The stepped part takes what the landing leaves; with nothing left both share the value.
void SetOneLandingTotal(double* length, double* landing, int value);

} // namespace mirvale
