// The strip-footing form's two cross-section documents load as schematics, and their tagged
// texts are the ones the form's values fill: the bars only in the document with bars.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tolvek/ui/shape/shape_control.h"

namespace {

// The compiler may name this file relative to the build folder (the compiler cache's base
// folder), and CTest runs the suite in another folder: the source is found from the program's
// place in the build folder's bin/.
std::string SourceFile() {
    namespace fs = std::filesystem;
    const fs::path source(__FILE__);
    if (source.is_absolute()) return source.string();
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? source.string() : (exe.parent_path().parent_path() / source).lexically_normal().string();
}

std::wstring Document(const char* name) {
    std::string path = SourceFile();
    path = path.substr(0, path.rfind("/plugins/")) + "/plugins/korvath/entry/resources/" + name;
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string utf8 = bytes.str();
    std::wstring text;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        wchar_t w = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k < n && i + k < utf8.size(); ++k) w = static_cast<wchar_t>((w << 6) | (utf8[i + k] & 0x3F));
        text.push_back(w);
        i += static_cast<std::size_t>(n);
    }
    return text;
}

int NoValue(std::uint16_t, void*, wchar_t*) { return 0; }

TEST(ShapeBasicSchematic, BothSectionsLoadAndCarryTheirTaggedTexts) {
    for (const char* name : {"strip_section_153.xml", "strip_section_222.xml"}) {
        const std::wstring text = Document(name);
        ASSERT_FALSE(text.empty()) << name;
        ui::ShapeControl canvas;
        ui::ShapeControl::ManageShape* document = nullptr;
        EXPECT_NO_THROW(document = canvas.LoadDocument(nullptr, 0, text.c_str(), &NoValue, nullptr, nullptr, 0xFFFFFF))
            << name;
        EXPECT_NE(document, nullptr) << name;
        canvas.ReleaseDocument();
        for (const int id : {3, 4, 5, 6, 7, 10, 11})
            EXPECT_NE(text.find(L"ID=\"" + std::to_wstring(id) + L"\""), std::wstring::npos) << name << " " << id;
        const bool bars = std::string(name).find("153") != std::string::npos;
        EXPECT_EQ(text.find(L"ID=\"1\"") != std::wstring::npos, bars) << name;
        EXPECT_EQ(text.find(L"ID=\"2\"") != std::wstring::npos, bars) << name;
    }
}

} // namespace
