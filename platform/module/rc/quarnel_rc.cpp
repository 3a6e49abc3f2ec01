// quarnel-rc: the resource compiler. Turns a module's resource script into a C++ source
// that holds the module's resource table and is compiled into that module (the table's
// layout is in platform/module/resource_table.h; cmake/QuarnelResources.cmake runs this).
//
//   quarnel-rc <script> <output.cpp> [<depfile>]
//
// Resource script (UTF-8; CR LF line ends and a byte-order mark are accepted):
//
//   # a comment: a line whose first non-blank character is '#'; blank lines are skipped
//   <type> <id> [lang=<number>] [cp936] <source>
//
//   type    a number 1..65535; a standard type word (any case): CURSOR 1, BITMAP 2, ICON 3,
//           MENU 4, DIALOG 5, STRING 6, FONTDIR 7, FONT 8, ACCELERATOR 9, RCDATA 10,
//           MESSAGETABLE 11, GROUP_CURSOR 12, GROUP_ICON 14, VERSION 16, HTML 23,
//           MANIFEST 24, RIBBON 28, TOOLBAR 241, ACCELERATORS 9 written as text (below);
//           or any other word, which is a custom type found by name (PNG, DATA, TEXT), kept
//           upper-case
//   id      a number 1..65535 or a name (kept upper-case; FindResource compares names
//           without regard to the case of ASCII letters); a STRING id is a number 0..65535
//   lang    the language number (decimal or 0x hex); 0, the neutral language, by default
//   cp936   the source is UTF-8 text to be stored in code page 936 (GBK); the build fails
//           on a character that has no form there. Without it the bytes are kept as given
//           (a GBK file stays GBK).
//   source  "inline text" in double quotes (escapes \\ \" \n \r \t \0; stored as its UTF-8
//           bytes), or the path of a file, relative to the script's folder, without blanks
//
// Numbers are decimal or 0x hex. Every resource is stored as the bytes of its source: a
// BITMAP is the .bmp file whole (file header included), an ICON the .ico file whole; menus,
// dialogs, toolbars and the ribbon keep whatever format their readers define. The one
// exception is an accelerator table written as text (below).
//
// ACCELERATORS <id> [lang=<number>] <source>
//   type 9, written as text (UTF-8, '#' starts a comment outside quotes), one entry a line:
//     <key>, <command id> [, VIRTKEY | ASCII] [, CONTROL] [, SHIFT] [, ALT] [, NOINVERT]
//   (commas and blanks both separate). The key is "c" (one character: the character typed,
//   or with VIRTKEY a letter or digit key, letters taken as capitals), "^C" (the control
//   character of a letter, without VIRTKEY), a number, or a VK_ name (with VIRTKEY). CONTROL
//   and SHIFT need VIRTKEY. The table is stored as 8-byte entries: flags (FVIRTKEY 0x01,
//   FNOINVERT 0x02, FSHIFT 0x04, FCONTROL 0x08, FALT 0x10, and 0x80 on the last entry), key,
//   command id and a zero, each 16-bit little-endian. ACCELERATOR (or 9) keeps a source's
//   bytes as they are, like any other type. STRING lines
// are gathered into string-table blocks (id / 16 + 1, one set per language) in the layout
// of resource_table.h. The same type, id and language twice is an error.
//
// Output: the generated source (written beside and renamed into place, so a failed run
// leaves no half file) and, when asked, a depfile naming the script and every file it read.
// Errors go to stderr as "<script>:<line>: <message>"; the exit status is then 1.

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Failure {
    std::string message;
};

struct Token {
    std::string text;
    bool quoted = false;
};

// A type or an id: a number, or an upper-case name held as code points.
struct Key {
    bool isNumber = true;
    std::uint32_t number = 0;
    std::u32string name;
    bool operator<(const Key& other) const {
        return std::tie(isNumber, number, name) < std::tie(other.isNumber, other.number, other.name);
    }
};

struct Resource {
    Key type;
    Key id;
    std::uint32_t language = 0;
    std::string bytes;
    int line = 0;
};

constexpr std::uint32_t kStringType = 6;
constexpr std::uint32_t kAcceleratorType = 9;
constexpr std::uint64_t kMaxResourceSize = 0xFFFFFFFEu;

