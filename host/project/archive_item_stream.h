// The bytes of one archive item as they are read out. Plain items are minizip's to read;
// Debian's minizip is built without the traditional zip decryption, so an enciphered item
// is read raw through minizip, deciphered here (PKWARE's application note) and inflated by
// zlib. Either way only a whole item whose check sum matches counts as read.
#pragma once

#include <cstdint>
#include <vector>

#include <zlib.h>

#include "host/project/zip_cipher.h"

class ArchiveItemStream {
public:
    ArchiveItemStream() = default;
    ~ArchiveItemStream();
    ArchiveItemStream(const ArchiveItemStream&) = delete;
    ArchiveItemStream& operator=(const ArchiveItemStream&) = delete;

    // Opens minizip's current item; password may be null. Answers an archive result code:
    // 0, 0x1000 (the item is enciphered and the password is missing or wrong), 0x700 (its
    // local header is damaged) or 0x5000000 (its data cannot be read).
    std::uint32_t Open(void* zip, const char* password);
    // Up to n bytes: the count, 0 at the item's end, below 0 on an error.
    int Read(void* buffer, std::uint32_t n);
    // Whether the last read reached the item's end.
    bool AtEnd() const;
    // Closes the item; true when it was read whole and its check sum matched.
    bool Close();
    bool IsOpen() const { return zip_ != nullptr; }

private:
    int ReadDeciphered(std::uint8_t* out, std::uint32_t n);
    bool FillInput();

    void* zip_ = nullptr;
    bool enciphered_ = false;
    bool deflated_ = false;
    bool ended_ = false;
    bool inflating_ = false;
    ZipCipher cipher_{nullptr};
    std::uint32_t expectedCrc_ = 0;
    std::uint64_t expectedSize_ = 0;
    std::uint32_t crc_ = 0;
    std::uint64_t produced_ = 0;
    z_stream inflate_{};
    std::vector<std::uint8_t> input_;
};
