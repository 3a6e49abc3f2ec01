// The print system on libcups: the server's queues and jobs sent to them as PDF.
//
// Every call opens its own connection to the server CUPS is configured for (CUPS_SERVER,
// client.conf, else the local scheduler), gives up connecting after two seconds and waiting
// for an answer after ten, and closes it again, so that no call hangs on a missing or stuck
// server and any thread may call.
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cups/cups.h>
#include <memory>

#include "platform/print/print_system.h"

namespace platform::print {

namespace {

constexpr int kConnectMs = 2000;
constexpr double kAnswerSeconds = 10.0;

struct HttpClose {
    void operator()(http_t* http) const { httpClose(http); }
};
using Connection = std::unique_ptr<http_t, HttpClose>;

Connection Connect() {
    http_t* http =
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kConnectMs, nullptr);
    if (http)
        httpSetTimeout(
            http, kAnswerSeconds, [](http_t*, void*) { return 0; }, nullptr);
    return Connection(http);
}

std::string OptionOf(const cups_dest_t& d, const char* name) {
    const char* value = cupsGetOption(name, d.num_options, d.options);
    return value ? value : "";
}

class Cups : public PrintSystem {
public:
    std::vector<Queue> Queues() override {
        std::vector<Queue> queues;
        Connection http = Connect();
        if (!http) return queues;
        cups_dest_t* dests = nullptr;
        const int n = cupsGetDests2(http.get(), &dests);
        for (int i = 0; i < n; ++i) {
            const cups_dest_t& d = dests[i];
            if (!d.name || d.instance) continue; // instances are option sets of a queue listed already
            Queue q;
            q.name = d.name;
            q.isDefault = d.is_default != 0;
            const long type = std::strtol(OptionOf(d, "printer-type").c_str(), nullptr, 10);
            q.remote = (type & (CUPS_PRINTER_REMOTE | CUPS_PRINTER_DISCOVERED)) != 0;
            q.stopped = OptionOf(d, "printer-state") == "5";
            q.info = OptionOf(d, "printer-info");
            q.location = OptionOf(d, "printer-location");
            q.makeModel = OptionOf(d, "printer-make-and-model");
            q.media = OptionOf(d, "media");
            queues.push_back(std::move(q));
        }
        cupsFreeDests(n, dests);
        return queues;
    }

    bool Submit(const std::string& queue, const std::string& pdfPath, const std::string& title,
                const PrintOptions& options, std::string* error) override {
        auto fail = [&](const char* what) {
            if (error) *error = what ? what : "CUPS error";
            return false;
        };
        const int fd = open(pdfPath.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return fail("the spooled document cannot be read");
        Connection http = Connect();
        if (!http) {
            close(fd);
            return fail("no CUPS server");
        }
        cups_option_t* cupsOptions = nullptr;
        int count = 0;
        for (const auto& [name, value] : options)
            count = cupsAddOption(name.c_str(), value.c_str(), count, &cupsOptions);
        const int job = cupsCreateJob(http.get(), queue.c_str(), title.c_str(), count, cupsOptions);
        cupsFreeOptions(count, cupsOptions);
        if (job <= 0) {
            close(fd);
            return fail(cupsLastErrorString());
        }
        bool sent = cupsStartDocument(http.get(), queue.c_str(), job, title.c_str(), CUPS_FORMAT_PDF, 1) ==
                    HTTP_STATUS_CONTINUE;
        char buffer[65536];
        while (sent) {
            const ssize_t got = read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) sent = false;
            if (got <= 0) break;
            sent = cupsWriteRequestData(http.get(), buffer, static_cast<size_t>(got)) == HTTP_STATUS_CONTINUE;
        }
        close(fd);
        if (!sent || cupsFinishDocument(http.get(), queue.c_str()) != IPP_STATUS_OK) {
            std::string reason = cupsLastErrorString() ? cupsLastErrorString() : "CUPS error";
            cupsCancelJob2(http.get(), queue.c_str(), job, 0);
            return fail(reason.c_str());
        }
        return true;
    }
};

} // namespace

PrintSystem& CupsPrintSystem() {
    static Cups cups;
    return cups;
}

} // namespace platform::print
