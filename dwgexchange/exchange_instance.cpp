/*
 * Carries out a host's read and write requests and keeps the outcome and text of the last one of
 * each. A read goes in one call from file to Drawing to the sink. A write is a sequence:
 * BeginWrite empties pending_, Write decodes and collects records, and EndWrite turns the
 * collection into a file and empties it again. The two directions keep separate outcomes, so a
 * read does not disturb a write's report.
 */
#include "dwgexchange/exchange_instance.h"

#include <cstring>
#include <memory>

#include "dwgexchange/dxf_file_writer.h"

namespace exchange {
namespace {

// end must be given in lower case, since only the path's letters A-Z are folded: "PLAN.DXF"
// matches ".dxf".
bool EndsWith(const std::string& path, const char* end) {
    const std::size_t n = std::strlen(end);
    if (path.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        const char c = path[path.size() - n + i];
        if ((c >= 'A' && c <= 'Z' ? c + 32 : c) != end[i]) return false;
    }
    return true;
}

} // namespace

std::unique_ptr<ExchangeInstance> ExchangeInstance::Create(const void* data, std::uint32_t size,
                                                           ReaderSetup setup) {
    // The terminating NUL is not part of the head, and whatever follows the head in the block is
    // not looked at.
    const std::size_t head = sizeof kDataBlockHead - 1;
    if (!data || size < head || std::memcmp(data, kDataBlockHead, head) != 0) return nullptr;
    // The constructor is private, which std::make_unique could not call.
    return std::unique_ptr<ExchangeInstance>(new ExchangeInstance(std::move(setup)));
}

std::string ReadSummary(std::size_t records, const std::map<std::string, std::uint32_t>& skipped) {
    std::string text = "已读入 " + std::to_string(records) + " 个图元";
    if (skipped.empty()) return text;
    text += "；未读入：";
    bool first = true;
    // The map is sorted, so kinds are listed by name whatever order they were met in.
    for (const auto& [kind, count] : skipped) {
        if (!first) text += "、";
        first = false;
        text += kind + " " + std::to_string(count);
    }
    return text;
}

void ExchangeInstance::Read(const std::string& path, const RecordSink& sink) {
    // Failure is set first, so both early returns below leave it standing.
    readOutcome_ = Outcome::kFailed;
    FileRead read = ReadDrawingFile(path, setup_);
    if (!read.ok) {
        readText_ = read.error;
        return;
    }
    const Delivery delivery = DeliverRecords(read.drawing, sink);
    if (!delivery.ok) {
        readText_ = delivery.error;
        return;
    }
    readOutcome_ = delivery.skipped.empty() ? Outcome::kWhole : Outcome::kPartly;
    readText_ = ReadSummary(delivery.records, delivery.skipped);
}

void ExchangeInstance::BeginWrite() {
    pending_.clear();
    writeOutcome_ = Outcome::kWhole;
    writeText_.clear();
}

void ExchangeInstance::Write(std::int32_t kind, const void* record, std::int32_t size) {
    if (std::optional<ExportRecord> r = ReadExportRecord(kind, record, size))
        pending_.push_back(std::move(*r));
}

void ExchangeInstance::EndWrite(const std::string& path) {
    writeOutcome_ = Outcome::kFailed;
    if (!EndsWith(path, ".dxf")) {
        writeText_ = "不能写DWG文件，只能写DXF文件";
    } else if (std::string error; !WriteDxfFile(path, pending_, error)) {
        writeText_ = error;
    } else {
        writeOutcome_ = Outcome::kWhole;
        writeText_.clear();
    }
    // Cleared after success and failure alike, so records do not carry over into the next file.
    pending_.clear();
}

} // namespace exchange
