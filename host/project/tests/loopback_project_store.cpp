// The in-memory loopback store, on plain POSIX sockets so that it shares nothing with the
// client it checks.
#include "host/project/tests/loopback_project_store.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace test {

namespace {

// Answers project requests over TCP and time-stamp queries over UDP, one thread for each, from
// maps that the test's own calls also read and change. One mutex guards those maps. RunTcp accepts
// a connection and hands it to Serve, which reads one length-prefixed request, sends the reply and
// leaves the closing to RunTcp. RunUdp reads the stamps that uploads and PutFile leave behind.
// Paths to look up go through Normal first, so that both slash styles find the same entry.
constexpr int kStepMs = 20;
constexpr std::uint32_t kMaxHeader = 4096;
// 16 * 1,048,576 = 16,777,216 bytes. Serve checks a claimed size against this before it allocates
// the buffer.
constexpr std::uint32_t kMaxData = 16u << 20;

// Gives a bound socket that the caller must close, or -1. Port 0 lets the system choose a free
// port, which PortOf then reads back.
int BindLoopback(int type, std::uint16_t port) {
    int s = ::socket(AF_INET, type, 0);
    if (s < 0) return -1;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(s);
        return -1;
    }
    return s;
}

std::uint16_t PortOf(int s) {
    sockaddr_in a{};
    socklen_t length = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &length);
    return ntohs(a.sin_port);
}

// A timeout and a failed poll both count as not readable. An error or hang-up on the socket counts
// as readable, and the next call on it reports the failure.
bool Readable(int s, int ms) {
    pollfd p{s, POLLIN, 0};
    return ::poll(&p, 1, ms) > 0;
}

// TCP may deliver a request in any number of parts, so this loops until n bytes are in. The 5000
// ms limit applies to each wait, not to the whole; with n = 0 it succeeds at once.
bool ReceiveAll(int s, std::uint8_t* out, std::size_t n) {
    while (n > 0) {
        if (!Readable(s, 5000)) return false;
        const ssize_t got = ::recv(s, out, n, 0);
        if (got <= 0) return false;
        out += got;
        n -= static_cast<std::size_t>(got);
    }
    return true;
}

void SendAll(int s, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // MSG_NOSIGNAL turns a client that has hung up into an error return; without it SIGPIPE
        // could end the test program.
        const ssize_t sent = ::send(s, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (sent <= 0) return;
        done += static_cast<std::size_t>(sent);
    }
}

// Lowest byte first, at any alignment: 2C 01 00 00 gives 44 + 256 = 300.
std::uint32_t ReadUInt32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// The same byte order as ReadUInt32. -1 becomes four FF bytes.
std::string Int32Text(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    return std::string{static_cast<char>(u), static_cast<char>(u >> 8), static_cast<char>(u >> 16),
                       static_cast<char>(u >> 24)};
}

// "/a/b.zaz" becomes "a\b.zaz". Case is kept, so keys differ by case.
std::string Normal(std::string path) {
    for (char& c : path)
        if (c == '/') c = '\\';
    while (!path.empty() && path[0] == '\\')
        path.erase(0, 1);
    return path;
}

std::string FolderOf(const std::string& path) {
    const std::size_t at = path.rfind('\\');
    return at == std::string::npos ? std::string() : path.substr(0, at);
}

} // namespace

// The system picks the TCP port and UDP then takes the same number, as a location names only one.
// If listening fails, no thread starts and port_ stays 0; if only UDP fails, TCP is still served.
LoopbackProjectStore::LoopbackProjectStore() {
    listener_ = BindLoopback(SOCK_STREAM, 0);
    if (listener_ >= 0 && ::listen(listener_, 8) == 0) {
        port_ = PortOf(listener_);
        udp_ = BindLoopback(SOCK_DGRAM, port_);
        tcp_ = std::thread([this] { RunTcp(); });
        if (udp_ >= 0) udp_thread_ = std::thread([this] { RunUdp(); });
    }
}

LoopbackProjectStore::~LoopbackProjectStore() {
    // The threads are joined before the sockets are closed, so neither can poll a closed
    // descriptor. An idle loop sees stop_ within about kStepMs; a request under way is finished
    // first.
    stop_ = true;
    if (tcp_.joinable()) tcp_.join();
    if (udp_thread_.joinable()) udp_thread_.join();
    if (listener_ >= 0) ::close(listener_);
    if (udp_ >= 0) ::close(udp_);
}