const std::map<std::string, std::uint32_t>& TypeWords() {
    static const std::map<std::string, std::uint32_t> words = {
        {"CURSOR", 1},        {"BITMAP", 2},        {"ICON", 3},        {"MENU", 4},        {"DIALOG", 5},
        {"STRING", 6},        {"FONTDIR", 7},       {"FONT", 8},        {"ACCELERATOR", 9}, {"RCDATA", 10},
        {"MESSAGETABLE", 11}, {"GROUP_CURSOR", 12}, {"GROUP_ICON", 14}, {"VERSION", 16},    {"HTML", 23},
        {"MANIFEST", 24},     {"RIBBON", 28},       {"TOOLBAR", 241},     {"ACCELERATORS", kAcceleratorType},
    };
    return words;
}

std::u32string DecodeUtf8(const std::string& text) {
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = lead < 0x80             ? 0
                    : (lead & 0xE0) == 0xC0 ? 1
                    : (lead & 0xF0) == 0xE0 ? 2
                    : (lead & 0xF8) == 0xF0 ? 3
                                            : -1;
        if (extra < 0 || text.size() - i <= static_cast<std::size_t>(extra))
            throw Failure{"malformed UTF-8 text"};
        std::uint32_t c = extra == 0   ? lead
                          : extra == 1 ? (lead & 0x1Fu)
                          : extra == 2 ? (lead & 0x0Fu)
                                       : (lead & 0x07u);
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) throw Failure{"malformed UTF-8 text"};
            c = (c << 6) | (next & 0x3Fu);
        }
        static constexpr std::uint32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (c < least[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            throw Failure{"malformed UTF-8 text"};
        out += static_cast<char32_t>(c);
        i += 1 + static_cast<std::size_t>(extra);
    }
    return out;
}

std::string ToCodePage936(const std::string& utf8) {
    iconv_t cd = iconv_open("CP936", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) throw Failure{"code page 936 is not available to iconv"};
    std::string out(utf8.size() * 2 + 16, '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* to = out.data();
    std::size_t toLeft = out.size();
    const std::size_t result = iconv(cd, &in, &inLeft, &to, &toLeft);
    const int error = errno;
    iconv_close(cd);
    if (result == static_cast<std::size_t>(-1)) {
        const std::size_t at = utf8.size() - inLeft;
        if (error == EILSEQ) {
            // Either malformed UTF-8 or a character that code page 936 lacks.
            DecodeUtf8(utf8);
            throw Failure{"the character at byte " + std::to_string(at) + " has no code page 936 form"};
        }
        throw Failure{"malformed UTF-8 text at byte " + std::to_string(at)};
    }
    out.resize(out.size() - toLeft);
    return out;
}

std::optional<std::uint32_t> ParseNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::uint64_t value = 0;
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    for (std::size_t i = hex ? 2 : 0; i < text.size(); ++i) {
        const char c = text[i];
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0) return std::nullopt;
        value = value * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
        if (value > 0xFFFFFFFFu) return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

std::u32string UpperName(const std::string& text) {
    // FindResource reads "#<number>" as a number, so such a name could never be found.
    if (text[0] == '#') throw Failure{"a name cannot begin with '#'"};
    std::u32string name = DecodeUtf8(text);
    for (char32_t& c : name)
        if (c >= U'a' && c <= U'z') c = c - U'a' + U'A';
    return name;
}

Key ParseType(const Token& token) {
    if (token.quoted) throw Failure{"a type is a number or a word, not a quoted text"};
    const char first = token.text[0];
    if (first >= '0' && first <= '9') {
        const auto number = ParseNumber(token.text);
        if (!number || *number == 0 || *number > 0xFFFF)
            throw Failure{"type " + token.text + " is not a number 1..65535"};
        return {true, *number, {}};
    }
    std::string upper = token.text;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const auto word = TypeWords().find(upper);
    if (word != TypeWords().end()) return {true, word->second, {}};
    return {false, 0, UpperName(token.text)};
}

Key ParseId(const Token& token, bool isString) {
    if (token.quoted) throw Failure{"an id is a number or a name, not a quoted text"};
    const char first = token.text[0];
    if (first >= '0' && first <= '9') {
        const auto number = ParseNumber(token.text);
        const std::uint32_t least = isString ? 0 : 1;
        if (!number || *number < least || *number > 0xFFFF)
            throw Failure{"id " + token.text + " is not a number " + std::to_string(least) + "..65535"};
        return {true, *number, {}};
    }
    if (isString) throw Failure{"a STRING id is a number"};
    return {false, 0, UpperName(token.text)};
}

std::vector<Token> Tokenize(const std::string& line) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        Token token;
        if (line[i] == '"') {
            token.quoted = true;
            ++i;
            for (;;) {
                if (i >= line.size()) throw Failure{"unterminated quoted text"};
                const char c = line[i++];
                if (c == '"') break;
                if (c != '\\') {
                    token.text += c;
                    continue;
                }
                if (i >= line.size()) throw Failure{"unterminated quoted text"};
                const char e = line[i++];
                switch (e) {
                case '\\':
                    token.text += '\\';
                    break;
                case '"':
                    token.text += '"';
                    break;
                case 'n':
                    token.text += '\n';
                    break;
                case 'r':
                    token.text += '\r';
                    break;
                case 't':
                    token.text += '\t';
                    break;
                case '0':
                    token.text += '\0';
                    break;
                default:
                    throw Failure{std::string("unknown escape \\") + e};
                }
            }
            if (i < line.size() && line[i] != ' ' && line[i] != '\t')
                throw Failure{"text after a closing quote"};
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t')
                token.text += line[i++];
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

std::string ReadFile(const fs::path& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec || !fs::is_regular_file(path)) throw Failure{"cannot read " + path.string()};
    if (size > kMaxResourceSize) throw Failure{path.string() + " is too large for a resource"};
    std::ifstream in(path, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())) ||
        in.gcount() != static_cast<std::streamsize>(size))
        throw Failure{"cannot read " + path.string()};
    return bytes;
}

