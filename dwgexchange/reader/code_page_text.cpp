/*
 * Turns a drawing's texts into UTF-8 with an iconv converter that is opened at the first text
 * needing it. The header setters choose the charset, so they have to run before the texts they
 * apply to. A converter belongs to the current charset_; changing the charset closes it and lets
 * the next text open another.
 */
#include "dwgexchange/reader/code_page_text.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>

namespace exchange {

CodePageText::~CodePageText() {
    if (converter_) iconv_close(static_cast<iconv_t>(converter_));
}

void CodePageText::SetVersion(std::string_view version) {
    // AC1021 (2007) and later: UTF-8 whatever the code page says.
    utf8_ = version.size() == 6 && version.substr(0, 2) == "AC" && version >= "AC1021";
}

void CodePageText::SetCodePage(std::string_view codePage) {
    std::string upper(codePage);
    for (char& c : upper)
        c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    std::string charset = "CP1252";
    if (upper == "ANSI_936" || upper == "GB2312")
        charset = "GBK";
    else if (upper == "ANSI_950" || upper == "BIG5")
        charset = "BIG5";
    else if (upper == "ANSI_932")
        charset = "SHIFT_JIS";
    else if (upper == "ANSI_949")
        charset = "CP949";
    else if (upper.size() == 9 && upper.rfind("ANSI_125", 0) == 0)
        charset = "CP" + upper.substr(5);
    else if (upper == "UTF8" || upper == "UTF-8")
        charset = "UTF-8";
    if (charset == charset_ && opened_) return;
    charset_ = charset;
    if (converter_) iconv_close(static_cast<iconv_t>(converter_));
    converter_ = nullptr;
    opened_ = false;
}

// opened_ is set even when iconv has no such charset, so the attempt is not repeated for each
// text; Utf8 then returns the bytes unchanged.
void CodePageText::Open() {
    opened_ = true;
    const iconv_t made = iconv_open("UTF-8", charset_.c_str());
    converter_ = made == reinterpret_cast<iconv_t>(-1) ? nullptr : made;
}

std::string CodePageText::Utf8(std::string_view text) {
    bool ascii = true;
    for (char c : text)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii || utf8_ || charset_ == "UTF-8") return std::string(text);
    if (!opened_) Open();
    if (!converter_) return std::string(text);
    const auto cd = static_cast<iconv_t>(converter_);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::string out;
    std::string input(text);
    char* in = input.data();
    std::size_t inLeft = input.size();
    char buffer[1024];
    while (inLeft > 0) {
        char* to = buffer;
        std::size_t toLeft = sizeof buffer;
        // iconv moves in and inLeft past what it converted. A full buffer (E2BIG) is no error: its
        // bytes are appended and the loop goes on.
        const std::size_t done = iconv(cd, &in, &inLeft, &to, &toLeft);
        out.append(buffer, sizeof buffer - toLeft);
        if (done == static_cast<std::size_t>(-1) && errno != E2BIG) {
            // A byte the code page does not hold, or one cut short at the end.
            out += '?';
            // Stepping over the one bad byte is what lets the loop end.
            ++in;
            --inLeft;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    return out;
}

} // namespace exchange
