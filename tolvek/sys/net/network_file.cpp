// Whole-file upload and download with the network project store over TCP.
//
// Request header (31 + n bytes, little-endian, no padding), then on upload the file bytes:
//   offset  width     content
//   0       int32     total header length, 31 + n
//   4       int32     data size: the file bytes that follow (upload), 0 (download)
//   8       int32     1
//   12      int32     operation: 2 upload, 3 download
//   16      11 bytes  user id: the low byte of each of its 11 characters
//   27      int32     n, the byte length of the remote path, 1 to 224
//   31      n bytes   the remote path in UTF-8, no terminator
// Reply to an upload: a short text; only exactly the two bytes "ok" mean success.
// Reply to a download: int32 data length c, then c bytes of file content.
//
// The peer is outside the program and treated as hostile: the length word is gathered
// whole, a negative length, one beyond the largest file or a reply shorter than it
// announces is a failure, the stream grows only as bytes arrive and never beyond the
// announced length, and the transfer is held to the NetworkLimits (network_limits.h): a
// time-out for each send and receive, a deadline for the whole that the announced size
// fixes, and a least rate over every stall window.
#include "tolvek/sys/net/network_file.h"

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <new>
#include <vector>

#include "platform/kernel/codepage.h"
#include "tolvek/sys/app/host_hooks.h"
#include "tolvek/sys/net/bounded_connection.h"
#include "tolvek/sys/net/network_failure.h"
#include "tolvek/sys/net/network_path.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace sys {

namespace {

constexpr int kHeaderBytes = 31;
constexpr int kUserIdLength = 11;
constexpr int kMaxPathBytes = 224;
constexpr int kReceiveChunk = 10240;
constexpr int kReplyBytes = 20;
constexpr std::uint32_t kUpload = 2;
constexpr std::uint32_t kDownload = 3;

void PutInt32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

struct Request {
    std::uint32_t address = 0;
    std::uint16_t port = 0;
    std::vector<std::uint8_t> header;
};

// The store's address and the request header for path, or false when the path is no
// network path, the host has no user id of exactly 11 characters, or the remote part is
// empty or longer than 224 UTF-8 bytes. Nothing goes on the wire before these checks.
bool PrepareRequest(const wchar_t* path, std::uint32_t operation, std::uint32_t dataSize, Request& request) {
    const int prefix = ParseNetworkPath(path, request.address, request.port);
    if (prefix == 0) {
        SetNetworkFailure(NetworkFailure::kBadPath);
        return false;
    }

    const auto userIdHook = GetHostHooks().userId;
    const wchar_t* userId = userIdHook ? userIdHook() : nullptr;
    if (userId == nullptr || std::wcslen(userId) != kUserIdLength) {
        SetNetworkFailure(NetworkFailure::kNoUserId);
        return false;
    }

    const wchar_t* remote = path + prefix;
    const int length = static_cast<int>(std::wcslen(remote));
    char remoteUtf8[kMaxPathBytes];
    const int n = length == 0 ? 0
                              : WideCharToMultiByte(CP_UTF8, 0, remote, length, remoteUtf8, kMaxPathBytes,
                                                    nullptr, nullptr);
    if (n <= 0) {
        SetNetworkFailure(NetworkFailure::kBadPath);
        return false;
    }

    std::vector<std::uint8_t>& h = request.header;
    h.reserve(kHeaderBytes + n);
    PutInt32(h, static_cast<std::uint32_t>(kHeaderBytes + n));
    PutInt32(h, dataSize);
    PutInt32(h, 1);
    PutInt32(h, operation);
    for (int i = 0; i < kUserIdLength; ++i)
        h.push_back(static_cast<std::uint8_t>(userId[i] & 0xff));
    PutInt32(h, static_cast<std::uint32_t>(n));
    h.insert(h.end(), remoteUtf8, remoteUtf8 + n);
    return true;
}

} // namespace

bool SaveNetworkFile(const wchar_t* path, const MemoryStream& stream, const NetworkLimits& limits) {
    Request request;
    if (!PrepareRequest(path, kUpload, stream.Size(), request)) return false;
    BoundedConnection transfer(limits);
    transfer.ExpectBytes(request.header.size() + stream.Size() + kReplyBytes);
    if (!transfer.Connect(request.address, request.port) ||
        !transfer.SendAll(request.header.data(), request.header.size()) ||
        !transfer.SendAll(stream.Data(), stream.Size())) {
        SetNetworkFailure(transfer.Failure());
        return false;
    }

    // The reply is one short text; a split "o" + "k" is still read whole.
    char reply[kReplyBytes];
    int received = 0;
    while (received < 2) {
        const int got = transfer.Receive(reply + received, kReplyBytes - received);
        if (got <= 0) break;
        received += got;
    }
    const bool ok = received == 2 && reply[0] == 'o' && reply[1] == 'k';
    // Less than two bytes: the store went before it said anything whole.
    SetNetworkFailure(ok ? NetworkFailure::kNone
                         : received < 2 ? transfer.Failure() : NetworkFailure::kRefused);
    return ok;
}

