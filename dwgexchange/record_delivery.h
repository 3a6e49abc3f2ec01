// Turns what a reader found into the import records the host takes (layouts in
// tolvek/sys/cad/cad_records.h): block inserts are drawn out into their shapes, colours by
// layer and by block are resolved into 0x00BBGGRR, and each record goes to the sink in the
// drawing's order. The size of the drawn-out drawing is worked out before any record is sent,
// so a drawing that would be too large (blocks inserted into each other many times over)
// sends nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "dwgexchange/drawing.h"

namespace exchange {

using RecordSink = std::function<void(std::int32_t kind, const std::string& record)>;

struct DeliveryLimits {
    // Records of one drawing, inserts drawn out.
    std::size_t maxRecords = 2'000'000;
    // Blocks inside blocks.
    int maxDepth = 32;
};

struct Delivery {
    bool ok = false;
    std::string error;
    std::size_t records = 0;
    // What was left out, by kind: the reader's own count and the inserts of missing or
    // self-inserting blocks.
    std::map<std::string, std::uint32_t> skipped;
};

// The kind names under which inserts that draw nothing are counted.
inline constexpr char kSkippedMissingBlock[] = "INSERT (missing block)";
inline constexpr char kSkippedRecursiveBlock[] = "INSERT (block inside itself)";
// And shapes whose numbers, drawn out, are no longer finite.
inline constexpr char kSkippedOverflow[] = "OUT OF RANGE";

Delivery DeliverRecords(const Drawing& drawing, const RecordSink& sink, const DeliveryLimits& limits = {});

} // namespace exchange