// --- accelerator tables written as text ---------------------------------------------

const std::map<std::string, std::uint32_t>& VirtualKeyNames() {
    static const std::map<std::string, std::uint32_t> names = [] {
        std::map<std::string, std::uint32_t> n = {
            {"VK_CANCEL", 0x03},   {"VK_BACK", 0x08},     {"VK_TAB", 0x09},      {"VK_CLEAR", 0x0C},
            {"VK_RETURN", 0x0D},   {"VK_PAUSE", 0x13},    {"VK_ESCAPE", 0x1B},   {"VK_SPACE", 0x20},
            {"VK_PRIOR", 0x21},    {"VK_NEXT", 0x22},     {"VK_END", 0x23},      {"VK_HOME", 0x24},
            {"VK_LEFT", 0x25},     {"VK_UP", 0x26},       {"VK_RIGHT", 0x27},    {"VK_DOWN", 0x28},
            {"VK_SNAPSHOT", 0x2C}, {"VK_INSERT", 0x2D},   {"VK_DELETE", 0x2E},   {"VK_HELP", 0x2F},
            {"VK_APPS", 0x5D},     {"VK_MULTIPLY", 0x6A}, {"VK_ADD", 0x6B},      {"VK_SEPARATOR", 0x6C},
            {"VK_SUBTRACT", 0x6D}, {"VK_DECIMAL", 0x6E},  {"VK_DIVIDE", 0x6F},   {"VK_OEM_1", 0xBA},
            {"VK_OEM_PLUS", 0xBB}, {"VK_OEM_COMMA", 0xBC}, {"VK_OEM_MINUS", 0xBD}, {"VK_OEM_PERIOD", 0xBE},
            {"VK_OEM_2", 0xBF},    {"VK_OEM_3", 0xC0},    {"VK_OEM_4", 0xDB},    {"VK_OEM_5", 0xDC},
            {"VK_OEM_6", 0xDD},    {"VK_OEM_7", 0xDE},
        };
        for (std::uint32_t i = 0; i < 10; ++i)
            n["VK_NUMPAD" + std::to_string(i)] = 0x60 + i;
        for (std::uint32_t i = 1; i <= 24; ++i)
            n["VK_F" + std::to_string(i)] = 0x6F + i;
        return n;
    }();
    return names;
}

// One line's tokens: quoted texts keep everything up to the closing quote; '#' outside
// quotes ends the line.
std::vector<Token> AcceleratorTokens(const std::string& line) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == ',' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '#') break;
        Token token;
        if (c == '"') {
            const std::size_t end = line.find('"', i + 1);
            if (end == std::string::npos) throw Failure{"unterminated quoted key"};
            token.quoted = true;
            token.text = line.substr(i + 1, end - i - 1);
            i = end + 1;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != ',' && line[i] != '#')
                token.text += line[i++];
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

