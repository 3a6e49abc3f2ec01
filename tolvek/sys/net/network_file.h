// Whole-file transfer with the network project store over TCP, for the network paths
// that sys::MemoryStream::LoadFile and SaveFile hand over.
#pragma once

#include <memory>

namespace sys {

class MemoryStream;

// Uploads the stream's first Size() bytes; true only when the store answered "ok".
bool SaveNetworkFile(const wchar_t* path, const MemoryStream& stream);
// Downloads the file; null on any failure. The returned stream is writable, position 0.
std::unique_ptr<MemoryStream> LoadNetworkFile(const wchar_t* path);

} // namespace sys
