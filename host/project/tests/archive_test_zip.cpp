/*
 * Builds zip archives in memory: MakeZip writes the items through minizip into a temporary file,
 * reads its bytes back and deletes it. Items without a password use minizip's own compression,
 * while items with one are deflated and enciphered here and handed over as finished raw entries.
 * The temporary name depends on the process id alone, so calls within one process must not
 * overlap.
 */
#include "host/project/tests/archive_test_zip.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <zip.h>
#include <zlib.h>

#include "host/project/zip_cipher.h"

namespace test {

namespace {

// Gives a raw deflate stream, without zlib header or trailer (the negative window bits), which is
// the form a zip entry holds.
std::vector<std::uint8_t> Deflate(const std::vector<std::uint8_t>& data) {
    z_stream z{};
    deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // The bound depends on the settings given to deflateInit2, so it comes after it; with that
    // much room a single Z_FINISH call completes the stream.
    std::vector<std::uint8_t> out(deflateBound(&z, static_cast<uLong>(data.size())));
    z.next_in = const_cast<Bytef*>(data.data());
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

void WriteEnciphered(zipFile zip, const ZipItem& item, const zip_fileinfo& info, uLong crc) {
    // The 1 after the level selects raw mode, and the later 1 sets flag bit 0, which marks the
    // entry as encrypted. The password stays null so that minizip does not encrypt again.
    zipOpenNewFileInZip4_64(zip, item.name.c_str(), &info,
                            item.localExtra.empty() ? nullptr : item.localExtra.data(),
                            static_cast<uInt>(item.localExtra.size()), nullptr, 0, nullptr,
                            item.stored ? 0 : Z_DEFLATED, item.stored ? 0 : Z_DEFAULT_COMPRESSION, 1,
                            -MAX_WBITS, 8, Z_DEFAULT_STRATEGY, nullptr, 0, item.versionMadeBy, 1, 0);
    // The 12-byte encryption header. Fixed leading bytes keep the archive repeatable; the last
    // byte is the CRC's top byte, by which readers check a password. A CRC of 0x12345678 ends the
    // header with 0x34, 0x12.
    std::vector<std::uint8_t> plain = {1,
                                       2,
                                       3,
                                       4,
                                       5,
                                       6,
                                       7,
                                       8,
                                       9,
                                       10,
                                       static_cast<std::uint8_t>(crc >> 16),
                                       static_cast<std::uint8_t>(crc >> 24)};
    const std::vector<std::uint8_t> body = item.stored ? item.data : Deflate(item.data);
    plain.insert(plain.end(), body.begin(), body.end());
    ZipCipher cipher(item.password);
    // One cipher runs over header and body in order, as each key byte of zip encryption depends on
    // the plain bytes before it.
    for (auto& b : plain)
        b = cipher.Encipher(b);
    zipWriteInFileInZip(zip, plain.data(), static_cast<unsigned>(plain.size()));
    // In raw mode minizip has seen only enciphered bytes, so the plain size and CRC must be
    // supplied.
    zipCloseFileInZipRaw64(zip, item.data.size(), crc);
}

} // namespace

// Returns an empty vector when the temporary file cannot be created.
std::vector<std::uint8_t> MakeZip(const std::vector<ZipItem>& items) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("quarnel_zip_" + std::to_string(::getpid()) + ".zip");
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip) return {};
    for (const ZipItem& item : items) {
        zip_fileinfo info{};
        info.dosDate = item.dosDate;
        info.external_fa = item.externalAttributes;
        const uLong crc = crc32(0, item.data.data(), static_cast<uInt>(item.data.size()));
        if (item.password) {
            WriteEnciphered(zip, item, info, crc);
            continue;
        }
        zipOpenNewFileInZip4_64(zip, item.name.c_str(), &info,
                                item.localExtra.empty() ? nullptr : item.localExtra.data(),
                                static_cast<uInt>(item.localExtra.size()), nullptr, 0, nullptr,
                                item.stored ? 0 : Z_DEFLATED, item.stored ? 0 : Z_DEFAULT_COMPRESSION, 0,
                                -MAX_WBITS, 8, Z_DEFAULT_STRATEGY, nullptr, 0, item.versionMadeBy, 0, 0);
        if (!item.data.empty())
            zipWriteInFileInZip(zip, item.data.data(), static_cast<unsigned>(item.data.size()));
        zipCloseFileInZip(zip);
    }
    // Closing writes the central directory, so the file is complete only from here on.
    zipClose(zip, nullptr);
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::filesystem::remove(path);
    return bytes;
}

std::vector<std::uint8_t> NoiseBytes(std::size_t n, std::uint32_t seed) {
    std::vector<std::uint8_t> bytes(n);
    // A zero state would stay zero under the shifts below, so seed 0 gives the same bytes as seed
    // 1. From 1 the first state is 0x42021, the first byte 0x21.
    std::uint32_t x = seed ? seed : 1;
    for (auto& b : bytes) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = static_cast<std::uint8_t>(x);
    }
    return bytes;
}

} // namespace test