void AppendWord(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

// One entry: its flags, key and command id.
std::array<std::uint32_t, 3> AcceleratorEntry(const std::vector<Token>& tokens) {
    if (tokens.size() < 2) throw Failure{"expected <key>, <command id> [flags]"};
    enum : std::uint32_t { kVirtKey = 0x01, kNoInvert = 0x02, kShift = 0x04, kControl = 0x08, kAlt = 0x10 };
    std::uint32_t flags = 0;
    bool ascii = false;
    for (std::size_t i = 2; i < tokens.size(); ++i) {
        const std::string word = tokens[i].quoted ? std::string() : Upper(tokens[i].text);
        if (word == "VIRTKEY") flags |= kVirtKey;
        else if (word == "ASCII") ascii = true;
        else if (word == "NOINVERT") flags |= kNoInvert;
        else if (word == "SHIFT") flags |= kShift;
        else if (word == "CONTROL") flags |= kControl;
        else if (word == "ALT") flags |= kAlt;
        else throw Failure{"unknown accelerator flag " + tokens[i].text};
    }
    const bool virtKey = (flags & kVirtKey) != 0;
    if (virtKey && ascii) throw Failure{"an accelerator is VIRTKEY or ASCII, not both"};
    if (!virtKey && (flags & (kShift | kControl))) throw Failure{"CONTROL and SHIFT need VIRTKEY"};

    const Token& keyToken = tokens[0];
    std::uint32_t key = 0;
    if (keyToken.quoted) {
        const std::u32string text = DecodeUtf8(keyToken.text);
        if (text.size() == 2 && text[0] == U'^') {
            const char32_t letter = text[1] >= U'a' && text[1] <= U'z' ? text[1] - U'a' + U'A' : text[1];
            if (virtKey) throw Failure{"a \"^\" key is a character, not a VIRTKEY"};
            if (letter < U'A' || letter > U'Z') throw Failure{"\"^\" is followed by a letter"};
            key = static_cast<std::uint32_t>(letter - U'A' + 1);
        } else if (text.size() == 1) {
            key = static_cast<std::uint32_t>(text[0]);
            if (virtKey) {
                if (key >= 'a' && key <= 'z') key = key - 'a' + 'A';
                if (!((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')))
                    throw Failure{"a VIRTKEY key in quotes is a letter or a digit"};
            }
        } else {
            throw Failure{"a quoted key is one character or ^ and a letter"};
        }
    } else if (keyToken.text.rfind("VK_", 0) == 0 || keyToken.text.rfind("vk_", 0) == 0) {
        const auto named = VirtualKeyNames().find(Upper(keyToken.text));
        if (named == VirtualKeyNames().end()) throw Failure{"unknown key " + keyToken.text};
        if (!virtKey) throw Failure{keyToken.text + " needs VIRTKEY"};
        key = named->second;
    } else {
        const auto number = ParseNumber(keyToken.text);
        if (!number) throw Failure{"key " + keyToken.text + " is not a quoted character, a number or a VK_ name"};
        key = *number;
    }
    if (key == 0 || key > 0xFFFF) throw Failure{"key " + keyToken.text + " is not 1..65535"};
    const auto id = tokens[1].quoted ? std::nullopt : ParseNumber(tokens[1].text);
    if (!id || *id > 0xFFFF) throw Failure{"command id " + tokens[1].text + " is not a number 0..65535"};
    return {flags, key, *id};
}

// The table's bytes from its text; errors name the text's own line.
std::string CompileAccelerators(const std::string& text, const std::string& sourceName) {
    std::vector<std::array<std::uint32_t, 3>> entries;
    std::istringstream lines(text.rfind("\xEF\xBB\xBF", 0) == 0 ? text.substr(3) : text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        try {
            const std::vector<Token> tokens = AcceleratorTokens(line);
            if (!tokens.empty()) entries.push_back(AcceleratorEntry(tokens));
        } catch (const Failure& failure) {
            throw Failure{sourceName + " line " + std::to_string(number) + ": " + failure.message};
        }
    }
    if (entries.empty()) throw Failure{"an accelerator table needs at least one entry"};
    std::string out;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        AppendWord(out, entries[i][0] | (i + 1 == entries.size() ? 0x80u : 0u));
        AppendWord(out, entries[i][1]);
        AppendWord(out, entries[i][2]);
        AppendWord(out, 0);
    }
    return out;
}

struct Script {
    std::vector<Resource> resources;
    // (language, block) -> the block's 16 strings; absent ids stay empty.
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::array<std::u32string, 16>> stringBlocks;
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> stringBlockLines;
    std::vector<fs::path> inputs;
};

void ParseLine(const std::string& line, int lineNumber, const fs::path& folder, Script& script,
               std::set<std::tuple<Key, Key, std::uint32_t>>& seen) {
    const std::vector<Token> tokens = Tokenize(line);
    if (tokens.size() < 3) throw Failure{"expected <type> <id> [lang=<number>] [cp936] <source>"};
    Resource resource;
    resource.line = lineNumber;
    resource.type = ParseType(tokens[0]);
    const bool isString = resource.type.isNumber && resource.type.number == kStringType;
    resource.id = ParseId(tokens[1], isString);
    bool cp936 = false;
    for (std::size_t i = 2; i + 1 < tokens.size(); ++i) {
        const Token& option = tokens[i];
        if (!option.quoted && option.text.rfind("lang=", 0) == 0) {
            const auto language = ParseNumber(option.text.substr(5));
            if (!language || *language > 0xFFFF)
                throw Failure{"language " + option.text.substr(5) + " is not a number 0..65535"};
            resource.language = *language;
        } else if (!option.quoted && option.text == "cp936") {
            cp936 = true;
        } else {
            throw Failure{"unknown option " + option.text};
        }
    }
    const Token& source = tokens.back();
    std::string bytes;
    if (source.quoted) {
        bytes = source.text;
    } else {
        const fs::path path = folder / source.text;
        bytes = ReadFile(path);
        script.inputs.push_back(path);
    }
    if (!tokens[0].quoted && Upper(tokens[0].text) == "ACCELERATORS") {
        if (cp936) throw Failure{"cp936 applies to byte resources, not to ACCELERATORS"};
        bytes = CompileAccelerators(bytes, source.quoted ? "the table" : source.text);
    }
    if (!seen.insert({resource.type, resource.id, resource.language}).second)
        throw Failure{"the same type, id and language are given twice"};
    if (isString) {
        if (cp936) throw Failure{"cp936 applies to byte resources, not to STRING"};
        const std::u32string text = DecodeUtf8(bytes);
        const auto key = std::make_pair(resource.language, resource.id.number / 16 + 1);
        script.stringBlocks[key][resource.id.number % 16] = text;
        script.stringBlockLines.emplace(key, lineNumber);
        return;
    }
    resource.bytes = cp936 ? ToCodePage936(bytes) : std::move(bytes);
    if (resource.bytes.size() > kMaxResourceSize) throw Failure{"resource too large"};
    script.resources.push_back(std::move(resource));
}

Script ParseScript(const fs::path& scriptPath) {
    Script script;
    std::string text = ReadFile(scriptPath);
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    const fs::path folder = scriptPath.parent_path();
    std::set<std::tuple<Key, Key, std::uint32_t>> seen;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        try {
            ParseLine(line, lineNumber, folder, script, seen);
        } catch (const Failure& failure) {
            throw Failure{scriptPath.string() + ":" + std::to_string(lineNumber) + ": " + failure.message};
        }
    }
    return script;
}

// --- output -------------------------------------------------------------------------

std::string Hex(std::uint32_t value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%X", value);
    return buffer;
}

// A string literal holding bytes exactly: printable ASCII as itself, everything else as a
// three-digit octal escape (which a following digit cannot extend).
void AppendLiteral(std::string& out, const std::string& bytes) {
    out += "\"";
    std::size_t column = 0;
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (column >= 100) {
            out += "\"\n    \"";
            column = 0;
        }
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\' && c != '?') {
            out += static_cast<char>(c);
            ++column;
        } else {
            out += '\\';
            out += static_cast<char>('0' + ((c >> 6) & 7));
            out += static_cast<char>('0' + ((c >> 3) & 7));
            out += static_cast<char>('0' + (c & 7));
            column += 4;
        }
    }
    out += "\"";
}