std::wstring LoopbackProjectStore::Location(const std::wstring& remote) const {
    return L"IP:\\127.0.0.1:" + std::to_wstring(port_) + L"\\" + remote;
}

void LoopbackProjectStore::SetUploadAnswer(const std::string& answer) {
    std::lock_guard<std::mutex> lock(mutex_);
    uploadAnswer_ = answer;
}

void LoopbackProjectStore::SetCreateAnswer(const std::string& answer) {
    std::lock_guard<std::mutex> lock(mutex_);
    createAnswer_ = answer;
}

void LoopbackProjectStore::SetScriptedReply(std::vector<std::string> pieces) {
    std::lock_guard<std::mutex> lock(mutex_);
    scripted_ = std::move(pieces);
}

bool LoopbackProjectStore::HasFile(const std::string& remote) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return files_.count(Normal(remote)) > 0;
}

// A missing file and an empty one both give an empty string; HasFile tells them apart.
std::string LoopbackProjectStore::File(const std::string& remote) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = files_.find(Normal(remote));
    return found == files_.end() ? std::string() : found->second;
}

void LoopbackProjectStore::PutFile(const std::string& remote, const std::string& bytes) {
    std::lock_guard<std::mutex> lock(mutex_);
    files_[Normal(remote)] = bytes;
    stamps_[Normal(remote)] = Tick();
}

// The caller holds mutex_, which also guards clock_.
std::uint64_t LoopbackProjectStore::Tick() {
    // The time of the change as a file time, later than every earlier one.
    const auto since1970 = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::system_clock::now().time_since_epoch()).count();
    // File times count 100 ns units from 1601, hence the division by 100 and the added distance to
    // 1970.
    const std::uint64_t now = static_cast<std::uint64_t>(since1970 / 100) + 116444736000000000ull;
    // Two changes in one unit, or a system clock set back, still get rising stamps: with clock_
    // 500 and now 500 the result is 501.
    clock_ = now > clock_ ? now : clock_ + 1;
    return clock_;
}

bool LoopbackProjectStore::HasFolder(const std::string& remote) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return folders_.count(Normal(remote)) > 0;
}

std::vector<std::uint8_t> LoopbackProjectStore::LastHeader() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lastHeader_;
}

void LoopbackProjectStore::RunTcp() {
    while (!stop_) {
        if (!Readable(listener_, kStepMs)) continue;
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        Serve(client);
        ::close(client);
    }
}

