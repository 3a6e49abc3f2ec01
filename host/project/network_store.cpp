// Requests of the network project store (little-endian, no gaps):
//   0   int32   total length of the request
//   4   int32   payload size, 0
//   8   int32   1
//   12  int32   operation
//   16  11      user id, the low byte of each character
//   27  int32   len1, then len1 bytes of UTF-8: the first path
//   (operation 5) int32 len2, then len2 bytes of UTF-8: the new name
// Replies to 1, 5 and 6 are a short text; the reply to 4 is an int32 size and that many
// bytes of names separated by "\n". The store is outside the program: its replies are
// bounded by size, and every request by the limits of network_limits.h (a time-out for each
// send and receive, a deadline for the whole, a least rate).
#include "host/project/network_store.h"

#include <algorithm>
#include <cwchar>

#include "host/project/sheet_names.h"
#include "platform/kernel/codepage.h"
#include "tolvek/sys/app/host_hooks.h"
#include "tolvek/sys/net/bounded_connection.h"
#include "tolvek/sys/net/network_failure.h"
#include "tolvek/sys/net/network_path.h"

namespace {

constexpr int kUserIdLength = 11;
constexpr std::size_t kShortPathLimit = 224; // operations 1 and 4
constexpr std::size_t kLongPathLimit = 255;  // operations 5 and 6
constexpr int kShortReply = 100;
constexpr int kListPiece = 10240;
// No folder of sheets holds more files than a FAT folder can (65 534 entries), and no name
// is longer than the longest path a request may carry: a listing beyond either is no
// listing of a folder.
constexpr std::size_t kMaxListedNames = 65534;

void PutInt32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// The UTF-8 bytes of text; false when it is empty, does not convert or is longer than limit.
bool Utf8Of(const std::wstring& text, std::size_t limit, std::string& out) {
    if (text.empty()) return false;
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0,
                                      nullptr, nullptr);
    if (n <= 0 || static_cast<std::size_t>(n) > limit) return false;
    out.resize(static_cast<std::size_t>(n));
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), out.data(), n, nullptr,
                        nullptr);
    return true;
}

void PutText(std::vector<std::uint8_t>& out, const std::string& text) {
    PutInt32(out, static_cast<std::uint32_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

std::uint32_t ReadUInt32(const std::string& bytes) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<std::uint8_t>(bytes[static_cast<std::size_t>(i)]);
    return v;
}

bool ShortRequestAnswersOk(std::uint32_t address, std::uint16_t port,
                           const std::vector<std::uint8_t>& request) {
    if (request.empty()) return false;
    std::string reply;
    if (!NetStoreRequest(address, port, request, reply)) return false;
    if (reply == "ok") return true;
    if (!reply.empty()) sys::SetNetworkFailure(sys::NetworkFailure::kRefused);
    return false;
}

// The names of a listing's text: UTF-8, separated by "\n", empty pieces skipped. False, and
// no names, for text that is not names of files in one folder: bytes that are not UTF-8, a
// name longer than kLongPathLimit bytes or that could not stand in a folder ("." and "..",
// a separator, a control or other character a file name may not hold), more names than a
// folder holds.
bool NamesOf(const std::string& text, std::vector<std::wstring>& names) {
    std::vector<std::wstring> found;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) {
            const std::size_t length = end - start;
            if (length > kLongPathLimit || found.size() == kMaxListedNames) return false;
            const int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data() + start,
                                              static_cast<int>(length), nullptr, 0);
            if (n <= 0) return false;
            std::wstring name(static_cast<std::size_t>(n), L'\0');
            MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data() + start, static_cast<int>(length),
                                name.data(), n);
            // A zero character is one a file name may not hold, though the check's answer
            // for it is its "none".
            if (name == L"." || name == L".." || name.find(L'\0') != std::wstring::npos ||
                IllegalFileNameCharacter(name) != 0)
                return false;
            found.push_back(std::move(name));
        }
        start = end + 1;
    }
    names.insert(names.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
    return true;
}

} // namespace

std::vector<std::uint8_t> BuildNetStoreRequest(std::uint32_t operation, const std::wstring& first,
                                               const std::wstring& second) {
    const bool shortPaths = operation == kNetStoreCreateFolder || operation == kNetStoreListFiles;
    const std::size_t limit = shortPaths ? kShortPathLimit : kLongPathLimit;
    std::string firstUtf8;
    std::string secondUtf8;
    if (!Utf8Of(first, limit, firstUtf8) ||
        (operation == kNetStoreRenameFile && !Utf8Of(second, limit, secondUtf8))) {
        sys::SetNetworkFailure(sys::NetworkFailure::kBadPath);
        return {};
    }

    const auto userIdHook = sys::GetHostHooks().userId;
    const wchar_t* userId = userIdHook ? userIdHook() : nullptr;
    if (userId == nullptr || std::wcslen(userId) != kUserIdLength) {
        sys::SetNetworkFailure(sys::NetworkFailure::kNoUserId);
        return {};
    }

    const std::size_t total =
        31 + firstUtf8.size() + (operation == kNetStoreRenameFile ? 4 + secondUtf8.size() : 0);
    std::vector<std::uint8_t> request;
    request.reserve(total);
    PutInt32(request, static_cast<std::uint32_t>(total));
    PutInt32(request, 0);
    PutInt32(request, 1);
    PutInt32(request, operation);
    for (int i = 0; i < kUserIdLength; ++i)
        request.push_back(static_cast<std::uint8_t>(userId[i] & 0xff));
    PutText(request, firstUtf8);
    if (operation == kNetStoreRenameFile) PutText(request, secondUtf8);
    return request;
}

