/*
 * Reads one item of an opened zip archive in pieces. Plain items go straight through minizip,
 * while enciphered ones are fetched raw and then deciphered, inflated and summed here. The order
 * is Open, Read until AtEnd, then Close, whose result tells whether the item came out whole.
 */
#include "host/project/archive_item_stream.h"

#include <unzip.h>

#include "host/project/archive_reader.h"

namespace {

constexpr std::uint32_t kInputBytes = 16384;
constexpr int kCipherHeaderBytes = 12;

} // namespace

ArchiveItemStream::~ArchiveItemStream() {
    Close();
}

std::uint32_t ArchiveItemStream::Open(void* zip, const char* password) {
    Close();
    auto file = static_cast<unzFile>(zip);
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(file, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return kArchiveBadLocalHeader;
    enciphered_ = (info.flag & 1) != 0;
    if (!enciphered_) {
        if (unzOpenCurrentFile(file) != UNZ_OK) return kArchiveBadLocalHeader;
        zip_ = zip;
        return kArchiveOk;
    }
    if (password == nullptr || password[0] == 0) return kArchiveBadPassword;
    if (info.compression_method != 0 && info.compression_method != Z_DEFLATED) return kArchiveInflateFailed;
    // The last argument asks for raw data: minizip hands out the stored bytes as they are, so
    // decompression and the check sum are left to this class.
    if (unzOpenCurrentFile2(file, nullptr, nullptr, 1) != UNZ_OK) return kArchiveBadLocalHeader;
    zip_ = zip;

    cipher_ = ZipCipher(password);
    std::uint8_t header[kCipherHeaderBytes];
    if (unzReadCurrentFile(file, header, kCipherHeaderBytes) != kCipherHeaderBytes) {
        Close();
        return kArchiveInflateFailed;
    }
    std::uint8_t check = 0;
    // All twelve bytes must pass through the cipher, although only the last is compared, because
    // its state carries on into the data.
    for (std::uint8_t b : header)
        check = cipher_.Decipher(b);
    // The last byte of the header repeats the high byte of the check sum, or of the time
    // when the sizes follow the data.
    const auto expected =
        static_cast<std::uint8_t>((info.flag & 8) ? (info.dosDate >> 8) & 0xff : info.crc >> 24);
    // A single byte can also match by chance with a wrong password, about once in 256 tries; the
    // check sum compared in Close covers that case.
    if (check != expected) {
        Close();
        return kArchiveBadPassword;
    }
    deflated_ = info.compression_method == Z_DEFLATED;
    expectedCrc_ = static_cast<std::uint32_t>(info.crc);
    expectedSize_ = info.uncompressed_size;
    crc_ = 0;
    produced_ = 0;
    if (deflated_) {
        inflate_ = z_stream{};
        // Negative window bits select a bare deflate stream, as zip items have no zlib header.
        if (inflateInit2(&inflate_, -MAX_WBITS) != Z_OK) {
            Close();
            return kArchiveInflateFailed;
        }
        inflating_ = true;
        input_.resize(kInputBytes);
    }
    return kArchiveOk;
}

// Called only when the previous input is used up, since it overwrites the buffer; each byte is
// deciphered once and in order.
bool ArchiveItemStream::FillInput() {
    const int got = unzReadCurrentFile(static_cast<unzFile>(zip_), input_.data(), kInputBytes);
    if (got <= 0) return false;
    for (int i = 0; i < got; ++i)
        input_[static_cast<std::size_t>(i)] = cipher_.Decipher(input_[static_cast<std::size_t>(i)]);
    inflate_.next_in = input_.data();
    inflate_.avail_in = static_cast<uInt>(got);
    return true;
}

int ArchiveItemStream::ReadDeciphered(std::uint8_t* out, std::uint32_t n) {
    if (ended_) return 0;
    if (!deflated_) {
        const int got = unzReadCurrentFile(static_cast<unzFile>(zip_), out, n);
        if (got < 0) return -1;
        for (int i = 0; i < got; ++i)
            out[i] = cipher_.Decipher(out[i]);
        produced_ += static_cast<std::uint64_t>(got);
        // A stored item has no end mark of its own, so the expected size decides. Data that stops
        // short of it is an error.
        if (got == 0 || produced_ >= expectedSize_) ended_ = true;
        if (got == 0 && produced_ != expectedSize_) return -1;
        return got;
    }
    inflate_.next_out = out;
    inflate_.avail_out = n;
    // Input may be consumed without yielding output, so the loop runs until at least one byte is
    // there or the stream ends. A return of 0 thus means the end.
    while (inflate_.avail_out == n) {
        if (inflate_.avail_in == 0 && !FillInput()) return -1; // the data ends before the stream
        const int status = inflate(&inflate_, Z_NO_FLUSH);
        if (status == Z_STREAM_END) {
            ended_ = true;
            break;
        }
        if (status != Z_OK) return -1;
    }
    const auto got = static_cast<int>(n - inflate_.avail_out);
    produced_ += static_cast<std::uint64_t>(got);
    return got;
}

int ArchiveItemStream::Read(void* buffer, std::uint32_t n) {
    if (!zip_ || n == 0) return -1;
    if (!enciphered_) return unzReadCurrentFile(static_cast<unzFile>(zip_), buffer, n);
    auto* out = static_cast<std::uint8_t*>(buffer);
    const int got = ReadDeciphered(out, n);
    if (got > 0) crc_ = static_cast<std::uint32_t>(crc32(crc_, out, static_cast<uInt>(got)));
    return got;
}

bool ArchiveItemStream::AtEnd() const {
    if (!zip_) return false;
    return enciphered_ ? ended_ : unzeof(static_cast<unzFile>(zip_)) != 0;
}

bool ArchiveItemStream::Close() {
    if (!zip_) return false;
    const int closed = unzCloseCurrentFile(static_cast<unzFile>(zip_));
    bool whole = closed == UNZ_OK;
    // An enciphered item that was not read to its end reports false, even if no read failed.
    if (enciphered_) whole = ended_ && crc_ == expectedCrc_ && produced_ == expectedSize_;
    // Must run only after a successful inflateInit2, which is what inflating_ records.
    if (inflating_) inflateEnd(&inflate_);
    inflating_ = false;
    zip_ = nullptr;
    enciphered_ = deflated_ = ended_ = false;
    return whole;
}
