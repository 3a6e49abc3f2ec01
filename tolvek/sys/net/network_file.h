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
// The file's first maxBytes (all of it when it is shorter), for a file of which only its
// start is looked at: the rest is not waited for, and the call ends once those bytes came,
// whatever size the store announced (a store that announces and sends 100 MB costs no more
// than maxBytes). Null as LoadNetworkFile, but for a size beyond the largest file.
std::unique_ptr<MemoryStream> LoadNetworkFileStart(const wchar_t* path, std::uint32_t maxBytes,
                                                   const NetworkLimits& limits = kNetworkLimits);

} // namespace sys
