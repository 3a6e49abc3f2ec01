// The text rows of a member's property list: the row carries its category, name, text, hint
// and choices as given, an edited row is known by its exact name, and what was typed into it
// is its text, or nothing when the value is not a text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/plugin/property_text_row.h"

namespace {

struct Row {
    std::wstring category, name, value, hint, choices;
    bool hasHint, hasChoices;
};

class RecordingList final : public sys::EntityPropertyList {
public:
    void Add(const wchar_t* category, const wchar_t* name, const sys::Variant* value, const wchar_t* hint,
             const wchar_t* choices) override {
        const wchar_t* text = value != nullptr ? value->GetString() : nullptr;
        rows.push_back(Row{category, name, text != nullptr ? text : L"(none)", hint != nullptr ? hint : L"",
                           choices != nullptr ? choices : L"", hint != nullptr, choices != nullptr});
    }
    std::vector<Row> rows;
};

TEST(PropertyTextRow, ARowCarriesWhatItWasGiven) {
    RecordingList list;
    sys::AddTextRow(&list, L"构件", L"编号", L"CT-1", L"名称", nullptr);
    sys::AddTextRow(&list, L"配筋", L"断开", L"连通", nullptr, L"连通\n断开\n");
    sys::AddTextRow(&list, L"构件", L"高度", L"");
    ASSERT_EQ(list.rows.size(), 3u);
    EXPECT_EQ(list.rows[0].category, L"构件");
    EXPECT_EQ(list.rows[0].name, L"编号");
    EXPECT_EQ(list.rows[0].value, L"CT-1");
    EXPECT_EQ(list.rows[0].hint, L"名称");
    EXPECT_FALSE(list.rows[0].hasChoices);
    EXPECT_FALSE(list.rows[1].hasHint);
    EXPECT_EQ(list.rows[1].choices, L"连通\n断开\n");
    EXPECT_EQ(list.rows[2].value, L"") << "an empty text is a text";
    EXPECT_FALSE(list.rows[2].hasHint);
    EXPECT_FALSE(list.rows[2].hasChoices);
}

TEST(PropertyTextRow, AnEditedRowIsKnownByItsExactName) {
    EXPECT_TRUE(sys::RowIs(L"顶标高(m)", L"顶标高(m)"));
    EXPECT_FALSE(sys::RowIs(L"顶标高(m)", L"底标高(m)"));
    EXPECT_FALSE(sys::RowIs(L"顶标高", L"顶标高(m)"));
    EXPECT_FALSE(sys::RowIs(L"顶标高(m)", L"顶标高"));
    EXPECT_FALSE(sys::RowIs(L"A", L"a")) << "letter for letter";
}

TEST(PropertyTextRow, WhatWasTypedIsTheValuesTextOrNothing) {
    EXPECT_EQ(sys::TypedText(sys::Variant::FromString(L"C30")), L"C30");
    EXPECT_EQ(sys::TypedText(sys::Variant::FromString(L"")), L"");
    EXPECT_EQ(sys::TypedText(sys::Variant::FromString(nullptr)), L"") << "an empty variant";
    EXPECT_EQ(sys::TypedText(sys::Variant::FromInt(30)), L"") << "a number is not a text";
}

} // namespace
