// Recognised details entering a library that holds some of them already.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/library/recognized_details_merge.h"

namespace pellimor {
namespace {

// All details get the same elevations, foundation to 3600, so the name alone decides whether two
// of them share a key.
RecognizedDetail Detail(const std::wstring& name) {
    RecognizedDetail d;
    d.name = name;
    d.fields.bottomElevation = ColumnDetailFields::kFoundation;
    d.fields.topElevation = 3600;
    return d;
}

// What one planning run leaves behind: the keys after it, each question in the order asked, and
// one step per detail at the detail's own index.
struct MergeRun {
    std::vector<std::wstring> keys;
    std::vector<std::wstring> questions;
    std::vector<RecognizedDetailStep> steps;
};

// The keys come in by value because the planner changes the list it is given. Every question gets
// the same answer, so the number of questions shows whether an answer was reused.
MergeRun Plan(DuplicateAnswer answer, const std::vector<const RecognizedDetail*>& details,
         std::vector<std::wstring> keys) {
    MergeRun run;
    run.keys = std::move(keys);
    run.steps = PlanRecognizedDetails(run.keys, details, [&](const std::wstring& message) {
        run.questions.push_back(message);
        return answer;
    });
    return run;
}

// The literal is split after the escape on purpose: a hex escape takes in every hex digit that
// follows, so an unbroken literal would swallow the 3 of 3.600.
const std::wstring kKey = L"KZ1 基础\xFF5E" L"3.600";

TEST(RecognizedDetailsMergeTest, TwoDuplicatesAskOnce) {
    const RecognizedDetail a = Detail(L"KZ1");
    const RecognizedDetail b = Detail(L"KZ1 600x600");  // cut at the blank
    const RecognizedDetail c = Detail(L"KZ2");

    // The null detail still takes a step, kSkip, which keeps steps and details aligned by index.
    // Both duplicates are added under the same marked name, so the keys grow from one to four: the
    // old one, two marked ones and KZ2.
    const MergeRun no = Plan(DuplicateAnswer::kNo, {&a, nullptr, &b, &c}, {kKey});
    ASSERT_EQ(no.questions.size(), 1U);
    EXPECT_EQ(no.questions[0], L"同名同标高的大样" + kKey + L"已存在，是否覆盖？");
    EXPECT_EQ(no.steps[0].action, RecognizedDetailStep::kAdd);
    EXPECT_EQ(no.steps[0].name, L"KZ1(重复)");
    EXPECT_EQ(no.steps[1].action, RecognizedDetailStep::kSkip);
    EXPECT_EQ(no.steps[2].name, L"KZ1(重复)");
    EXPECT_EQ(no.steps[3].action, RecognizedDetailStep::kAdd);
    EXPECT_EQ(no.steps[3].name, L"KZ2");
    EXPECT_EQ(no.keys.size(), 4U);

    // Cancelling drops only the duplicates. KZ2, which collides with nothing, is still added and
    // its key appended.
    const MergeRun cancel = Plan(DuplicateAnswer::kCancel, {&a, &b, &c}, {kKey});
    ASSERT_EQ(cancel.questions.size(), 1U);
    EXPECT_EQ(cancel.steps[0].action, RecognizedDetailStep::kDrop);
    EXPECT_EQ(cancel.steps[1].action, RecognizedDetailStep::kDrop);
    EXPECT_EQ(cancel.steps[2].action, RecognizedDetailStep::kAdd);
    EXPECT_EQ(cancel.keys, (std::vector<std::wstring>{kKey, L"KZ2 基础\xFF5E" L"3.600"}));

    // The replaced value is an index into the keys: KZ9 stands at 0, so the duplicate is found at
    // 1. Replacing leaves the key list as it was.
    const MergeRun yes = Plan(DuplicateAnswer::kYes, {&a, &b}, {L"KZ9", kKey});
    ASSERT_EQ(yes.questions.size(), 1U);
    EXPECT_EQ(yes.steps[0].action, RecognizedDetailStep::kReplace);
    EXPECT_EQ(yes.steps[0].replaced, 1U);
    EXPECT_EQ(yes.steps[1].action, RecognizedDetailStep::kReplace);  // the one the first brought
    EXPECT_EQ(yes.keys, (std::vector<std::wstring>{L"KZ9", kKey}));
}

TEST(RecognizedDetailsMergeTest, NoDuplicateAsksNothingAndLongKeysStayWhole) {
    const RecognizedDetail a = Detail(L"KZ1");
    // With no keys present even kCancel has nothing to act on, so the callback must not be called.
    EXPECT_TRUE(Plan(DuplicateAnswer::kCancel, {&a}, {}).questions.empty());
    const std::wstring longName(40, L'K');
    const RecognizedDetail b = Detail(longName);
    const std::wstring key = longName + L" 基础\xFF5E" L"3.600";
    const MergeRun run = Plan(DuplicateAnswer::kNo, {&b}, {key});
    ASSERT_EQ(run.questions.size(), 1U);
    // The search is for the whole key, 40 letters and the range, so a message that cut it short
    // would fail.
    EXPECT_NE(run.questions[0].find(key), std::wstring::npos);
}

} // namespace
} // namespace pellimor
