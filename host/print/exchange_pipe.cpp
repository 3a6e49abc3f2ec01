#include "host/print/exchange_pipe.h"

#include <chrono>
#include <cstdint>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "platform/kernel/pipe.h"
#include "platform/windows.h"

namespace host::print {

PipeSend SendExchangeDocument(const wchar_t* pipe, const std::string& bytes, unsigned timeoutMs) {
    // A busy server is waited for no longer than the write is.
    if (!WaitNamedPipeW(pipe, timeoutMs)) return PipeSend::NoServer;
    HANDLE h = CreateFileW(pipe, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return PipeSend::OpenFailed;

    // The write runs beside this thread so that a server that never reads can be given up:
    // ending the connection makes the waiting write fail.
    std::mutex m;
    std::condition_variable done;
    bool finished = false;
    bool written = false;
    std::thread writer([&] {
        DWORD put = 0;
        const BOOL ok = WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &put, nullptr);
        std::lock_guard lock(m);
        written = ok && put == bytes.size();
        finished = true;
        done.notify_one();
    });
    bool timedOut = false;
    {
        std::unique_lock lock(m);
        if (!done.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return finished; })) {
            timedOut = true;
            lock.unlock();
            DisconnectNamedPipe(h);
        }
    }
    writer.join();
    if (!timedOut && written) FlushFileBuffers(h);
    DisconnectNamedPipe(h);
    CloseHandle(h);
    if (timedOut) return PipeSend::TimedOut;
    return written ? PipeSend::Sent : PipeSend::WriteFailed;
}

const wchar_t* PipeSendTip(PipeSend result) {
    switch (result) {
    case PipeSend::Sent: return L"数据已发送！";
    case PipeSend::NoServer: return L"没有准备好料表！";
    default: return L"发送失败！";
    }
}

bool WriteExchangeFile(const wchar_t* path, const std::string& bytes) {
    if (!path || bytes.size() > UINT32_MAX) return false;
    // Written beside the old list and renamed over it: a write that fails part-way (a full
    // disk) leaves the list that was there, not a cut one.
    const std::wstring target(path);
    const std::wstring temporary = target + L".~part";
    HANDLE h = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    DWORD put = 0;
    bool ok = WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &put, nullptr) && put == bytes.size();
    ok = FlushFileBuffers(h) && ok;
    ok = CloseHandle(h) && ok;
    ok = ok && MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!ok) DeleteFileW(temporary.c_str());
    return ok;
}

} // namespace host::print
