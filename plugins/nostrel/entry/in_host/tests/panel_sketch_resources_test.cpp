// The raft panel's sketches as Nostrel.kvx carries them: TEXT resources in code page 936 that
// load as schematic documents with the value ids the panel answers; the formwork edition's
// pier sketch has no bars, hook text or check box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/windows.h"
#include "tolvek/ui/shape/shape_control.h"

namespace {

// Gives an empty string when the module has no such TEXT resource. The resource's length comes
// from SizeofResource, as its bytes need not end in a zero.
std::wstring ResourceText(HMODULE module, int id) {
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(static_cast<WORD>(id)), L"TEXT");
    if (found == nullptr) return {};
    HGLOBAL loaded = LoadResource(module, found);
    const auto* bytes = static_cast<const char*>(LockResource(loaded));
    const int size = static_cast<int>(SizeofResource(module, found));
    // The first call only measures: with no output buffer it returns the number of wide
    // characters, which sizes the string for the second.
    const int n = MultiByteToWideChar(936, 0, bytes, size, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(936, 0, bytes, size, text.data(), n);
    return text;
}

// The closing quote is part of the search, so id 1 matches ID="1" but not ID="12".
bool HasId(const std::wstring& text, int id) {
    return text.find(L"ID=\"" + std::to_wstring(id) + L"\"") != std::wstring::npos;
}

// Answers 0 for whatever id is asked, as the test checks loading and not the values shown.
int NoValue(std::uint16_t, void*, wchar_t*) { return 0; }

TEST(NostrelPanelSketches, TheThreeSketchesLoadWithTheirValueIds) {
    const std::string path = NOSTREL_MODULE_PATH;
    HMODULE module = LoadLibraryW(std::wstring(path.begin(), path.end()).c_str());
    ASSERT_NE(module, nullptr);
    struct Expected {
        int id;
        std::vector<int> present;
        std::vector<int> absent;
        const wchar_t* label;
    };
    // Resource id, ids that must occur, ids that must not, and a text to find. Sketch 104 must
    // lack 1, 2, 12 and 13, which 102 has.
    const Expected sketches[] = {
        {102, {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13}, {}, L"按识别"},
        {104, {3, 4, 5, 6, 8, 9, 10, 11}, {1, 2, 12, 13}, L"柱墩-1+"},
        {103, {1, 2, 3}, {}, L"2000"},
    };
    for (const Expected& e : sketches) {
        const std::wstring text = ResourceText(module, e.id);
        ASSERT_FALSE(text.empty()) << e.id;
        EXPECT_NE(text.find(e.label), std::wstring::npos) << e.id << ": stored in code page 936";
        for (int item : e.present) EXPECT_TRUE(HasId(text, item)) << e.id << " " << item;
        for (int item : e.absent) EXPECT_FALSE(HasId(text, item)) << e.id << " " << item;
        ui::ShapeControl canvas;
        // Starts as null so that a throwing LoadDocument also fails the null check below.
        ui::ShapeControl::ManageShape* document = nullptr;
        EXPECT_NO_THROW(document = canvas.LoadDocument(module, e.id, L"TEXT", &NoValue, nullptr, nullptr, 0xFFFFFF))
            << e.id;
        EXPECT_NE(document, nullptr) << e.id;
        canvas.ReleaseDocument();
    }
    FreeLibrary(module);
}

} // namespace
