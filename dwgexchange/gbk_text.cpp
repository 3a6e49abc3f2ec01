/*
 * Converts a UTF-8 text one character at a time, so that a character GBK lacks becomes an escape
 * by itself while its neighbours stay GBK.
 */
#include "dwgexchange/gbk_text.h"

#include <iconv.h>

#include "dwgexchange/unicode_escapes.h"

namespace exchange {

std::string GbkWithEscapes(std::string_view utf8) {
    bool ascii = true;
    for (char c : utf8)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii) return std::string(utf8);
    const iconv_t cd = iconv_open("GBK", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return EncodeUnicodeEscapes(utf8);
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the length: 0xE4 starts three bytes, cut to what is left at the end
        // of the text. A stray continuation byte counts as one and becomes '?'.
        std::size_t length = b < 0x80 ? 1 : b >= 0xf0 ? 4 : b >= 0xe0 ? 3 : b >= 0xc0 ? 2 : 1;
        if (i + length > utf8.size()) length = utf8.size() - i;
        std::string one(utf8.substr(i, length));
        i += length;
        if (length == 1) {
            out += static_cast<unsigned char>(one[0]) < 0x80 ? one : "?";
            continue;
        }
        char buffer[8];
        char* in = one.data();
        std::size_t inLeft = one.size();
        char* to = buffer;
        std::size_t toLeft = sizeof buffer;
        // Back to the initial state, so a character that failed leaves nothing behind for the
        // next.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &in, &inLeft, &to, &toLeft) != static_cast<std::size_t>(-1) && inLeft == 0)
            out.append(buffer, sizeof buffer - toLeft);
        else
            out += EncodeUnicodeEscapes(one);
    }
    iconv_close(cd);
    return out;
}

} // namespace exchange
