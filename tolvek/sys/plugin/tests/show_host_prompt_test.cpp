// The prompt line as a module writes on it: the text goes to the host unchanged, the empty
// text that clears the line included, and without a host nothing is shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/tests/fake_application.h"
#include "tolvek/sys/plugin/show_host_prompt.h"

namespace {

class PromptLineApplication : public test::FakeApplication {
public:
    LRESULT ShowPrompt(const wchar_t* text) override {
        shown.emplace_back(text);
        return 0;
    }
    std::vector<std::wstring> shown;
};

class ShowHostPromptTest : public testing::Test {
protected:
    void TearDown() override { sys::SetAppInstance(nullptr); }
    PromptLineApplication app_;
};

TEST_F(ShowHostPromptTest, TheTextsReachTheHostInOrder) {
    sys::SetAppInstance(&app_);
    sys::ShowHostPrompt(L"①框选梁构件；②右键确认导出");
    sys::ShowHostPrompt(L"");
    EXPECT_EQ(app_.shown, (std::vector<std::wstring>{L"①框选梁构件；②右键确认导出", L""}));
}

// The host is asked at each call: once it is gone, the one that was attached hears nothing.
TEST_F(ShowHostPromptTest, WithoutAHostNothingIsShown) {
    sys::SetAppInstance(&app_);
    sys::SetAppInstance(nullptr);
    sys::ShowHostPrompt(L"无主程序");
    EXPECT_TRUE(app_.shown.empty());
}

} // namespace
