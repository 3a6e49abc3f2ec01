// Whole-file transfer with the network project store over TCP, for the network paths
// that sys::MemoryStream::LoadFile and SaveFile hand over. After either,
// sys::LastNetworkFailure (network_failure.h) says why it failed, or kNone.
#pragma once

#include <cstdint>
#include <memory>

#include "tolvek/sys/net/network_limits.h"

namespace sys {

class MemoryStream;

// Uploads the stream's first Size() bytes; true only when the store answered "ok". The
// upload may take the limits' grace plus the time its bytes need at the least rate.
bool SaveNetworkFile(const wchar_t* path, const MemoryStream& stream,
                     const NetworkLimits& limits = kNetworkLimits);
// Downloads the file; null on any failure, also for an announced size beyond the limits'
// largest file, and when the file has not come whole by the grace plus the time its
// announced size needs at the least rate. The returned stream is writable, position 0, and
// its memory is no larger than the announced size.
std::unique_ptr<MemoryStream> LoadNetworkFile(const wchar_t* path,
                                              const NetworkLimits& limits = kNetworkLimits);

} // namespace sys