void AppendUnits(std::string& out, const std::u32string& units) {
    std::size_t column = 0;
    for (const char32_t c : units) {
        if (column >= 12) {
            out += "\n    ";
            column = 0;
        }
        out += Hex(static_cast<std::uint32_t>(c));
        out += ", ";
        ++column;
    }
}

// A name as an array of code points (keeps the generated file plain ASCII), written once
// for all the resources that use it.
std::string NameArray(std::string& out, const Key& key, std::map<std::u32string, std::string>& names) {
    if (key.isNumber) return "nullptr";
    const auto known = names.find(key.name);
    if (known != names.end()) return known->second;
    const std::string symbol = "name" + std::to_string(names.size());
    out += "const wchar_t " + symbol + "[] = {";
    AppendUnits(out, key.name);
    out += "0};\n";
    names.emplace(key.name, symbol);
    return symbol;
}

std::string Generate(const Script& script, const fs::path& scriptPath) {
    std::string out;
    out += "// Generated by quarnel-rc from " + scriptPath.filename().string() + "; do not edit.\n";
    out += "#include \"platform/module/resource_table.h\"\n\nnamespace {\n\n";
    std::vector<std::string> entries;
    std::map<std::u32string, std::string> names;
    int index = 0;
    for (const Resource& resource : script.resources) {
        const std::string data = "data" + std::to_string(index++);
        out += "// line " + std::to_string(resource.line) + "\n";
        const std::string type = NameArray(out, resource.type, names);
        const std::string id = NameArray(out, resource.id, names);
        out += "alignas(16) const char " + data + "[] =\n    ";
        AppendLiteral(out, resource.bytes);
        out += ";\n\n";
        entries.push_back("{" + type + ", " + id + ", " + data + ", " +
                          std::to_string(resource.bytes.size()) + "u, " +
                          std::to_string(resource.type.number) + ", " + std::to_string(resource.id.number) +
                          ", " + std::to_string(resource.language) + "}");
    }
    for (const auto& [key, strings] : script.stringBlocks) {
        const std::string data = "data" + std::to_string(index++);
        std::u32string units;
        for (const std::u32string& text : strings) {
            units += static_cast<char32_t>(text.size());
            units += text;
        }
        out += "// string block " + std::to_string(key.second) + " (line " +
               std::to_string(script.stringBlockLines.at(key)) + ")\n";
        out += "alignas(16) const wchar_t " + data + "[] = {\n    ";
        AppendUnits(out, units);
        out += "\n};\n\n";
        entries.push_back("{nullptr, nullptr, " + data + ", static_cast<DWORD>(sizeof " + data + "), " +
                          std::to_string(kStringType) + ", " + std::to_string(key.second) + ", " +
                          std::to_string(key.first) + "}");
    }
    if (entries.empty()) {
        out += "} // namespace\n";
        return out;
    }
    out += "const PlatformResourceEntry entries[] = {\n";
    for (const std::string& entry : entries)
        out += "    " + entry + ",\n";
    out += "};\n\n";
    out += "const PlatformResourceTable table = {entries, " + std::to_string(entries.size()) + "};\n\n";
    out += "struct Registration {\n";
    out += "    Registration() { PlatformRegisterResources(&table); }\n";
    out += "    ~Registration() { PlatformUnregisterResources(&table); }\n";
    out += "    Registration(const Registration&) = delete;\n";
    out += "    Registration& operator=(const Registration&) = delete;\n";
    out += "} registration;\n\n";
    out += "} // namespace\n";
    return out;
}

