// sys::ParseNetworkPath: splits "IP:\server:port\remote" into the store's address, port and
// the remote part.
#include "tolvek/sys/net/network_path.h"

#include <string>

#include "platform/winsock/winsock2.h"

namespace sys {

namespace {

bool IsSeparator(wchar_t c) {
    return c == L'/' || c == L'\\';
}

bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

// Reads a decimal number of at least one digit at path[pos] that does not exceed limit.
bool ParseDecimal(const wchar_t* path, std::size_t& pos, std::uint32_t limit, std::uint32_t& value) {
    if (!IsDigit(path[pos])) return false;
    value = 0;
    while (IsDigit(path[pos])) {
        value = value * 10 + static_cast<std::uint32_t>(path[pos] - L'0');
        if (value > limit) return false;
        ++pos;
    }
    return true;
}

// Four decimal numbers below 256 separated by "."; the bytes in network order.
bool ParseDottedAddress(const wchar_t* path, std::size_t& pos, std::uint32_t& address) {
    std::uint8_t bytes[4];
    for (int i = 0; i < 4; ++i) {
        std::uint32_t value;
        if (!ParseDecimal(path, pos, 255, value)) return false;
        bytes[i] = static_cast<std::uint8_t>(value);
        if (i < 3) {
            if (path[pos] != L'.') return false;
            ++pos;
        }
    }
    if ((bytes[0] | bytes[1] | bytes[2] | bytes[3]) == 0) return false;
    std::uint8_t* out = reinterpret_cast<std::uint8_t*>(&address);
    for (int i = 0; i < 4; ++i)
        out[i] = bytes[i];
    return true;
}

// A host name of 1 to 254 characters with codes up to 126, ended by ":", "/", "\" or the
// end of the text, resolved with the system's lookup to its first IPv4 address.
bool ResolveHostName(const wchar_t* path, std::size_t& pos, std::uint32_t& address) {
    std::string name;
    while (path[pos] != 0 && path[pos] != L':' && !IsSeparator(path[pos])) {
        // wchar_t is signed here: compare codes unsigned so that no negative value passes.
        if (static_cast<std::uint32_t>(path[pos]) > 126 || name.size() >= 254) return false;
        name.push_back(static_cast<char>(path[pos]));
        ++pos;
    }
    if (name.empty()) return false;
    const hostent* host = gethostbyname(name.c_str());
    if (host == nullptr || host->h_addrtype != AF_INET || host->h_length != 4 ||
        host->h_addr_list == nullptr || host->h_addr_list[0] == nullptr)
        return false;
    std::uint8_t* out = reinterpret_cast<std::uint8_t*>(&address);
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<std::uint8_t>(host->h_addr_list[0][i]);
    return true;
}

} // namespace

int ParseNetworkPath(const wchar_t* path, std::uint32_t& address, std::uint16_t& port) {
    address = 0;
    port = 0;
    if (path == nullptr || (path[0] != L'I' && path[0] != L'i') || (path[1] != L'P' && path[1] != L'p') ||
        path[2] != L':' || !IsSeparator(path[3]))
        return 0;

    std::size_t pos = 4;
    std::uint32_t server = 0;
    if (!ParseDottedAddress(path, pos, server)) {
        pos = 4;
        if (!ResolveHostName(path, pos, server)) return 0;
    }

    // A port above 65535 would silently wrap to another port: refused like port 0.
    std::uint32_t number;
    if (path[pos] != L':') return 0;
    ++pos;
    if (!ParseDecimal(path, pos, 65535, number) || number == 0) return 0;

    if (path[pos] != 0) {
        if (!IsSeparator(path[pos])) return 0;
        while (IsSeparator(path[pos]))
            ++pos;
    }
    address = server;
    port = static_cast<std::uint16_t>(number);
    return static_cast<int>(pos);
}

} // namespace sys
