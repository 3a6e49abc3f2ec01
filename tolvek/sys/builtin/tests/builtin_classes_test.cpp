// Every built-in entity class: record round trips through a file stream, cut records,
// Clone and IsEqual, and finding the class by its bare name in the class module map.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tolvek/sys/builtin/builtin_classes.h"
#include "tolvek/sys/builtin/tests/builtin_fixtures.h"
#include "tolvek/sys/builtin/zr_axis_grid.h"
#include "tolvek/sys/builtin/zr_circle.h"
#include "tolvek/sys/builtin/zr_line2d.h"
#include "tolvek/sys/builtin/zr_line3d.h"
#include "tolvek/sys/builtin/zr_mtext.h"
#include "tolvek/sys/builtin/zr_text.h"
#include "tolvek/sys/classes/class_module_map.h"
#include "tolvek/sys/formwork/zr_mold_polyline.h"

namespace {

using namespace builtintest;
using sys::ClassDescriptor;
using sys::Color;
using sys::Entity;
using sys::HandledObject;

struct ClassCase {
    const char* name;
    const ClassDescriptor* desc;
    // A populated instance; classes that write no colour and layer keep the defaults.
    std::function<std::unique_ptr<Entity>()> make;
    // Changes one field of the class's own.
    std::function<void(Entity&)> mutate;
    bool writesColor;
};

// Colour words without a kind tag, as a record gives them back.
void Paint(Entity& e, bool writesColor, std::uint32_t word, int layer) {
    if (!writesColor) return;
    e.SetColor(Color(word));
    e.SetLayer(layer);
}

const ClassCase kCases[] = {
    {"ZrLine2d", &sys::ZrLine2d::ClassDesc,
     [] {
         auto e = std::make_unique<sys::ZrLine2d>(Point2d(1.5, -2.0), Point2d(1000.25, 3.0));
         Paint(*e, true, 0x00112233, 3);
         return std::unique_ptr<Entity>(std::move(e));
     },
     [](Entity& e) {
         static_cast<sys::ZrLine2d&>(e).SetEnd({7, 7});
     },
     true},
    {"ZrLine3d", &sys::ZrLine3d::ClassDesc,
     [] {
         return std::unique_ptr<Entity>(
             std::make_unique<sys::ZrLine3d>(Point3d(1, 2, 3), Point3d(-4.5, 5, 6e5)));
     },
     [](Entity& e) {
         static_cast<sys::ZrLine3d&>(e).SetStart({0, 0, 1});
     },
     false},
    {"ZrText", &sys::ZrText::ClassDesc,
     [] {
         auto e = std::make_unique<sys::ZrText>(L"梁 KL1 %%1322@200", Point2d(100.5, -200), 350.0f);
         e->SetAngle(0.5f);
         e->SetAlignment(6);
         e->SetWidthFactor(0.75f);
         Paint(*e, true, 0x0000FF00, 2);
         return std::unique_ptr<Entity>(std::move(e));
     },
     [](Entity& e) { static_cast<sys::ZrText&>(e).SetText(L"other", -1); }, true},
    {"ZrMText", &sys::ZrMText::ClassDesc,
     [] {
         auto e = std::make_unique<sys::ZrMText>(L"一\n二", Point2d(1, 2), 250.0f);
         e->SetAlignment(9);
         Paint(*e, true, 0x00010203, 5);
         return std::unique_ptr<Entity>(std::move(e));
     },
     [](Entity& e) { static_cast<sys::ZrMText&>(e).SetLinePitch(400.0f); }, true},
    {"ZrCircle", &sys::ZrCircle::ClassDesc,
     [] {
         auto e = std::make_unique<sys::ZrCircle>(Point2d(5.25, -6), 250.5);
         Paint(*e, true, 0x00808080, 1);
         return std::unique_ptr<Entity>(std::move(e));
     },
     [](Entity& e) { static_cast<sys::ZrCircle&>(e).SetRadius(10); }, true},
    {"ZrAxisGrid", &sys::ZrAxisGrid::ClassDesc,
     [] {
         auto e = std::make_unique<sys::ZrAxisGrid>(Point2d(1000, 2000.5), 0.5, 4, 3);
         e->SetTextField(static_cast<int>(sys::ZrAxisGrid::kEndBubbleKey + 1), L"2a", 0);
         return std::unique_ptr<Entity>(std::move(e));
     },
     [](Entity& e) { static_cast<sys::ZrAxisGrid&>(e).RemoveLine(0); }, false},
};

class BuiltinClassTest : public ::testing::TestWithParam<ClassCase> {};

std::unique_ptr<HandledObject> Fresh(const ClassDescriptor* desc) {
    return std::unique_ptr<HandledObject>(desc->factory());
}

TEST_P(BuiltinClassTest, RoundTripsThroughAFileStreamToEqualBytes) {
    const ClassCase& c = GetParam();
    const auto original = c.make();
    const auto bytes = RecordOf(*original);
    const auto copy = Fresh(c.desc);
    ASSERT_TRUE(copy);
    EXPECT_EQ(ReadRecord(*copy, bytes), bytes.size());
    EXPECT_TRUE(copy->IsEqual(original.get()));
    EXPECT_TRUE(original->IsEqual(copy.get()));
    EXPECT_EQ(RecordOf(*copy), bytes);
}

TEST_P(BuiltinClassTest, EveryCutRecordThrowsErrAndLeavesTheObjectAsItWas) {
    const ClassCase& c = GetParam();
    const auto bytes = RecordOf(*c.make());
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        const auto target = c.make();
        c.mutate(*target);
        const auto before = std::unique_ptr<HandledObject>(target->Clone(nullptr));
        EXPECT_EQ(ThrownText([&] { ReadRecord(*target, bytes, n); }), "err") << c.name << " cut at " << n;
        EXPECT_TRUE(target->IsEqual(before.get())) << c.name << " cut at " << n;
    }
}

