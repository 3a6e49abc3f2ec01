// The record of the flight types that add landing lengths to the base: their own version
// byte 2, the whole base record, then the landing lengths as 4-byte floats. A newer version
// is refused before anything is read, so the flight keeps its values.
#pragma once

#include <initializer_list>

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace mirvale {

class MirvaleData_AT;

inline constexpr unsigned char kLandingRecordVersion = 2;

void WriteLandingRecord(const MirvaleData_AT& base, sys::WriteStream* stream, std::initializer_list<float> landings);
// Reads into the given floats in their order; versions 0 to 2 are read alike.
void ReadLandingRecord(MirvaleData_AT& base, sys::ReadStream* stream, std::initializer_list<float*> landings);

} // namespace mirvale
