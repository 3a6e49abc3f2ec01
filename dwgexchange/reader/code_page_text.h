// Texts of a DXF file written before the 2007 format, which are in the drawing's code page
// ($DWGCODEPAGE), as UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace exchange {

class CodePageText {
public:
    CodePageText() = default;
    ~CodePageText();
    CodePageText(const CodePageText&) = delete;
    CodePageText& operator=(const CodePageText&) = delete;

    // From the header: $ACADVER (AC1021 and later are UTF-8) and $DWGCODEPAGE ("ANSI_936").
    void SetVersion(std::string_view version);
    void SetCodePage(std::string_view codePage);

    // The text as UTF-8; a byte the code page does not hold becomes '?'.
    std::string Utf8(std::string_view text);

private:
    void Open();

    bool utf8_ = false;
    std::string charset_ = "CP1252";
    void* converter_ = nullptr; // iconv_t
    bool opened_ = false;
};

} // namespace exchange
