// Any text and any number a report may hold: random cell texts (controls, the characters
// XML has no place for, lone and paired surrogates, texts that look like the format's own
// escapes, texts beyond the cell limit) and random numbers (infinities and NaN among them)
// are written to a workbook that openpyxl must open and read back as the format promises.
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/quantity/save_xlsx_workbook.h"
#include "host/quantity/xlsx_workbook.h"
#include "host/quantity/xlsx_xml_text.h"
#include "xlsx_package.h"

namespace {

// ---- what a reader gets back ------------------------------------------------------------

bool IsHigh(char32_t c) {
    // The range tests take char32_t because wchar_t may hold a whole code point here; U+1F600
    // stored as one element is neither high nor low.
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLow(char32_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}
// Surrogates are left out on purpose: ReadBack joins or replaces them after the escaping step, so
// they never become _xHHHH_ escapes.
bool IsOutsideXml(char32_t c) {
    return (c < 0x20 && c != U'\t' && c != U'\n' && c != U'\r') || c == 0xFFFE || c == 0xFFFF;
}
bool IsHex(wchar_t c) {
    return std::iswxdigit(static_cast<wint_t>(c)) != 0 && c < 0x80;
}

// Expects a code point already freed of surrogates and not above 0x10FFFF, which ReadBack ensures;
// nothing is checked here. U+94A2 takes the three-byte branch and gives E9 92 A2.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string Replace(std::string text, const std::string& what, const std::string& with) {
    // The search resumes after the inserted text, so a replacement is not searched again. With an
    // empty replacement it resumes at the same index, which catches a second match directly behind
    // the first.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// The UTF-8 that openpyxl gives for a cell text: the text cut to the limit (in UTF-16 units)
// with the note, escapes for what XML cannot carry and for a "_" that starts an escape,
// surrogate pairs joined and lone ones replaced, a carriage return escaped (XML would give it
// back as a line feed), and the escaped underscore taken back by the reader.
std::string ReadBack(const std::wstring& text) {
    const std::wstring note = kXlsxCutNote;
    std::size_t units = 0;
    // A character above U+FFFF counts as two units, and each half of a stored surrogate pair as
    // one, so both spellings of the same character weigh the same.
    for (wchar_t c : text)
        units += static_cast<char32_t>(c) > 0xFFFF ? 2 : 1;
    std::wstring kept = text;
    if (units > kXlsxCellTextLimit) {
        // The note's own length is taken off the limit first, so the kept text and the note
        // together stay within it before escapes are added.
        std::size_t room = kXlsxCellTextLimit - note.size(), n = 0, used = 0;
        // A character that needs two units when only one is left ends the loop, so the text may be
        // cut one unit short of the room.
        while (n < text.size() && used + (static_cast<char32_t>(text[n]) > 0xFFFF ? 2 : 1) <= room)
            used += static_cast<char32_t>(text[n++]) > 0xFFFF ? 2 : 1;
        // A cut that falls between the halves of a pair would leave a high half at the end, which
        // would read back as U+FFFD; it is dropped instead.
        if (n > 0 && IsHigh(static_cast<char32_t>(text[n - 1]))) --n;
        kept = text.substr(0, n);
    }
    std::wstring escaped;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const char32_t c = static_cast<char32_t>(kept[i]);
        // The look-ahead reads the full text, not the kept part. The kept part is a prefix, so the
        // indices agree, and an underscore just before the cut is still escaped when the rest of
        // its pattern was cut away.
        const bool startsEscape = c == U'_' && i + 6 < text.size() &&
                                  (text[i + 1] == L'x' || text[i + 1] == L'X') && IsHex(text[i + 2]) &&
                                  IsHex(text[i + 3]) && IsHex(text[i + 4]) && IsHex(text[i + 5]) &&
                                  text[i + 6] == L'_';
        if (IsOutsideXml(c) || c == U'\r' || startsEscape) {
            // Every character that gets here is at most 0xFFFF, so an escape is seven characters
            // plus the terminator: a carriage return gives _x000D_, an underscore _x005F_.
            wchar_t e[8];
            std::swprintf(e, 8, L"_x%04X_", static_cast<unsigned>(c));
            escaped += e;
        } else {
            escaped += kept[i];
        }
    }
    // Added after the loop, so the note itself is never escaped.
    if (units > kXlsxCellTextLimit) escaped += note;
    std::string utf8;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        char32_t c = static_cast<char32_t>(escaped[i]);
        if (IsHigh(c) && i + 1 < escaped.size() && IsLow(static_cast<char32_t>(escaped[i + 1]))) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The increment inside the
            // expression consumes the low half, which would otherwise be replaced as a lone one.
            c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char32_t>(escaped[++i]) - 0xDC00);
        } else if (IsHigh(c) || IsLow(c) || c > 0x10FFFF) {
            c = 0xFFFD;
        }
        AppendUtf8(utf8, c);
    }
    // Only the underscore's escape is undone; a control character stays visible as _x0001_. The
    // text _x0041_ was escaped to _x005F_x0041_ and becomes _x0041_ again, while _x005F_ became
    // _x005F_x005F_ and shrinks to a single underscore.
    return Replace(utf8, "x005F_", "");
}

