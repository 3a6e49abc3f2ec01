// The progress callback of a long read: called at most every 50 ms of the read, however many
// records it reads, and never more than once a kStepsPerLook steps.
#include "tolvek/sys/model/progress_cadence.h"
#include "tolvek/sys/model/tests/model_test_support.h"

namespace {

using namespace modeltest;
using sys::ProgressCadence;

// The test's clock, moved by hand.
ProgressCadence::Clock::time_point g_now{};
ProgressCadence::Clock::time_point Now() { return g_now; }
int g_calls = 0;
void Count() { ++g_calls; }

// Steps of the read, each taking `step` of the clock; the calls they bring.
int CallsOf(std::chrono::microseconds step, int steps) {
    g_calls = 0;
    ProgressCadence cadence(&Count, &Now);
    for (int i = 0; i < steps; ++i) {
        g_now += step;
        cadence.Step();
    }
    return g_calls;
}

TEST(ProgressCadence, CallsAtMostEveryIntervalOfTheRead) {
    using std::chrono::microseconds;
    struct Case {
        microseconds step;
        int steps;
        int calls;
    };
    const Case cases[] = {
        // 1 s of small records: a look each 320 us, a call at the first look 50 ms on
        {microseconds(10), 100000, 19},
        {microseconds(10), 4000, 0}, // 40 ms: none
        // 3.2 s, a look each 32 ms: a call each second look
        {microseconds(1000), 3200, 50},
        {microseconds(100000), 64, 2}, // slow steps: still a look each 32 steps
        {microseconds(0), 1000000, 0}, // no time passes
    };
    for (const Case& c : cases) EXPECT_EQ(CallsOf(c.step, c.steps), c.calls) << c.step.count() << " " << c.steps;
}

TEST(ProgressCadence, NoCallbackNoClock) {
    int looks = 0;
    static int* seen = nullptr;
    seen = &looks;
    ProgressCadence cadence(nullptr, [] {
        ++*seen;
        return ProgressCadence::Clock::time_point{};
    });
    for (int i = 0; i < 1000; ++i) cadence.Step();
    EXPECT_EQ(looks, 0);
}

// A model read calls the host's callback far less often than once a record: at most once a
// kStepsPerLook records (and once before the read), whatever the time the read takes.
TEST_F(ModelTest, AModelReadCallsItsProgressOnceAWhileNotPerRecord) {
    TestDocument doc(dir_ / "项目");
    BuildRichModel(doc);
    for (int i = 0; i < 200; ++i)
        FillFloor(*doc.database, FloorAt(*doc.database, doc.database->DefaultBuilding(), 3), 1000.0 * i);
    std::size_t entities = 0;
    for (std::uint64_t floor : doc.database->DefaultBuilding().Floors())
        entities += static_cast<sys::InBlockTable*>(doc.database->Lookup(floor))->Entries().size();
    ASSERT_GT(entities, 1000u);
    ASSERT_TRUE(doc.model.SaveModel());
    g_calls = 0;
    ASSERT_TRUE(doc.model.LoadModel(doc.ModelPathW().c_str(), &Count, false));
    EXPECT_LE(static_cast<std::size_t>(g_calls), 1 + 2 * entities / ProgressCadence::kStepsPerLook);
}

} // namespace
