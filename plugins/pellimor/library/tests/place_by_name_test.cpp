// Placement by name: the name prompt's answers, scripted.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/common/tests/null_editor.h"
#include "plugins/pellimor/detail/data_list_ex.h"
#include "plugins/pellimor/library/place_by_name.h"
#include "plugins/pellimor/library/placement_lookup.h"
#include "plugins/pellimor/templates/library_drawings.h"
#include "tolvek/sys/cad/cad_circle.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/prompt/prompt_cad_entity_result.h"

namespace pellimor {
namespace {

// Plays back scripted answers to the name prompt, so that PickColumnDetailByName runs without a
// user. Tests queue answers with Pick and Cancel; each prompt records its text and takes the next
// answer from the front. The picked text then goes through the look-up callback into the library,
// and messages arrive in the told list. A test can thus check the chosen detail, the number of
// prompts and the messages together.
class NamePrompts final : public korvath::testing::NullEditor {
public:
    sys::PromptCadEntityResult& GetCadEntity(sys::PromptCadEntityResult& out, const wchar_t* prompt,
                                             sys::CadEntityFilter) override {
        prompts.emplace_back(prompt);
        // With the script used up, a prompt gets the same default result that Cancel queues, so
        // asking again comes to an end instead of reading from an empty queue.
        if (answers.empty()) return out = sys::PromptCadEntityResult();
        out = answers.front();
        answers.pop_front();
        return out;
    }
    void Pick(sys::CadEntity* item) { answers.emplace_back(1, nullptr, 0, sys::Matrix44(), sys::Point3d(), item); }
    void Cancel() { answers.emplace_back(); }

    std::deque<sys::PromptCadEntityResult> answers;
    std::vector<std::wstring> prompts;
};

class PlaceByNameTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto detail = std::make_unique<ZhuDaYang>();
        detail->name = L"KZ1";
        detail->topElevation = 3000;
        // The raw pointer is taken before the detail moves into the library, which owns it from
        // then on; tests compare it by address.
        kz1 = detail.get();
        library.Add(std::make_unique<DataBase_DaYang>(std::move(detail)));
    }
    // The look-up is for the storey of 3000 from level 0, which the detail with its top at 3000
    // reaches. Text and caption are joined with a bar so that one string checks both.
    NamePickResult Pick(const ZhuDaYang* current = nullptr) {
        return PickColumnDetailByName(
            editor, [this](const std::wstring& text) { return FindDetailForFloor(library, text, {3000, 0}); }, current,
            [this](const std::wstring& text, const wchar_t* caption) { told.push_back(text + L"|" + caption); });
    }

    DataListEx library;
    const ZhuDaYang* kz1 = nullptr;
    NamePrompts editor;
    std::vector<std::wstring> told;
};

TEST_F(PlaceByNameTest, AnUnknownNameIsToldWholeAndAskedAgain) {
    // Sixty characters in all, to show that a long name is not cut in the message.
    const std::wstring longName = L"KZ" + std::wstring(58, L'9');
    sys::CadText unknown(longName.c_str(), -1, {0, 0}, 300, 0, 1, 0);
    sys::CadCircle circle({0, 0}, 10);
    // The trailing blank is part of the picked text; the look-up still has to find KZ1.
    sys::CadText known(L"KZ1 ", -1, {0, 0}, 300, 0, 1, 0);
    editor.Pick(&unknown);
    editor.Pick(&circle);
    editor.Pick(&known);
    const NamePickResult r = Pick();
    EXPECT_TRUE(r.goOn);
    EXPECT_EQ(r.detail, kz1);
    EXPECT_EQ(told, std::vector<std::wstring>{L"没有找到名称为" + longName + L"的柱大样|放置失败"});
    EXPECT_EQ(editor.prompts, (std::vector<std::wstring>(3, L"选择柱名称"))) << "a circle is asked again silently";
}

TEST_F(PlaceByNameTest, ACancelGoesOnWithTheDetailChosenBefore) {
    ZhuDaYang before;
    editor.Cancel();
    const NamePickResult r = Pick(&before);
    // A cancel is no failure: it goes on and hands back the detail passed in, or null if there was
    // none.
    EXPECT_TRUE(r.goOn);
    EXPECT_EQ(r.detail, &before);
    editor.Cancel();
    EXPECT_EQ(Pick().detail, nullptr) << "nothing chosen before: the command then ends for want of a detail";
}

TEST_F(PlaceByNameTest, APickOfNothingOrOfATextWithoutZEnds) {
    ZhuDaYang before;
    editor.Pick(nullptr);
    // A pick holding no entity ends the command even though a detail was chosen before, unlike a
    // cancel.
    EXPECT_FALSE(Pick(&before).goOn);
    sys::CadText lower(L"kz1", -1, {0, 0}, 300, 0, 1, 0);
    editor.Pick(&lower);
    const NamePickResult r = Pick(&before);
    EXPECT_FALSE(r.goOn);
    // A text without a capital Z never counts as a name, so it ends the command without a
    // not-found message.
    EXPECT_TRUE(told.empty());
}

} // namespace
} // namespace pellimor