// Hex keeps line ends inside a text from breaking the line-by-line output that ReadCells parses.
// The bytes are taken as unsigned, since a negative char would index outside the digits.
std::string Hex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// ---- random texts and numbers -----------------------------------------------------------

class Generator {
public:
    explicit Generator(unsigned seed) : random_(seed) {}

    std::wstring Text() {
        const int kind = Pick(40);
        // One text in 40 has at least 32760 characters, three in 40 up to about 200, the rest
        // about 24. The length is a minimum, as the last piece may overshoot it, and it is never
        // zero.
        std::size_t length = kind == 0 ? 32760 + Pick(20) : 1 + Pick(kind < 4 ? 200 : 24);
        std::wstring text;
        while (text.size() < length)
            AppendPiece(text);
        return text;
    }

    double Number() {
        switch (Pick(12)) {
        case 0:
            return INFINITY;
        case 1:
            return -INFINITY;
        case 2:
            return std::nan("");
        case 3:
            return -0.0;
        case 4:
            return static_cast<double>(static_cast<int>(Pick(2000000)) - 1000000);
        default: {
            for (;;) {
                // Raw bits reach denormals and extreme exponents that a uniform range would hardly
                // produce. Patterns that are infinite or NaN are drawn again, since they have
                // cases of their own.
                const std::uint64_t bits = (static_cast<std::uint64_t>(random_()) << 32) | random_();
                double value;
                std::memcpy(&value, &bits, sizeof value);
                if (std::isfinite(value)) return value;
            }
        }
        }
    }

private:
    unsigned Pick(unsigned n) { return static_cast<unsigned>(random_() % n); }

    void AppendPiece(std::wstring& text) {
        static const wchar_t* const kWords[] = {L"_x0041_", L"_x005F_", L"_xFFFF_", L"_X00a1_", L"x005F_",
                                                L"&amp;",   L"<t>",     L"]]>",     L"\r\n",    L"钢筋"};
        switch (Pick(10)) {
        case 0:
            // Starts at 1 because the test passes the text as a plain C string, where a zero would
            // end it early.
            text += static_cast<wchar_t>(1 + Pick(0x1F));
            break; // controls, tab, line ends
        case 1:
            text += static_cast<wchar_t>(0xFFFE + Pick(2));
            break; // no characters at all
        case 2:
            // Two of these side by side may form a valid pair by chance; ReadBack joins them then.
            text += static_cast<wchar_t>(0xD800 + Pick(0x800));
            break; // a lone surrogate
        case 3:
            text += L"\xD83D\xDE00";
            break; // a pair from UTF-16
        case 4:
            text += static_cast<wchar_t>(0x1F300 + Pick(0x300));
            break; // beyond U+FFFF
        case 5:
            text += kWords[Pick(10)];
            break;
        case 6:
            text += static_cast<wchar_t>(0x4E00 + Pick(0x5000));
            break; // CJK
        default:
            text += static_cast<wchar_t>(0x20 + Pick(0x5F));
            break; // printable ASCII
        }
    }

