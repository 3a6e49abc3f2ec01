// A zip archive built in memory with minizip: entries are deflated one by one into a byte
// block that grows with the archive, and the finished bytes are taken at the end.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class MemoryZipWriter {
public:
    MemoryZipWriter();
    ~MemoryZipWriter();
    MemoryZipWriter(const MemoryZipWriter&) = delete;
    MemoryZipWriter& operator=(const MemoryZipWriter&) = delete;

    // Adds an entry under `name` (forward slashes). False when the archive refused it.
    bool Add(const char* name, const std::string& bytes);
    // Closes the archive and gives its bytes; empty when any step of the archive failed.
    std::vector<std::uint8_t> Finish();

    // The memory block behind minizip's file functions; public for the callbacks only.
    struct Block {
        std::vector<std::uint8_t> bytes;
        std::size_t position = 0;
    };

private:
    Block block_;
    void* zip_ = nullptr;
    bool ok_ = true;
};
