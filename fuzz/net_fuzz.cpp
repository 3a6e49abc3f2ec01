// Fuzz target: the reply to a download from the network project store. A store on 127.0.0.1
// (fuzz/loopback_store.h) takes each request whole and answers with the input, then closes
// its side. The client must give exactly the announced bytes when the reply holds them all,
// and nothing otherwise.
// fuzz-link: sys_net sys_stream
//
// Input: the store's reply: int32 length, then the file's bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "fuzz/fuzz_support.h"
#include "fuzz/loopback_store.h"
#include "platform/winsock/winsock2.h"
#include "tolvek/sys/app/host_hooks.h"
#include "tolvek/sys/net/network_file.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace {

fuzz::LoopbackStore* g_store = nullptr;
std::wstring g_path;

const wchar_t* UserId() {
    return L"QUARNEL-001";
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    WSADATA wsa;
    if (WSAStartup(MAKEWORD(2, 2), &wsa) != 0) fuzz::Fail("net_fuzz", "no WinSock");
    sys::GetHostHooks().userId = &UserId;
    g_store = new fuzz::LoopbackStore(SOCK_STREAM); // serves for the run
    g_path = L"IP:\\127.0.0.1:" + std::to_wstring(g_store->Port()) + L"\\工程\\楼层\\Partition.data";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    g_store->SetReply(data, size);
    const std::unique_ptr<sys::MemoryStream> file = sys::LoadNetworkFile(g_path.c_str());

    std::int32_t announced = -1;
    if (size >= 4) std::memcpy(&announced, data, 4);
    const bool whole = announced >= 0 && size - 4 >= static_cast<std::size_t>(announced);
    if (!whole) {
        if (file) fuzz::Fail("net_fuzz", "a reply short of its length gave a file");
        return 0;
    }
    if (!file) fuzz::Fail("net_fuzz", "a whole reply gave no file");
    if (file->Size() != static_cast<std::uint32_t>(announced) || file->Tell() != 0 ||
        (announced > 0 && std::memcmp(file->Data(), data + 4, static_cast<std::size_t>(announced)) != 0))
        fuzz::Fail("net_fuzz", "a whole reply gave other bytes");
    return 0;
}
