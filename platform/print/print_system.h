// Where printers come from and where printed documents go: CUPS, or a stand-in that a test
// installs (print_test_hooks.h). Internal to the layer.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform::print {

// One queue as the print system describes it; texts in UTF-8, as the server sent them.
struct Queue {
    std::string name;
    bool isDefault = false;
    bool remote = false; // a queue of another server
    bool stopped = false;
    std::string info; // the description
    std::string location;
    std::string makeModel; // the driver
    std::string media;     // the default paper, as CUPS names it ("iso_a4_210x297mm", "A4", ...)
};

using PrintOptions = std::vector<std::pair<std::string, std::string>>;

class PrintSystem {
public:
    virtual ~PrintSystem() = default;
    // The queues; none when there is no print system.
    virtual std::vector<Queue> Queues() = 0;
    // Prints a PDF file on a queue; false with *error set when the system refuses it.
    virtual bool Submit(const std::string& queue, const std::string& pdfPath, const std::string& title,
                        const PrintOptions& options, std::string* error) = 0;
};

// The system in use: the test stand-in when one is installed, else CUPS.
PrintSystem& CurrentPrintSystem();
PrintSystem& CupsPrintSystem();

} // namespace platform::print
