// MemoryStream::ToBase64 against the test vectors of RFC 4648.
#include <gtest/gtest.h>

#include <string>

#include "tolvek/sys/stream/memory_stream.h"

namespace {

TEST(MemoryStreamBase64, Rfc4648Vectors) {
    // Lengths 0 to 6 meet each remainder by 3 at least twice: none gives no padding, one byte
    // gives two signs, two bytes give one.
    const struct {
        const char* bytes;
        const char* base64;
    } cases[] = {{"", ""},
                 {"f", "Zg=="},
                 {"fo", "Zm8="},
                 {"foo", "Zm9v"},
                 {"foob", "Zm9vYg=="},
                 {"fooba", "Zm9vYmE="},
                 {"foobar", "Zm9vYmFy"}};
    for (const auto& c : cases) {
        sys::MemoryStream s;
        // The length leaves out the closing zero, so the first case writes no bytes.
        s.Write(c.bytes, static_cast<std::uint32_t>(std::string(c.bytes).size()));
        std::string out;
        s.ToBase64(out);
        EXPECT_EQ(out, c.base64) << c.bytes;
    }
}

TEST(MemoryStreamBase64, AppendsEveryByteValueWithTheStandardAlphabet) {
    sys::MemoryStream s;
    for (int i = 0; i < 256; ++i)
        s.WriteByte(i);
    // The leading mark must survive, which shows that the output is appended.
    std::string out = "<";
    s.ToBase64(out);
    // 86 groups of four characters make 344.
    ASSERT_EQ(out.size(), 1 + 344u); // 256 bytes: 85 whole groups and one of one byte
    EXPECT_EQ(out.substr(0, 9), "<AAECAwQF");
    // Bytes 252 to 254 give "/P3+", so both special characters occur.
    EXPECT_EQ(out.substr(out.size() - 8), "/P3+/w==");
    EXPECT_EQ(out.find_first_of("\r\n-_"), std::string::npos);
}

} // namespace
