// Prompt results: the shared text field (cut to 255 units, never splitting a character),
// the bounds of At, the borrowed array of the imported-drawing results, the default values
// and the in-place setter of the parts result.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/prompt/prompt_cad_entity_result.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"
#include "tolvek/sys/prompt/prompt_entity_result.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"
#include "tolvek/sys/prompt/prompt_line_result.h"
#include "tolvek/sys/prompt/prompt_parts_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace {

using sys::PromptResult;

TEST(PromptResult, TextIsCutToWholeCharactersWithin255Units) {
    struct Case {
        const char* name;
        std::wstring text;
        std::wstring kept;
    };
    const std::wstring a255(255, L'a');
    // A pair after 253 units ends at exactly 255 and is kept; after 254 it would need 256, taking
    // the slot of the terminating zero.
    const Case cases[] = {
        {"null", std::wstring(), std::wstring()},
        {"short", L"100,200", L"100,200"},
        {"exactly 255", a255, a255},
        {"300 characters", std::wstring(300, L'b'), std::wstring(255, L'b')},
        {"Chinese", L"指定下一点[交点(J)]", L"指定下一点[交点(J)]"},
        // A character above U+FFFF takes two units and does not fit after 254 others.
        {"astral at the end", std::wstring(254, L'c') + L'\U0001F600', std::wstring(254, L'c')},
        {"astral fits", std::wstring(253, L'c') + L'\U0001F600', std::wstring(253, L'c') + L'\U0001F600'},
    };
    for (const Case& c : cases) {
        // The "null" row has an empty text, which is passed here as a null pointer, so that row
        // covers the null path and not an empty string.
        const PromptResult r(2, c.text.empty() ? nullptr : c.text.c_str(), 0);
        EXPECT_EQ(r.TypedText(), c.kept) << c.name;
        int units = 0;
        // The bound keeps the scan inside the buffer: without a zero it would stop at 256 and fail
        // the check below instead of reading past the end.
        while (units < PromptResult::kTextUnits && r.Text()[units])
            ++units;
        EXPECT_LT(units, PromptResult::kTextUnits) << c.name << ": terminated";
    }
}

TEST(PromptResult, DefaultsAndCopies) {
    const sys::PromptEntitysResult entities;
    EXPECT_EQ(entities.Status(), 0);
    EXPECT_EQ(entities.Count(), 0);
    EXPECT_TRUE(entities.Box().IsEmpty());
    // A default box is inverted, min above max, and not a zero-sized box at the origin.
    EXPECT_GT(entities.Box().min.x, entities.Box().max.x);
    EXPECT_GT(entities.Box().min.z, entities.Box().max.z);

    const sys::PromptEntitysResult three(1, L"x", 0, {7, 8, 9}, sys::Bound3d());
    // One below the first index, one past the last of three, and far outside; each answers 0 and
    // reads no element.
    for (int n : {-1, 3, 1000})
        EXPECT_EQ(three.At(n), 0u) << n;
    EXPECT_EQ(three.At(0), 7u);
    EXPECT_EQ(three.At(2), 9u);
    sys::PromptEntitysResult copy;
    // Assigning over a default result must carry the derived ids and the base's text together.
    copy = three;
    EXPECT_EQ(copy.Ids(), three.Ids());
    EXPECT_EQ(copy.TypedText(), L"x");

    const sys::PromptPointResult point(3, nullptr, 27, sys::Point3d(1, 2, 3), sys::Point2d(4, 5));
    sys::Point3d p;
    point.GetPoint(p);
    sys::Point2d s;
    point.GetScreenPoint(s);
    EXPECT_EQ(point.Key(), 27);
    EXPECT_EQ(p.y, 2.0);
    EXPECT_EQ(s.x, 4.0);

    const sys::PromptLineResult line;
    EXPECT_EQ(line.EntityId(), 0u);
    const sys::PromptCadEntityResult item;
    EXPECT_EQ(item.Item(), nullptr);
    // The default matrix is the identity: translation sits in row 3, so m[3][0] is 0 while the
    // diagonal is 1.
    EXPECT_EQ(item.Matrix().m[3][0], 0.0);
    EXPECT_EQ(item.Matrix().m[0][0], 1.0);
}

TEST(PromptResult, CadEntitysBorrowTheViewsPickRecords) {
    sys::CadEntry first;
    // Each entry owns its line through a unique_ptr and the results hold only pointers, so the
    // entries and the picks array must outlive both results below.
    first.entity = std::make_unique<sys::CadLine>();
    sys::CadEntry second;
    second.entity = std::make_unique<sys::CadLine>();
    sys::CadEntry* picks[2] = {&first, &second};

    const sys::PromptCadEntitysResult result(1, nullptr, 0, sys::Matrix44::Translation(-5, -6, 0), 2, picks);
    EXPECT_EQ(result.At(0), first.entity.get());
    EXPECT_EQ(result.At(1), second.entity.get());
    EXPECT_EQ(result.At(-1), nullptr);
    EXPECT_EQ(result.At(2), nullptr);

    sys::PromptCadEntitysResult copy;
    // The copy shares the array pointer, so it depends on the same lifetime as the result it was
    // taken from.
    copy.CopyFrom(result);
    EXPECT_EQ(copy.Array(), picks) << "the same records, not a copy of them";
    EXPECT_EQ(copy.At(1), second.entity.get());
    EXPECT_EQ(copy.Matrix().m[3][1], -6.0);

    const sys::PromptCadEntitysResult empty;
    // With a count of 0 even index 0 is out of range, so At answers null without needing an array.
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_EQ(empty.At(0), nullptr);
}

TEST(PromptResult, PartsAreSetInPlace) {
    sys::PromptPartsResult parts;
    // The part goes in before any Set, so the count checked at the end shows that three calls of
    // Set leave the list alone.
    parts.Parts().push_back({5, 0x20000001});
    parts.Set(1, nullptr, 0);
    parts.Set(3, L"kept", 112);
    EXPECT_EQ(parts.Status(), 3);
    EXPECT_EQ(parts.Key(), 112);
    EXPECT_EQ(parts.TypedText(), L"kept");
    // Status and key are overwritten on each call, but the text from the previous call survives a
    // null one.
    parts.Set(1, nullptr, 0);
    EXPECT_EQ(parts.TypedText(), L"kept") << "a null text leaves the text";
    const sys::PromptPartsResult copy = parts;
    ASSERT_EQ(copy.Count(), 1);
    EXPECT_EQ(copy.Parts()[0].object, 0x20000001u);
}

} // namespace
