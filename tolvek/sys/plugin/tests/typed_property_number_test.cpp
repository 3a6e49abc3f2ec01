// A number typed into a member's property row: refused aloud on the prompt line with the
// member's value kept, or taken with the row showing what the member now holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/tests/fake_application.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/prompt/typed_property_number.h"

namespace {

class PromptLineApplication : public test::FakeApplication {
public:
    LRESULT ShowPrompt(const wchar_t* text) override {
        shown.emplace_back(text);
        return 0;
    }
    std::vector<std::wstring> shown;
};

class TypedPropertyNumber : public testing::Test {
protected:
    void SetUp() override { sys::SetAppInstance(&app_); }
    void TearDown() override { sys::SetAppInstance(nullptr); }
    PromptLineApplication app_;
};

constexpr ui::NumberField kThickness{L"板厚", 50.0, 2000.0, 0, nullptr};

TEST_F(TypedPropertyNumber, ARefusalIsSaidAndNothingTaken) {
    struct Case {
        const wchar_t* typed;
        const wchar_t* said;
    };
    for (const Case c : {Case{L"99999", L"板厚 99999 不在 50～2000 之间，请重新输入"},
                         Case{L"abc", L"板厚 “abc” 不是数，请输入 50～2000 之间的数"},
                         Case{L"", L"板厚 未填写，请输入 50～2000 之间的数"}}) {
        app_.shown.clear();
        sys::Variant value = sys::Variant::FromString(c.typed);
        double taken = 120.0;
        EXPECT_FALSE(sys::TakeTypedNumber(kThickness, &value, &taken)) << c.typed;
        EXPECT_EQ(taken, 120.0) << c.typed;
        EXPECT_EQ(app_.shown, std::vector<std::wstring>{c.said}) << c.typed;
    }
}

TEST_F(TypedPropertyNumber, ATakenNumberIsWhatTheRowShowsAndARoundingIsSaid) {
    struct Case {
        sys::Variant typed;
        double taken;
        const wchar_t* row;
        std::vector<std::wstring> said;
    };
    const Case cases[] = {
        {sys::Variant::FromString(L"150.5"), 151.0, L"151", {L"板厚 150.5 已取整为 151"}},
        {sys::Variant::FromString(L" １８０ "), 180.0, L"180", {}},
        // A row made from a number: its value is read as the field shows it.
        {sys::Variant::FromInt(300), 300.0, L"300", {}},
        {sys::Variant::FromInt(30), 0.0, nullptr, {L"板厚 30 不在 50～2000 之间，请重新输入"}},
    };
    for (const Case& c : cases) {
        app_.shown.clear();
        sys::Variant value = c.typed;
        double taken = 0.0;
        EXPECT_EQ(sys::TakeTypedNumber(kThickness, &value, &taken), c.row != nullptr);
        EXPECT_EQ(taken, c.taken);
        if (c.row != nullptr) {
            ASSERT_NE(value.GetString(), nullptr);
            EXPECT_EQ(std::wstring(value.GetString()), c.row);
        }
        EXPECT_EQ(app_.shown, c.said);
    }
}

} // namespace
