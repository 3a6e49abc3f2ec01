// Zip archives for the archive tests, written with minizip's own writer.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace test {

struct ZipItem {
    ZipItem(std::string itemName, std::vector<std::uint8_t> itemData, const char* itemPassword = nullptr)
        : name(std::move(itemName)), data(std::move(itemData)), password(itemPassword) {}

    std::string name;
    std::vector<std::uint8_t> data;
    const char* password = nullptr;
    bool stored = false; // no deflating
    std::vector<std::uint8_t> localExtra;
    unsigned long versionMadeBy = 0; // high byte: the host system
    unsigned long externalAttributes = 0;
    unsigned long dosDate = 0x5a2d6000; // 2025-01-13 12:00:00
};

// The archive's bytes.
std::vector<std::uint8_t> MakeZip(const std::vector<ZipItem>& items);
// n bytes that deflate poorly, the same for the same seed.
std::vector<std::uint8_t> NoiseBytes(std::size_t n, std::uint32_t seed);

} // namespace test
