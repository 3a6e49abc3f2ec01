// The traditional zip encryption (PKWARE's stream cipher keyed by a password): Debian's
// minizip neither deciphers nor writes entries that other readers accept, so the archive
// reader, the build's data-archive writer and the tests' archive writer share this one.
#pragma once

#include <cstdint>

#include <zlib.h>

class ZipCipher {
public:
    explicit ZipCipher(const char* password) {
        for (const char* p = password; p && *p; ++p)
            Update(static_cast<std::uint8_t>(*p));
    }
    std::uint8_t Encipher(std::uint8_t plain) {
        const std::uint8_t cipher = plain ^ KeyByte();
        Update(plain);
        return cipher;
    }
    std::uint8_t Decipher(std::uint8_t cipher) {
        const std::uint8_t plain = cipher ^ KeyByte();
        Update(plain);
        return plain;
    }

private:
    std::uint8_t KeyByte() const {
        const std::uint32_t temp = (keys_[2] & 0xffff) | 2;
        return static_cast<std::uint8_t>(((temp * (temp ^ 1)) >> 8) & 0xff);
    }
    void Update(std::uint8_t plain) {
        const z_crc_t* table = get_crc_table();
        keys_[0] = static_cast<std::uint32_t>(table[(keys_[0] ^ plain) & 0xff]) ^ (keys_[0] >> 8);
        keys_[1] = (keys_[1] + (keys_[0] & 0xff)) * 134775813u + 1;
        const auto high = static_cast<std::uint8_t>(keys_[1] >> 24);
        keys_[2] = static_cast<std::uint32_t>(table[(keys_[2] ^ high) & 0xff]) ^ (keys_[2] >> 8);
    }
    std::uint32_t keys_[3] = {305419896u, 591751049u, 878082192u};
};
