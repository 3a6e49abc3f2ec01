/*
 * Words a failed store request for the user by cutting server and remote path out of the path
 * text, without parsing or checking the address.
 */
#include "host/project/network_failure_message.h"

namespace {

constexpr std::size_t kPrefix = 4; // "IP:" and a separator

bool IsSeparator(wchar_t c) {
    return c == L'\\' || c == L'/';
}

} // namespace

std::wstring NetworkFailureMessage(const std::wstring& first, const std::wstring& path, sys::NetworkFailure why) {
    std::wstring server;
    std::wstring remote;
    // "IP:\host:83\A\B" gives server "host:83" and remote "A\B"; a path of four characters or
    // fewer leaves both lines empty.
    if (path.size() > kPrefix) {
        std::size_t end = kPrefix;
        while (end < path.size() && !IsSeparator(path[end]))
            ++end;
        server = path.substr(kPrefix, end - kPrefix);
        while (end < path.size() && IsSeparator(path[end]))
            ++end;
        remote = path.substr(end);
    }
    std::wstring text = first + L"\n服务器：" + server + L"\n路径：" + remote;
    if (why != sys::NetworkFailure::kNone) text += std::wstring(L"\n原因：") + sys::NetworkFailureText(why);
    return text;
}

bool IsConnectionFailure(sys::NetworkFailure why) {
    // An answer such as kMissing does not count.
    return why == sys::NetworkFailure::kNoConnection || why == sys::NetworkFailure::kTimedOut ||
           why == sys::NetworkFailure::kClosed;
}