    std::mt19937 random_;
};

// Runs read_xlsx_cells.py on the file: the cell lines by reference, or its error output.
std::map<std::string, std::string> ReadCells(const std::filesystem::path& path, std::string& errors) {
    const std::string command =
        "timeout 120 /usr/bin/python3 read_xlsx_cells.py '" + path.string() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::map<std::string, std::string> cells;
    // An empty result with no errors is caught by the caller's comparison of cell counts.
    if (!pipe) return cells;
    std::string out;
    std::array<char, 65536> buffer;
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        out.append(buffer.data(), n);
    pclose(pipe);
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        // A good line is a reference, a type letter and a value: "B1 s 6162" is stored under B1 as
        // "s 6162". Anything else, such as a Python traceback merged in from stderr, is collected
        // as an error.
        const std::size_t space = line.find(' ');
        if (space == std::string::npos || line.size() < space + 3 ||
            (line[space + 1] != 's' && line[space + 1] != 'n'))
            errors += line + "\n";
        else
            cells[line.substr(0, space)] = line.substr(space + 1);
    }
    return cells;
}

std::string Reference(std::uint32_t column, std::uint32_t row) {
    std::string text;
    AppendCellReference(text, column, row);
    return text;
}

class XlsxAnyTextTest : public XlsxScratchTest {};

TEST_F(XlsxAnyTextTest, RandomTextsAndNumbersOpenAndReadBackAsWritten) {
    constexpr std::uint32_t kColumns = 6;
    constexpr std::uint32_t kRows = 40;
    for (unsigned seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Generator generate(seed);
        XlsxWorkbook book;
        XlsxSheet* sheet = book.AddSheet(kColumns, kRows);
        std::map<std::string, std::string> expected;
        for (std::uint32_t row = 0; row < kRows; ++row) {
            for (std::uint32_t column = 0; column < kColumns; ++column) {
                // Each row gets two numbers and four texts, shifted from row to row, so a sheet
                // holds 80 numbers and 160 texts.
                if ((row + column) % 3 == 0) {
                    const double value = generate.Number();
                    sheet->SetNumber(column, row, value, 0, 0);
                    std::ostringstream text;
                    if (std::isfinite(value)) {
                        // Seventeen significant digits are enough for strtod to give back the same
                        // double.
                        text.precision(17);
                        text << "n " << value;
                    } else {
                        // Infinities and NaN are expected back as text cells: minus infinity as "s
                        // 2d696e66".
                        text << "s " << Hex(std::isnan(value) ? "nan" : value > 0 ? "inf" : "-inf");
                    }
                    expected[Reference(column, row)] = text.str();
                } else {
                    const std::wstring value = generate.Text();
                    sheet->SetText(column, row, value.c_str(), 0, 0);
                    expected[Reference(column, row)] = "s " + Hex(ReadBack(value));
                }
            }
        }
        const std::string name = "any" + std::to_string(seed) + ".xlsx";
        ASSERT_TRUE(SaveXlsxWorkbook(book, Path(name).wstring().c_str()));
        std::string errors;
        const std::map<std::string, std::string> read = ReadCells(Path(name), errors);
        // Checked before the counts, so that a script failure shows its own message rather than a
        // mere difference in size.
        ASSERT_TRUE(errors.empty()) << errors.substr(0, 2000);
        ASSERT_EQ(read.size(), expected.size());
        for (const auto& [reference, want] : expected) {
            SCOPED_TRACE(reference);
            const auto found = read.find(reference);
            ASSERT_NE(found, read.end());
            if (want[0] == 'n') {
                ASSERT_EQ(found->second[0], 'n') << found->second;
                // Compared as values, since the two sides may spell a number differently. Negative
                // zero therefore equals zero, and its sign is not tested.
                EXPECT_EQ(std::strtod(found->second.c_str() + 2, nullptr),
                          std::strtod(want.c_str() + 2, nullptr));
            } else {
                EXPECT_EQ(found->second, want);
            }
        }
    }
}

} // namespace
