// Writes the program's DWG data resource: a zip archive, enciphered with the build's
// password, whose one entry (the build's entry name) is the block the DWG exchange library
// makes its instance from; stored without its first two bytes "PK", as the binding expects.
// minizip writes the archive; the entry is deflated by zlib and enciphered here (the
// traditional zip encryption of PKWARE's application note), because Debian's minizip
// writes no headers that readers accept.
//   make_dwg_data <output file>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <zip.h>
#include <zlib.h>

#include "host/project/dwg_helper.h"
#include "host/project/zip_cipher.h"

namespace {

std::vector<std::uint8_t> Deflate(const std::string& data) {
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    std::vector<std::uint8_t> out(deflateBound(&z, static_cast<uLong>(data.size())));
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return status == Z_STREAM_END ? out : std::vector<std::uint8_t>();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_dwg_data <scratch zip> <output file>\n");
        return 2;
    }
    // The instance's data: what the library is told about the program that loads it.
    const std::string block =
        "Quarnel3D DWG exchange data\nformat 1\ntext style Default vodaduv.shx hztxt.shx\n";
    std::string entry;
    for (const wchar_t* p = kDwgDataEntry; *p; ++p)
        entry += static_cast<char>(*p);
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(block.data()), static_cast<uInt>(block.size()));
    const std::vector<std::uint8_t> body = Deflate(block);
    if (body.empty()) return 1;
    std::vector<std::uint8_t> sealed = {0x51,
                                        0x33,
                                        0x44,
                                        0x77,
                                        0x67,
                                        0x44,
                                        0x61,
                                        0x74,
                                        0x61,
                                        0x31,
                                        static_cast<std::uint8_t>(crc >> 16),
                                        static_cast<std::uint8_t>(crc >> 24)};
    sealed.insert(sealed.end(), body.begin(), body.end());
    ZipCipher cipher(kDwgDataPassword);
    for (auto& b : sealed)
        b = cipher.Encipher(b);

    zipFile zip = zipOpen64(argv[1], APPEND_STATUS_CREATE);
    if (!zip) return 1;
    zip_fileinfo info{};
    info.dosDate = 0x5a210000; // 2025-01-01
    bool ok = zipOpenNewFileInZip4_64(zip, entry.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                      Z_BEST_COMPRESSION, 1, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY, nullptr, 0, 0,
                                      1, 0) == ZIP_OK;
    ok = ok && zipWriteInFileInZip(zip, sealed.data(), static_cast<unsigned>(sealed.size())) == ZIP_OK;
    ok = ok && zipCloseFileInZipRaw64(zip, block.size(), crc) == ZIP_OK;
    ok = zipClose(zip, nullptr) == ZIP_OK && ok;
    if (!ok) return 1;

    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 2 || bytes[0] != 'P' || bytes[1] != 'K') return 1;
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(bytes.data() + 2, static_cast<std::streamsize>(bytes.size() - 2));
    return out ? 0 : 1;
}