void LoopbackProjectStore::Serve(int client) {
    std::uint8_t word[4];
    if (!ReceiveAll(client, word, 4)) return;
    const std::uint32_t total = ReadUInt32(word);
    // The first word is the header's whole length, itself included. At least 31 bytes keeps the
    // fixed fields read below, the last at 27 to 30, inside the buffer.
    if (total < 31 || total > kMaxHeader) return;
    std::vector<std::uint8_t> header(total);
    std::memcpy(header.data(), word, 4);
    if (!ReceiveAll(client, header.data() + 4, total - 4)) return;
    // Counted as soon as the header is in, so a request dropped by the checks below counts too.
    ++requests_;
    const std::uint32_t size = ReadUInt32(header.data() + 4);
    const std::uint32_t operation = ReadUInt32(header.data() + 12);
    const std::uint32_t len1 = ReadUInt32(header.data() + 27);
    if (size > kMaxData || 31 + len1 > total) return;
    const std::string first = Normal(std::string(header.begin() + 31, header.begin() + 31 + len1));
    std::string second;
    // Only a rename carries a second string, its length right after the path. With len1 = 5 the
    // length is at 36 and the text at 40. If it does not fit, second stays empty and the rename is
    // answered "no".
    if (operation == 5 && 35 + len1 <= total) {
        const std::uint32_t len2 = ReadUInt32(header.data() + 31 + len1);
        if (35 + len1 + len2 <= total) second = std::string(header.begin() + 35 + len1, header.begin() + 35 + len1 + len2);
    }
    std::string data(size, '\0');
    // The data is read before the lock is taken, so a slow client does not hold up the test's
    // calls or the UDP thread.
    if (size > 0 && !ReceiveAll(client, reinterpret_cast<std::uint8_t*>(data.data()), size)) return;

    std::unique_lock<std::mutex> lock(mutex_);
    lastHeader_ = header;
    if (!scripted_.empty()) {
        // Taken out under the lock, so the script serves one request only; that request's
        // operation is not carried out.
        const std::vector<std::string> pieces = std::move(scripted_);
        scripted_.clear();
        lock.unlock();
        for (const std::string& piece : pieces) {
            SendAll(client, piece);
            // The pause makes it likely that the client receives the pieces apart, not merged into
            // one read.
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
        return;
    }
    std::string reply;
    switch (operation) {
    case 1:
        // A set answer replaces the work as well as the reply: no folder is added. Uploads behave
        // alike and store nothing.
        if (!createAnswer_.empty()) reply = createAnswer_;
        else if (folders_.count(first)) reply = "exist";
        else {
            folders_.insert(first);
            reply = "ok";
        }
        break;
    case 2:
        if (!uploadAnswer_.empty()) {
            reply = uploadAnswer_;
        } else {
            files_[first] = data;
            stamps_[first] = Tick();
            reply = "ok";
        }
        break;
    case 3: {
        auto found = files_.find(first);
        // Length -1 means no such file, whereas an empty file has length 0.
        reply = found == files_.end() ? Int32Text(-1) : Int32Text(static_cast<std::int32_t>(found->second.size())) + found->second;
        break;
    }
    case 4: {
        // The pattern is a folder and "*" + a suffix.
        const std::size_t star = first.find('*');
        // "a\*.zaz" gives folder "a\" and suffix ".zaz": "a\b.zaz" is listed as "b.zaz", while
        // "a\c\d.zaz" is passed over because its rest still holds a separator.
        const std::string folder = star == std::string::npos ? first : first.substr(0, star);
        const std::string suffix = star == std::string::npos ? std::string() : first.substr(star + 1);
        std::string names;
        for (const auto& [path, bytes] : files_) {
            if (path.compare(0, folder.size(), folder) != 0) continue;
            const std::string name = path.substr(folder.size());
            if (name.find('\\') != std::string::npos || name.size() < suffix.size() ||
                name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
                continue;
            names += name + "\n";
        }
        reply = Int32Text(static_cast<std::int32_t>(names.size())) + names;
        break;
    }
    case 5: {
        auto found = files_.find(first);
        if (found == files_.end() || second.empty()) {
            reply = "no";
            break;
        }
        // The new name stays in the old folder: "a\b.zaz" renamed to "c.zaz" becomes "a\c.zaz".
        // Inserting into a map leaves found valid for the erase.
        const std::string folder = FolderOf(first);
        files_[folder.empty() ? second : folder + "\\" + second] = found->second;
        files_.erase(found);
        reply = "ok";
        break;
    }
    case 6:
        reply = files_.erase(first) ? "ok" : "no";
        break;
    default:
        reply = "no";
    }
    // Sending can block, so the lock goes first.
    lock.unlock();
    SendAll(client, reply);
}

void LoopbackProjectStore::RunUdp() {
    while (!stop_) {
        if (!Readable(udp_, kStepMs)) continue;
        std::uint8_t buffer[2048];
        sockaddr_in from{};
        socklen_t length = sizeof from;
        const ssize_t got = ::recvfrom(udp_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &length);
        // The path's length is at byte 16 and its text from 20. A datagram too short for either
        // gets no answer.
        if (got < 20) continue;
        const std::uint32_t n = ReadUInt32(buffer + 16);
        if (20 + n > static_cast<std::uint32_t>(got)) continue;
        const std::string path = Normal(std::string(buffer + 20, buffer + 20 + n));
        // Zero is the answer for a path without a stamp.
        std::uint64_t stamp = 0;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (auto found = stamps_.find(path); found != stamps_.end()) stamp = found->second;
        }
        std::uint8_t reply[8];
        for (int i = 0; i < 8; ++i)
            reply[i] = static_cast<std::uint8_t>(stamp >> (8 * i));
        ::sendto(udp_, reply, sizeof reply, 0, reinterpret_cast<sockaddr*>(&from), length);
    }
}

} // namespace test