bool NetStoreRequest(std::uint32_t address, std::uint16_t port, const std::vector<std::uint8_t>& request,
                     std::string& reply, const sys::NetworkLimits& limits) {
    sys::BoundedConnection connection(limits);
    connection.ExpectBytes(request.size() + kShortReply);
    if (!connection.Connect(address, port)) {
        sys::SetNetworkFailure(connection.Failure());
        return false;
    }
    int got = 0;
    char buffer[kShortReply];
    if (connection.SendAll(request.data(), request.size())) got = connection.Receive(buffer, kShortReply);
    if (got > 0) reply.append(buffer, static_cast<std::size_t>(got));
    sys::SetNetworkFailure(got > 0 ? sys::NetworkFailure::kNone : connection.Failure());
    return true;
}

int NetStoreCreateProject(const wchar_t* folder) {
    std::uint32_t address = 0;
    std::uint16_t port = 0;
    if (folder == nullptr) return kNetStoreFailed;
    const int k = sys::ParseNetworkPath(folder, address, port);
    if (k == 0) {
        sys::SetNetworkFailure(sys::NetworkFailure::kBadPath);
        return kNetStoreFailed;
    }
    const std::vector<std::uint8_t> request = BuildNetStoreRequest(kNetStoreCreateFolder, folder + k);
    if (request.empty()) return kNetStoreFailed;
    std::string reply;
    if (!NetStoreRequest(address, port, request, reply)) return kNetStoreFailed;
    if (reply == "exist") return kNetStoreExists;
    if (reply == "ok") return kNetStoreCreated;
    if (reply == "no") {
        sys::SetNetworkFailure(sys::NetworkFailure::kRefused);
        return kNetStoreRefused;
    }
    // No reply says why already; any other is no answer of this request.
    if (!reply.empty()) sys::SetNetworkFailure(sys::NetworkFailure::kBadReply);
    return kNetStoreFailed;
}

bool NetStoreListFiles(std::uint32_t address, std::uint16_t port, const wchar_t* remotePattern,
                       std::vector<std::wstring>& names, const sys::NetworkLimits& limits) {
    if (remotePattern == nullptr) return false;
    const std::vector<std::uint8_t> request = BuildNetStoreRequest(kNetStoreListFiles, remotePattern);
    if (request.empty()) return false;
    sys::BoundedConnection connection(limits);
    connection.ExpectBytes(request.size() + 4);
    if (!connection.Connect(address, port) || !connection.SendAll(request.data(), request.size())) {
        sys::SetNetworkFailure(connection.Failure());
        return false;
    }

    std::vector<char> piece(kListPiece);
    std::string received;
    // The size word may come split; without all four bytes there is no reply to read.
    while (received.size() < 4) {
        const int got = connection.Receive(piece.data(), kListPiece);
        if (got <= 0) {
            sys::SetNetworkFailure(connection.Failure());
            return false;
        }
        received.append(piece.data(), static_cast<std::size_t>(got));
    }
    // A listing larger than the limit is no listing of sheet files: the rest is not waited for.
    const std::size_t announced = std::min<std::size_t>(ReadUInt32(received), limits.maxListBytes);
    connection.ExpectBytes(request.size() + 4 + announced);
    std::string text = received.substr(4);
    // Grown only as bytes come, never reserved from the announced size.
    while (text.size() < announced) {
        const int got = connection.Receive(piece.data(), kListPiece);
        if (got <= 0) {
            // A short reply: the names received so far, but not the one it cut, which is
            // no name the store holds.
            const std::size_t lastEnd = text.rfind('\n');
            text.resize(lastEnd == std::string::npos ? 0 : lastEnd + 1);
            break;
        }
        text.append(piece.data(), static_cast<std::size_t>(got));
    }
    if (text.size() > announced) text.resize(announced);

    if (!NamesOf(text, names)) {
        sys::SetNetworkFailure(sys::NetworkFailure::kBadReply);
        return false;
    }
    sys::SetNetworkFailure(sys::NetworkFailure::kNone);
    return true;
}

bool NetStoreRenameFile(std::uint32_t address, std::uint16_t port, const wchar_t* remotePath,
                        const wchar_t* newName) {
    if (remotePath == nullptr || newName == nullptr) return false;
    return ShortRequestAnswersOk(address, port,
                                 BuildNetStoreRequest(kNetStoreRenameFile, remotePath, newName));
}

bool NetStoreDeleteFile(std::uint32_t address, std::uint16_t port, const wchar_t* remotePath) {
    if (remotePath == nullptr) return false;
    return ShortRequestAnswersOk(address, port, BuildNetStoreRequest(kNetStoreDeleteFile, remotePath));
}
