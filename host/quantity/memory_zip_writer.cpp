// A zip archive built in memory with minizip.

#include "host/quantity/memory_zip_writer.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include <zip.h>

namespace {

using Block = MemoryZipWriter::Block;

// The opaque pointer is the writer's block, and returning it makes that block the stream passed to
// the other callbacks.
voidpf OpenFn(voidpf opaque, const void*, int) { return opaque; }

uLong ReadFn(voidpf, voidpf stream, void* buf, uLong size) {
    auto* b = static_cast<Block*>(stream);
    // A seek may have left the position past the end, where the subtraction below would wrap
    // around.
    if (b->position >= b->bytes.size()) return 0;
    const std::size_t n = std::min<std::size_t>(size, b->bytes.size() - b->position);
    std::memcpy(buf, b->bytes.data() + b->position, n);
    b->position += n;
    return static_cast<uLong>(n);
}

uLong WriteFn(voidpf, voidpf stream, const void* buf, uLong size) {
    auto* b = static_cast<Block*>(stream);
    // An empty write after a seek past the end must not grow the block.
    if (size == 0) return 0;
    const std::size_t end = b->position + size;
    // Grows only when the write passes the end. With 100 bytes and position 90, writing 20 gives
    // 110 bytes; writing 4 at position 14 overwrites in place, as minizip does when it goes back
    // to complete an entry's header.
    if (end > b->bytes.size()) b->bytes.resize(end);
    std::memcpy(b->bytes.data() + b->position, buf, size);
    b->position = end;
    return size;
}

ZPOS64_T TellFn(voidpf, voidpf stream) { return static_cast<Block*>(stream)->position; }

long SeekFn(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    auto* b = static_cast<Block*>(stream);
    ZPOS64_T base = 0;
    switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET: base = 0; break;
    case ZLIB_FILEFUNC_SEEK_CUR: base = b->position; break;
    case ZLIB_FILEFUNC_SEEK_END: base = b->bytes.size(); break;
    default: return -1;
    }
    // A position past the end is allowed, as for a file; the gap fills when written.
    if (base > std::numeric_limits<std::size_t>::max() / 2) return -1;
    // With both checks the sum stays within half the range of size_t and cannot overflow. The
    // offset is unsigned, so a negative one arrives as a huge number and is refused here.
    if (offset > std::numeric_limits<std::size_t>::max() / 2 - base) return -1;
    b->position = static_cast<std::size_t>(base + offset);
    return 0;
}

int CloseFn(voidpf, voidpf) { return 0; }
int ErrorFn(voidpf, voidpf) { return 0; }

// Entries carry a fixed time so that saving the same workbook twice gives the same bytes.
zip_fileinfo EntryInfo() {
    // Zeroing leaves dosDate at 0, which makes minizip take the time from tmz_date.
    zip_fileinfo info{};
    info.tmz_date.tm_year = 2024;
    info.tmz_date.tm_mon = 5; // June (0-based)
    info.tmz_date.tm_mday = 4;
    info.tmz_date.tm_hour = 6;
    info.tmz_date.tm_min = 59;
    info.tmz_date.tm_sec = 42;
    return info;
}

} // namespace

MemoryZipWriter::MemoryZipWriter() {
    zlib_filefunc64_def functions{};
    functions.zopen64_file = &OpenFn;
    functions.zread_file = &ReadFn;
    functions.zwrite_file = &WriteFn;
    functions.ztell64_file = &TellFn;
    functions.zseek64_file = &SeekFn;
    functions.zclose_file = &CloseFn;
    functions.zerror_file = &ErrorFn;
    // minizip keeps this address until the archive is closed, so the writer must stay where it was
    // built.
    functions.opaque = &block_;
    zip_ = zipOpen2_64("memory", APPEND_STATUS_CREATE, nullptr, &functions);
    ok_ = zip_ != nullptr;
}

MemoryZipWriter::~MemoryZipWriter() {
    // Runs only when Finish was not called; closing still writes into block_, which outlives this
    // body.
    if (zip_) zipClose(static_cast<zipFile>(zip_), nullptr);
}

bool MemoryZipWriter::Add(const char* name, const std::string& bytes) {
    // minizip takes the length as unsigned, so a larger size would be cut by the cast below.
    if (!zip_ || bytes.size() > std::numeric_limits<unsigned>::max()) {
        ok_ = false;
        return false;
    }
    auto zip = static_cast<zipFile>(zip_);
    const zip_fileinfo info = EntryInfo();
    bool ok = zipOpenNewFileInZip64(zip, name, &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                    Z_DEFAULT_COMPRESSION, 0) == ZIP_OK;
    ok = ok && zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size())) == ZIP_OK;
    // The close stands first in the condition so that it also runs after a failed write; otherwise
    // the entry would stay open.
    ok = zipCloseFileInZip(zip) == ZIP_OK && ok;
    // One failure sticks: later entries may still succeed, but Finish then gives nothing.
    ok_ = ok_ && ok;
    return ok;
}

std::vector<std::uint8_t> MemoryZipWriter::Finish() {
    if (!zip_) return {};
    const bool closed = zipClose(static_cast<zipFile>(zip_), nullptr) == ZIP_OK;
    // Keeps the destructor from closing twice and makes a later Add fail and a second Finish
    // return empty.
    zip_ = nullptr;
    if (!closed || !ok_) return {};
    return std::move(block_.bytes);
}
