// The sketches of the project slab settings page as Gravik.kvx carries them: resources of
// type TEXT in code page 936 that load as schematic documents.
#include <gtest/gtest.h>

#include <string>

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

TEST(GravikSketchResources, TheThreeFormulaSketchesLoadFromTheModule) {
    HMODULE module = LoadLibraryW(GRAVIK_MODULE_PATH_W);
    ASSERT_NE(module, nullptr);
    for (const int id : {107, 108, 109}) {
        const std::wstring text = ResourceText(module, id);
        ASSERT_FALSE(text.empty()) << id;
        EXPECT_NE(text.find(L"AllShow=\"True\""), std::wstring::npos) << id;
        ui::ShapeControl canvas;
        ui::ShapeControl::ManageShape* document = nullptr;
        EXPECT_NO_THROW(document = canvas.LoadDocument(module, id, L"TEXT", &NoValue, nullptr, nullptr, 0xFFFFFF))
            << id;
        EXPECT_NE(document, nullptr) << id;
        canvas.ReleaseDocument();
    }
    EXPECT_NE(ResourceText(module, 107).find(L"≥5d且至少到梁中线"), std::wstring::npos) << "stored in code page 936";
    FreeLibrary(module);
}

} // namespace
