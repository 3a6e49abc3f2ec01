// A named-pipe server for the tests: listens on the pipe's socket, accepts one client, greets
// it, and then either hangs up at once or collects what the client writes until it ends the
// connection. Every wait is bounded.
#pragma once

#include <atomic>
#include <string>
#include <thread>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/kernel/pipe.h"

class PipeTestServer {
public:
    enum class Mode { Collect, HangUp };

    PipeTestServer(const wchar_t* pipePath, std::string greeting, Mode mode = Mode::Collect)
        : socketPath_(platform::NamedPipeSocketPath(pipePath)), greeting_(std::move(greeting)), mode_(mode) {
        mkdir(platform::NamedPipeFolder().c_str(), 0700);
        listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        socketPath_.copy(address.sun_path, sizeof address.sun_path - 1);
        unlink(socketPath_.c_str());
        if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            listen(listener_, 8) == 0)
            worker_ = std::thread([this] { Serve(); });
    }

    ~PipeTestServer() {
        if (worker_.joinable()) worker_.join();
        close(listener_);
        unlink(socketPath_.c_str());
    }

    bool Listening() const { return !socketPath_.empty() && worker_.joinable(); }

    // Waits for the client to end the connection (bounded) and answers what it wrote.
    std::string Received() {
        if (worker_.joinable()) worker_.join();
        return received_;
    }

private:
    static constexpr int kBound = 10000; // ms

    void Serve() {
        pollfd waiting{listener_, POLLIN, 0};
        if (poll(&waiting, 1, kBound) != 1) return;
        const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) return;
        if (!greeting_.empty()) send(client, greeting_.data(), greeting_.size(), MSG_NOSIGNAL);
        if (mode_ == Mode::Collect) {
            char chunk[65536];
            for (;;) {
                pollfd reading{client, POLLIN, 0};
                if (poll(&reading, 1, kBound) != 1) break;
                const ssize_t got = recv(client, chunk, sizeof chunk, 0);
                if (got <= 0) break;
                received_.append(chunk, static_cast<std::size_t>(got));
            }
        }
        close(client);
    }

    std::string socketPath_;
    std::string greeting_;
    Mode mode_;
    int listener_ = -1;
    std::string received_;
    std::thread worker_;
};