std::string DepfilePath(const fs::path& path) {
    std::string out;
    for (const char c : fs::absolute(path).string()) {
        if (c == ' ' || c == '#') out += '\\';
        if (c == '$') out += '$';
        out += c;
    }
    return out;
}

void WriteReplacing(const fs::path& path, const std::string& text) {
    const fs::path temporary = path.string() + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(text.data(), static_cast<std::streamsize>(text.size()));
        file.close();
        if (!file) throw Failure{"cannot write " + temporary.string()};
    }
    std::error_code ec;
    fs::rename(temporary, path, ec);
    if (ec) {
        fs::remove(temporary, ec);
        throw Failure{"cannot write " + path.string()};
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: quarnel-rc <script> <output.cpp> [<depfile>]\n");
        return 2;
    }
    try {
        const fs::path scriptPath = argv[1];
        const fs::path outputPath = argv[2];
        const Script script = ParseScript(scriptPath);
        WriteReplacing(outputPath, Generate(script, scriptPath));
        if (argc == 4) {
            std::string depfile = DepfilePath(outputPath) + ":";
            depfile += " " + DepfilePath(scriptPath);
            for (const fs::path& input : script.inputs)
                depfile += " \\\n  " + DepfilePath(input);
            depfile += "\n";
            WriteReplacing(argv[3], depfile);
        }
    } catch (const Failure& failure) {
        std::fprintf(stderr, "quarnel-rc: %s\n", failure.message.c_str());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quarnel-rc: %s\n", error.what());
        return 1;
    }
    return 0;
}
