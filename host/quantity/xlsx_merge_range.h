// A block of merged cells of an xlsx sheet.
#pragma once

#include <cstdint>

struct XlsxMergeRange {
    std::uint32_t column = 0; // 0-based
    std::uint32_t row = 0;    // 0-based
    std::uint32_t columnCount = 0;
    std::uint32_t rowCount = 0;
};
