// A network project store on 127.0.0.1 for the project's tests: it keeps files in memory
// and serves every TCP operation (1 create folder, 2 upload, 3 download, 4 list, 5 rename,
// 6 delete) and the UDP time-stamp query, one connection after the other, until it goes.
// Every wait is bounded.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace test {

class LoopbackProjectStore {
public:
    LoopbackProjectStore();
    ~LoopbackProjectStore();
    LoopbackProjectStore(const LoopbackProjectStore&) = delete;
    LoopbackProjectStore& operator=(const LoopbackProjectStore&) = delete;

    std::uint16_t Port() const { return port_; }
    // "IP:\127.0.0.1:<port>\" + remote.
    std::wstring Location(const std::wstring& remote) const;

    // What the store answers to an upload or a folder creation; empty: its own answer.
    void SetUploadAnswer(const std::string& answer);
    void SetCreateAnswer(const std::string& answer);
    // A raw reply sent to the next request of any kind, in pieces (for the list tests).
    void SetScriptedReply(std::vector<std::string> pieces);

    bool HasFile(const std::string& remote) const;
    std::string File(const std::string& remote) const;
    void PutFile(const std::string& remote, const std::string& bytes);
    bool HasFolder(const std::string& remote) const;
    int Requests() const { return requests_; }
    // The whole header of the last TCP request.
    std::vector<std::uint8_t> LastHeader() const;

private:
    void RunTcp();
    void RunUdp();
    void Serve(int client);
    std::uint64_t Tick();

    int listener_ = -1;
    int udp_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    mutable std::mutex mutex_;
    std::map<std::string, std::string> files_;
    std::map<std::string, std::uint64_t> stamps_;
    std::set<std::string> folders_;
    std::uint64_t clock_ = 0;
    std::string uploadAnswer_;
    std::string createAnswer_;
    std::vector<std::string> scripted_;
    std::vector<std::uint8_t> lastHeader_;
    std::thread tcp_;
    std::thread udp_thread_;
};

} // namespace test
