// The schematics of the project wall-settings page and of the coping dialog as Durvane.kvx
// carries them: resources of type TEXT in code page 936 that load as schematic documents, with
// the item ids their forms read and set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/windows.h"
#include "tolvek/ui/shape/shape_control.h"

namespace {

std::wstring ResourceText(HMODULE module, int id) {
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(static_cast<WORD>(id)), L"TEXT");
    if (found == nullptr) return {};
    HGLOBAL loaded = LoadResource(module, found);
    const auto* bytes = static_cast<const char*>(LockResource(loaded));
    const int size = static_cast<int>(SizeofResource(module, found));
    const int n = MultiByteToWideChar(936, 0, bytes, size, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(936, 0, bytes, size, text.data(), n);
    return text;
}

int NoValue(std::uint16_t, void*, wchar_t*) {
    return 0;
}

TEST(DurvaneSettingsSchematics, TheFourSchematicsLoadWithTheirItemIds) {
    HMODULE module = LoadLibraryW(DURVANE_MODULE_PATH_W);
    ASSERT_NE(module, nullptr);
    struct Expected {
        int id;
        int items;
        const wchar_t* label;
    };
    for (const Expected& e : {Expected{105, 3, L"转角墙1"}, Expected{106, 2, L"转角墙2"},
                              Expected{112, 8, L"隔二下一"}, Expected{139, 3, L"端柱转角墙"},
                              Expected{138, 8, L"压顶梁"}}) {
        const std::wstring text = ResourceText(module, e.id);
        ASSERT_FALSE(text.empty()) << e.id;
        EXPECT_NE(text.find(e.label), std::wstring::npos) << e.id << ": stored in code page 936";
        for (int item = 1; item <= e.items; ++item) {
            if (e.id == 138 && item == 6) continue; // the coping schematic has no item 6
            EXPECT_NE(text.find(L"ID=\"" + std::to_wstring(item) + L"\""), std::wstring::npos)
                << e.id << " " << item;
        }
        ui::ShapeControl canvas;
        ui::ShapeControl::ManageShape* document = nullptr;
        EXPECT_NO_THROW(document =
                            canvas.LoadDocument(module, e.id, L"TEXT", &NoValue, nullptr, nullptr, 0xFFFFFF))
            << e.id;
        EXPECT_NE(document, nullptr) << e.id;
        canvas.ReleaseDocument();
    }
    FreeLibrary(module);
}

} // namespace