// The factories make their objects without the zero fill of a value-initialisation, so
// every field must have its initializer: the factory's object writes the record of a
// value-initialised one (all zero before the initializers) and has no handle or block.
// A field left without one reads as the allocator's fill (the address sanitizer fills
// fresh blocks with 0xBE).
TEST(BuiltinFactories, MakeWhatAValueInitialisedObjectIs) {
    struct Case {
        const ClassDescriptor* desc;
        std::function<std::unique_ptr<Entity>()> valueInitialised;
    };
    const Case cases[] = {
        {&sys::ZrLine2d::ClassDesc, [] { return std::unique_ptr<Entity>(std::make_unique<sys::ZrLine2d>()); }},
        {&sys::ZrLine3d::ClassDesc, [] { return std::unique_ptr<Entity>(std::make_unique<sys::ZrLine3d>()); }},
        {&sys::ZrCircle::ClassDesc, [] { return std::unique_ptr<Entity>(std::make_unique<sys::ZrCircle>()); }},
        {&sys::ZrText::ClassDesc, [] { return std::unique_ptr<Entity>(std::make_unique<sys::ZrText>()); }},
        {&sys::ZrMText::ClassDesc, [] { return std::unique_ptr<Entity>(std::make_unique<sys::ZrMText>()); }},
    };
    for (const Case& c : cases) {
        const auto made = Fresh(c.desc);
        ASSERT_TRUE(made) << c.desc->name;
        const auto expected = c.valueInitialised();
        EXPECT_EQ(RecordOf(*made), RecordOf(*expected)) << c.desc->name;
        EXPECT_TRUE(made->IsEqual(expected.get())) << c.desc->name;
        EXPECT_EQ(made->IdWord(), 0u) << c.desc->name;
        EXPECT_EQ(static_cast<const Entity&>(*made).BlockId(), 0u) << c.desc->name;
        EXPECT_EQ(static_cast<const Entity&>(*made).ColorLayerWord(), expected->ColorLayerWord()) << c.desc->name;
    }
}

TEST_P(BuiltinClassTest, CloneMakesAnEqualCopyAndIsEqualSeesEveryOwnField) {
    const ClassCase& c = GetParam();
    const auto original = c.make();
    const auto copy = std::unique_ptr<HandledObject>(original->Clone(nullptr));
    ASSERT_TRUE(copy);
    EXPECT_STREQ(copy->ClassName(), c.name);
    EXPECT_TRUE(copy->IsEqual(original.get()));
    EXPECT_EQ(original->Clone(original.get()), original.get());

    c.mutate(static_cast<Entity&>(*copy));
    EXPECT_FALSE(copy->IsEqual(original.get()));
    // Cloning over an existing object of the class replaces all of its data.
    EXPECT_EQ(original->Clone(copy.get()), copy.get());
    EXPECT_TRUE(copy->IsEqual(original.get()));

    static_cast<Entity&>(*copy).SetBlockHandle(77);
    EXPECT_FALSE(copy->IsEqual(original.get()));
    EXPECT_FALSE(original->IsEqual(nullptr));
}

