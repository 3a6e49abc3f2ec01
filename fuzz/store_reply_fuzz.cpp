// Fuzz target: the network store's replies to a listing of files and to a time-stamp query,
// from a store on 127.0.0.1 (fuzz/loopback_store.h) that answers with the input. A listing
// gives the non-empty lines of the part of the reply its size word announces (of a reply cut
// short, the lines that came whole), each line one name, or, when that part is no text of
// file names, is refused whole; a time stamp is the reply's 8 bytes when it has exactly 8,
// and none otherwise.
// fuzz-link: host_project
//
// Input: one byte choosing the reply (even: a listing, odd: a time stamp), then the reply.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "fuzz/loopback_store.h"
#include "host/project/network_store.h"
#include "platform/winsock/winsock2.h"
#include "tolvek/sys/app/host_hooks.h"
#include "tolvek/sys/net/network_file_time.h"

namespace {

fuzz::LoopbackStore* g_tcp = nullptr;
fuzz::LoopbackStore* g_udp = nullptr;

const wchar_t* UserId() {
    return L"QUARNEL-001";
}

std::uint32_t Loopback() {
    return htonl(INADDR_LOOPBACK);
}

// The names the listing must give: the lines of the announced part that are not empty; of
// a reply shorter than it announced, only the lines that came whole.
std::vector<std::string> ExpectedLines(const std::uint8_t* reply, std::size_t size) {
    std::uint32_t announced = 0;
    std::memcpy(&announced, reply, 4);
    const std::size_t wanted = std::min<std::uint32_t>(announced, sys::kNetworkLimits.maxListBytes);
    std::string text(reinterpret_cast<const char*>(reply) + 4, std::min<std::size_t>(size - 4, wanted));
    if (text.size() < wanted) {
        const std::size_t lastEnd = text.rfind('\n');
        text.resize(lastEnd == std::string::npos ? 0 : lastEnd + 1);
    }
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

void CheckListing(const std::uint8_t* reply, std::size_t size) {
    g_tcp->SetReply(reply, size);
    std::vector<std::wstring> names{L"kept"};
    const bool listed = NetStoreListFiles(Loopback(), g_tcp->Port(), L"工程\\图纸\\*.dwg", names);
    if (size < 4) {
        if (listed || names.size() != 1)
            fuzz::Fail("store_reply_fuzz", "a reply without its size word listed names");
        return;
    }
    if (names.empty() || names.front() != L"kept")
        fuzz::Fail("store_reply_fuzz", "the names before were touched");
    // A reply that is no text of names (a line not UTF-8, too long, no file name) gives none.
    if (!listed) {
        if (names.size() != 1) fuzz::Fail("store_reply_fuzz", "a refused listing gave names");
        return;
    }
    const std::vector<std::string> lines = ExpectedLines(reply, size);
    // Every line is a name of its own.
    if (names.size() - 1 != lines.size()) fuzz::Fail("store_reply_fuzz", "not one name for each line");
    for (std::size_t i = 1; i < names.size(); ++i) {
        if (names[i].empty() || names[i].find_first_of(L"\n\\/") != std::wstring::npos || names[i] == L"." ||
            names[i] == L"..")
            fuzz::Fail("store_reply_fuzz", "an empty name, one across lines or one that leaves the folder");
    }
}

void CheckTimeStamp(const std::uint8_t* reply, std::size_t size) {
    g_udp->SetReply(reply, size);
    const std::uint64_t stamp =
        sys::QueryNetworkFileTime(Loopback(), g_udp->Port(), L"工程\\楼层\\工程.raro");
    std::uint64_t expected = 0;
    if (size == 8) std::memcpy(&expected, reply, 8);
    if (stamp != expected) fuzz::Fail("store_reply_fuzz", "a time stamp other than the reply's 8 bytes");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    WSADATA wsa;
    if (WSAStartup(MAKEWORD(2, 2), &wsa) != 0) fuzz::Fail("store_reply_fuzz", "no WinSock");
    sys::GetHostHooks().userId = &UserId;
    g_tcp = new fuzz::LoopbackStore(SOCK_STREAM); // both serve for the run
    g_udp = new fuzz::LoopbackStore(SOCK_DGRAM);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || size > (1u << 20)) return 0;
    if (data[0] % 2 == 0)
        CheckListing(data + 1, size - 1);
    else if (size - 1 <= 1024)
        CheckTimeStamp(data + 1, size - 1);
    return 0;
}
