// sys::ParseNetworkPath: the store address and the remote part of a network path.
#pragma once

#include <cstdint>

namespace sys {

// A network path reads
//   "IP:" (any case), "/" or "\", server, ":", port, then optionally "/" or "\" (any number)
//   and the remote path,
// where the server is a dotted IPv4 address or a host name (codes up to 126, at most 254
// characters) resolved with the system's host lookup, and the port a non-zero decimal.
// Answers the number of characters before the remote path, with the address in network
// byte order and the port in host order; 0 (address and port 0) when the path has not
// this form or the server cannot be resolved.
int ParseNetworkPath(const wchar_t* path, std::uint32_t& address, std::uint16_t& port);

} // namespace sys
