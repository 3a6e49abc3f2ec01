// The tests' hold on the built exchange library: loaded by path as the host loads it, with the
// records a read delivers decoded into plain values.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace exchange::test {

struct Record {
    std::int32_t kind = 0;
    std::uint32_t colour = 0; // the word as delivered (0x00BBGGRR)
    std::string layer;
    std::vector<double> numbers; // the kind's numbers in their record order
    std::string text;            // texts
    std::uint8_t flag = 0;       // polyline closed, text alignment
    bool decoded = false;        // the bytes held the kind's layout exactly
};

struct Read {
    std::vector<Record> records;
    std::int32_t outcome = -1;
    std::string report;
};

class ExchangeLibrary {
public:
    // Loads the library and makes an instance from the program's data block.
    ExchangeLibrary();
    ~ExchangeLibrary();
    ExchangeLibrary(const ExchangeLibrary&) = delete;
    ExchangeLibrary& operator=(const ExchangeLibrary&) = delete;

    bool Ready() const { return instance_ != nullptr; }
    Read ReadFile(const std::string& path);
    // Begin, the records (kind, bytes), end; the write report's outcome and text.
    std::int32_t WriteFile(const std::vector<std::pair<std::int32_t, std::string>>& records,
                           const std::string& path, std::string& report);

private:
    void* module_ = nullptr;
    void* instance_ = nullptr;
};

// The import record's fields, checked against its size.
Record DecodeRecord(std::int32_t kind, const void* data, std::int32_t size);

} // namespace exchange::test
