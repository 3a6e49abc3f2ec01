/*
 * Parses a free text of beam kinds and formats the result, so repeated names, lower case, mixed
 * separators and unknown names such as KZ1 are checked in one pass.
 */
#include "plugins/korvath/specs/beam_kind_list.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

TEST(BeamKindList, EachKindOnceInOrderOfMention)
{
    const struct {
        const wchar_t* text;
        const wchar_t* listed;
    } cases[] = {
        {L"KL,L,KL", L"KL,L"},   {L"wkl1 、 LL2/LLK", L"WKL,LL,LLK"}, {L"XTL", L"XTL"},
        {L"无", L""},            {L"KZ1,QL", L"QL"},                  {L"", L""},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatBeamKindList(ParseBeamKindList(c.text)), c.listed) << c.listed;
}

} // namespace
} // namespace korvath
