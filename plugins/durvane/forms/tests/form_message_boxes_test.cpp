// Each wall form, left as the module starts it, puts its questions to the platform's message
// box: the text, caption and buttons arrive there unchanged and its answer comes back.
#include <gtest/gtest.h>

#include <string>

#include "platform/dialogs/message_box.h"
#include "plugins/durvane/forms/form_cun_mo_ban.h"
#include "plugins/durvane/forms/form_erci_qqg.h"
#include "plugins/durvane/forms/form_qgang_jin.h"
#include "plugins/durvane/forms/qiang_pmt_form.h"

namespace durvane {
namespace {

// What the hook last received. The count tells a new question from values left by the previous
// one.
struct Asked {
    std::wstring text, caption;
    UINT type = 0;
    int count = 0;
};

int CALLBACK AnswerNo(void* context, HWND, LPCWSTR text, LPCWSTR caption, UINT type) {
    Asked& asked = *static_cast<Asked*>(context);
    // A null text or caption is kept as an empty string, because a std::wstring cannot be assigned
    // from a null pointer.
    asked.text = text != nullptr ? text : L"";
    asked.caption = caption != nullptr ? caption : L"";
    asked.type = type;
    ++asked.count;
    return IDNO;
}

class FormMessageBoxes : public ::testing::Test {
protected:
    // The hook gets a pointer to this fixture's record, so TearDown has to remove it before the
    // fixture is destroyed.
    void SetUp() override { PlatformSetMessageBoxHook(&AnswerNo, &asked); }
    void TearDown() override { PlatformSetMessageBoxHook(nullptr, nullptr); }
    Asked asked;
};

TEST_F(FormMessageBoxes, EachFormAsksThePlatformBoxAndHearsItsAnswer) {
    const struct {
        const char* form;
        int (*ask)(HWND, const wchar_t*, const wchar_t*, UINT);
    } forms[] = {
        {"Form_CunMoBan", Form_CunMoBan::Messages()},
        {"Form_ErciQQG", Form_ErciQQG::Messages()},
        {"Form_QGangJin", Form_QGangJin::Messages()},
        {"QiangPmt_Form", QiangPmt_Form::Messages()},
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(f.form);
        // Stops the whole test at a null function, since the call below would go through it.
        ASSERT_NE(f.ask, nullptr);
        // All four forms ask the same question, so the texts of the previous round would still
        // match; only the raised count shows that this form reached the hook.
        const int before = asked.count;
        EXPECT_EQ(f.ask(nullptr, L"是否保存?", L"提示", MB_YESNO | MB_ICONQUESTION), IDNO);
        EXPECT_EQ(asked.count, before + 1);
        EXPECT_EQ(asked.text, L"是否保存?");
        EXPECT_EQ(asked.caption, L"提示");
        // MB_YESNO is 0x4 and MB_ICONQUESTION 0x20, so 0x24 has to arrive.
        EXPECT_EQ(asked.type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    }
}

} // namespace
} // namespace durvane