namespace {

// The file's first `keep` bytes (all of it when it is shorter); the rest is not waited for.
std::unique_ptr<MemoryStream> Download(const wchar_t* path, std::uint32_t keep, const NetworkLimits& limits) {
    Request request;
    if (!PrepareRequest(path, kDownload, 0, request)) return nullptr;
    BoundedConnection transfer(limits);
    transfer.ExpectBytes(request.header.size() + 4);
    if (!transfer.Connect(request.address, request.port) ||
        !transfer.SendAll(request.header.data(), request.header.size())) {
        SetNetworkFailure(transfer.Failure());
        return nullptr;
    }

    std::vector<std::uint8_t> chunk(kReceiveChunk);
    // The 4-byte length word may come in several pieces.
    int received = 0;
    while (received < 4) {
        const int got = transfer.Receive(chunk.data() + received, kReceiveChunk - received);
        if (got <= 0) {
            SetNetworkFailure(transfer.Failure());
            return nullptr;
        }
        received += got;
    }
    const std::int32_t announced = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(chunk[0]) | static_cast<std::uint32_t>(chunk[1]) << 8 |
        static_cast<std::uint32_t>(chunk[2]) << 16 | static_cast<std::uint32_t>(chunk[3]) << 24);
    // A negative length is the store's word for a file it does not have. A file of which only
    // the start is taken may be of any size: the rest never comes in.
    const bool whole = announced >= 0 && static_cast<std::uint32_t>(announced) <= keep;
    if (announced < 0 || (whole && static_cast<std::uint32_t>(announced) > limits.maxFileBytes)) {
        SetNetworkFailure(announced < 0 ? NetworkFailure::kMissing : NetworkFailure::kTooLarge);
        return nullptr;
    }
    const std::uint32_t expected = whole ? static_cast<std::uint32_t>(announced) : keep;
    transfer.ExpectBytes(request.header.size() + 4 + std::uint64_t{expected});

    // Grown as the bytes come, never reserved from the announced length alone and never
    // beyond it; bytes beyond the announced length are not part of the file.
    auto stream = std::make_unique<MemoryStream>();
    std::uint32_t pending = static_cast<std::uint32_t>(received - 4);
    const std::uint8_t* data = chunk.data() + 4;
    for (;;) {
        const std::uint32_t take = std::min(pending, expected - stream->Size());
        if (take > stream->Capacity() - stream->Size())
            stream->ReserveExactly(
                std::min(expected, std::max(stream->Size() + take, stream->Capacity() * 2)));
        stream->Write(data, take);
        if (stream->Size() >= expected) break;
        const int got = transfer.Receive(chunk.data(), kReceiveChunk);
        // Closed, failed, timed out, stalled or past the deadline before the whole file came.
        if (got <= 0) {
            SetNetworkFailure(transfer.Failure());
            return nullptr;
        }
        pending = static_cast<std::uint32_t>(got);
        data = chunk.data();
    }
    stream->Seek(0);
    SetNetworkFailure(NetworkFailure::kNone);
    return stream;
}

} // namespace

std::unique_ptr<MemoryStream> LoadNetworkFile(const wchar_t* path, const NetworkLimits& limits) {
    // A file larger than the memory the program can get is no file either.
    try {
        return Download(path, UINT32_MAX, limits);
    } catch (const char*) {
    } catch (const std::bad_alloc&) {
    }
    SetNetworkFailure(NetworkFailure::kTooLarge);
    return nullptr;
}

std::unique_ptr<MemoryStream> LoadNetworkFileStart(const wchar_t* path, std::uint32_t maxBytes,
                                                   const NetworkLimits& limits) {
    try {
        return Download(path, std::min(maxBytes, limits.maxFileBytes), limits);
    } catch (const char*) {
    } catch (const std::bad_alloc&) {
    }
    SetNetworkFailure(NetworkFailure::kTooLarge);
    return nullptr;
}

} // namespace sys