TEST_P(BuiltinClassTest, CloneIntoAnotherClassThrowsErr) {
    const ClassCase& c = GetParam();
    const auto original = c.make();
    // A class outside this one's family.
    const ClassDescriptor* foreign =
        c.desc == &sys::ZrCircle::ClassDesc ? &sys::ZrLine2d::ClassDesc : &sys::ZrCircle::ClassDesc;
    const auto target = Fresh(foreign);
    EXPECT_EQ(ThrownText([&] { original->Clone(target.get()); }), "err");
    const auto plain = std::unique_ptr<HandledObject>(Entity::Create());
    EXPECT_EQ(ThrownText([&] { original->Clone(plain.get()); }), "err");
}

TEST_P(BuiltinClassTest, IsFoundByItsBareNameInTheClassModuleMap) {
    const ClassCase& c = GetParam();
    sys::RegisterBuiltinClasses(); // as the host does at start-up
    sys::RegisterBuiltinClasses(); // and a second call changes nothing
    EXPECT_EQ(sys::GetClassModuleMap().at(c.desc), "");
    EXPECT_EQ(sys::ClassText(c.desc), c.name);
    EXPECT_EQ(sys::MatchClassText(c.name), c.desc);
    EXPECT_EQ(sys::MatchClassText(std::string("KORVATH:") + c.name), nullptr);
    const auto made = Fresh(sys::MatchClassText(c.name));
    EXPECT_STREQ(made->ClassName(), c.name);
    EXPECT_TRUE(made->IsKindOf(&Entity::ClassDesc));
}

INSTANTIATE_TEST_SUITE_P(AllClasses, BuiltinClassTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The registration at start-up files all seven of the library's stored classes under no
// module: the formwork polyline, which lives outside this folder, too (a model saved without
// it lost every supplementary polyline), and nothing else.
TEST(BuiltinClasses, StartUpRegistersTheSevenLibraryClassesAndNoOther) {
    sys::RegisterBuiltinClasses();
    std::vector<std::string> bare;
    for (const auto& [desc, module] : sys::GetClassModuleMap())
        if (module.empty()) bare.push_back(desc->name);
    std::sort(bare.begin(), bare.end());
    EXPECT_EQ(bare, (std::vector<std::string>{"ZrAxisGrid", "ZrCircle", "ZrLine2d", "ZrLine3d", "ZrMText",
                                              "ZrMoldPolyline", "ZrText"}));
    EXPECT_EQ(sys::MatchClassText("ZrMoldPolyline"), &sys::ZrMoldPolyline::ClassDesc);
    EXPECT_EQ(sys::ClassText(&sys::ZrMoldPolyline::ClassDesc), "ZrMoldPolyline");
}

TEST(BuiltinClasses, TheBasesAreNotInTheClassModuleMap) {
    EXPECT_EQ(sys::GetClassModuleMap().count(&Entity::ClassDesc), 0u);
    EXPECT_EQ(sys::MatchClassText("Entity"), nullptr);
}

TEST(BuiltinClasses, LinesAndGridsWithoutColourInTheRecordComeBackWithTheDefaults) {
    sys::ZrLine3d line({0, 0, 0}, {1, 1, 1});
    sys::ZrAxisGrid grid({0, 0}, 0, 2, 2);
    for (Entity* e : {static_cast<Entity*>(&line), static_cast<Entity*>(&grid)}) {
        e->SetColor(Color::FromRgb(1, 2, 3));
        e->SetLayer(4);
        const auto copy = std::unique_ptr<HandledObject>(e->GetClassDesc()->factory());
        ReadRecord(*copy, RecordOf(*e));
        EXPECT_EQ(static_cast<Entity&>(*copy).GetColor().Value(), Color::kDefault);
        EXPECT_EQ(static_cast<Entity&>(*copy).Layer(), 0);
    }
}

TEST(BuiltinClasses, ARecordKeepsOnlyTheColourComponents) {
    sys::ZrCircle circle({0, 0}, 100);
    circle.SetColor(Color(0xC2FF0000));
    sys::ZrCircle copy;
    ReadRecord(copy, RecordOf(circle));
    EXPECT_EQ(copy.GetColor().Value(), 0x00FF0000u);
    EXPECT_FALSE(copy.IsEqual(&circle));
}

TEST(BuiltinClasses, TheMultiLineTextIsAKindOfText) {
    sys::ZrText text(L"a", {1, 2}, 100);
    sys::ZrMText mtext(L"a", {1, 2}, 100);
    EXPECT_TRUE(mtext.IsKindOf(&sys::ZrText::ClassDesc));
    EXPECT_FALSE(text.IsKindOf(&sys::ZrMText::ClassDesc));
    EXPECT_TRUE(text.IsEqual(&mtext));
    EXPECT_FALSE(mtext.IsEqual(&text));
}

} // namespace
