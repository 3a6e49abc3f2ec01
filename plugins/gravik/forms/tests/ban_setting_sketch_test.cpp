// The three sketches of the project settings page load as schematic documents, and each
// carries the live text of its own formula row's slot.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "plugins/gravik/forms/settings_pages.h"

namespace gravik {
namespace {

// The first conversion call measures and the second fills. The length is passed explicitly, so no
// terminator is counted; a file that cannot be opened gives an empty text, which the test asserts
// against.
std::wstring SketchText(int id) {
    std::ifstream in(std::string(GRAVIK_SKETCH_DIR) + "/sketch_" + std::to_string(id) + ".xml", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const int n = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(), n);
    return text;
}

// Stands between the canvas and the form: it notes the slot asked for and then passes the request
// on, so the document still receives real values.
struct Asked {
    BanSetting::SettingForm* form;
    std::set<int> slots;
    static int Get(std::uint16_t slot, void* user, wchar_t* buffer) {
        auto* self = static_cast<Asked*>(user);
        self->slots.insert(slot);
        return BanSetting::SettingForm::GetSketchValue(slot, self->form, buffer);
    }
};

TEST(ProjectPageSketches, EachLoadsWithTheLiveTextOfItsSlot) {
    BanSetting page;
    for (const int id : {107, 108, 109}) {
        const std::wstring text = SketchText(id);
        ASSERT_FALSE(text.empty()) << id;
        ui::ShapeControl canvas;
        Asked asked{&page.form, {}};
        ui::ShapeControl::ManageShape* document = nullptr;
        ASSERT_NO_THROW(document = canvas.LoadDocument(nullptr, 0, text.c_str(), &Asked::Get,
                                                       &BanSetting::SettingForm::SetSketchValue, &asked, 0xFFFFFF))
            << id;
        ASSERT_NE(document, nullptr) << id;
        EXPECT_TRUE(canvas.GetDocument() != nullptr);
        EXPECT_EQ(asked.slots.count(0), 0U) << id;
        // Sketch 107 may ask for slot 1 alone, 108 for 2 and 109 for 3. The loop passes on an
        // empty set, so the search for the ID below makes sure the slot is in the text.
        for (const int slot : asked.slots) EXPECT_EQ(slot, id - 106) << id;
        EXPECT_NE(text.find(L"ID=\"" + std::to_wstring(id - 106) + L"\""), std::wstring::npos)
            << "the live text of slot " << id - 106;
        // asked is declared after canvas and so destroyed first; releasing here keeps the document
        // from outliving its callback argument.
        canvas.ReleaseDocument();
    }
}

TEST(ProjectPageSketches, RowsOutsideTheThreeFormulasClearTheCanvas) {
    BanSetting page;
    // 保护层 is a real row of the grid but has no schematic, so it takes the path of an unknown
    // caption.
    page.form.ShowSketchFor(L"保护层");
    EXPECT_EQ(page.form.shownSketch, 0);
    EXPECT_EQ(page.form.sketch.GetDocument(), nullptr);
}

} // namespace
} // namespace gravik
