// Whole-file transfer with the network project store over TCP, for the network paths
// that sys::MemoryStream::LoadFile and SaveFile hand over.
#pragma once

#include <cstdint>
#include <memory>

namespace sys {

class MemoryStream;

// How long one whole transfer may take, from its connection on: graceMs, plus the time
// the bytes that went through need at minBytesPerSecond. A store that stalls or drips is
// given up after little more than graceMs (besides the bound of each send and receive); a
// transfer that goes on at the minimum rate or faster is never cut, and a pause is
// covered by the time its bytes banked before.
struct NetworkTransferBound {
    std::uint32_t graceMs;
    std::uint32_t minBytesPerSecond;
};

// 10 s to connect and start, then at least 128 KiB/s. The rate is a floor for a store that
// no longer works, far below any LAN: a 50 MB model that needs 40 s over a 10 Mbit/s link
// may take about 400 s. A store dripping a byte every 2.5 s is given up after about 10 s.
inline constexpr NetworkTransferBound kNetworkTransferBound{10000, 128 * 1024};

// Uploads the stream's first Size() bytes; true only when the store answered "ok".
bool SaveNetworkFile(const wchar_t* path, const MemoryStream& stream,
                     const NetworkTransferBound& bound = kNetworkTransferBound);
// Downloads the file; null on any failure. The returned stream is writable, position 0.
std::unique_ptr<MemoryStream> LoadNetworkFile(const wchar_t* path,
                                              const NetworkTransferBound& bound = kNetworkTransferBound);

} // namespace sys
