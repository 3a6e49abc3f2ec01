// exchange::ExchangeInstance: one instance of the DWG exchange library, as the host makes it
// with CreateHelper: it reads drawings through the reader processes and writes the records
// it is given as DXF. What the last read or write came to is kept as a text for the host to
// show (ReadReport, WriteReport).
//
// A drawing is read whole before any record is sent: a read that fails sends nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dwgexchange/drawing_file_reader.h"
#include "dwgexchange/export_records.h"
#include "dwgexchange/record_delivery.h"

namespace exchange {

// The first line of the data block the host's resource carries.
inline constexpr char kDataBlockHead[] = "Quarnel3D DWG exchange data\n";

enum class Outcome : std::int32_t {
    kWhole = 0,  // read (or written) whole
    kPartly = 1, // read, with kinds left out (the report lists them)
    kFailed = 2, // nothing read or written (the report says why)
};

class ExchangeInstance {
public:
    // Null unless the block begins with kDataBlockHead.
    static std::unique_ptr<ExchangeInstance> Create(const void* data, std::uint32_t size, ReaderSetup setup);

    void Read(const std::string& path, const RecordSink& sink);
    void BeginWrite();
    void Write(std::int32_t kind, const void* record, std::int32_t size);
    // Writes a path ending in ".dxf"; any other (a ".dwg") is not written, since no DWG
    // writer is at hand, and the report says so.
    void EndWrite(const std::string& path);

    Outcome ReadOutcome() const { return readOutcome_; }
    const std::string& ReadText() const { return readText_; }
    Outcome WriteOutcome() const { return writeOutcome_; }
    const std::string& WriteText() const { return writeText_; }
    const ReaderSetup& Setup() const { return setup_; }

private:
    explicit ExchangeInstance(ReaderSetup setup) : setup_(std::move(setup)) {}

    ReaderSetup setup_;
    std::vector<ExportRecord> pending_;
    Outcome readOutcome_ = Outcome::kWhole;
    std::string readText_;
    Outcome writeOutcome_ = Outcome::kWhole;
    std::string writeText_;
};

// "已读入 63 个图元；未读入：HATCH 1、SPLINE 2" for a read that delivered records.
std::string ReadSummary(std::size_t records, const std::map<std::string, std::uint32_t>& skipped);

} // namespace exchange
