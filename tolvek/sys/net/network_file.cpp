// Placeholder until the network store client lands: every network path fails.
#include "tolvek/sys/net/network_file.h"

#include "tolvek/sys/stream/memory_stream.h"

namespace sys {

bool SaveNetworkFile(const wchar_t*, const MemoryStream&) { return false; }

std::unique_ptr<MemoryStream> LoadNetworkFile(const wchar_t*) { return nullptr; }

} // namespace sys
