// The footing and the pile cap write their tier sizes to the settings file alike: whole
// millimetres, cut towards zero, and the second tier only where there is one.
#include <gtest/gtest.h>

#include <functional>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/foundation/footing_params.h"
#include "plugins/korvath/foundation/pile_cap_params.h"
#include "tolvek/sys/xml/xml_node.h"

namespace korvath {
namespace {

// Tier 0 1400.9 x 1200.2 x 300.5, tier 1 at (250.7, 199.99) of 900.4 x 800.6 x 299.9: cut
// towards zero they are written 1400, 1200, 300, then 250, 199, 900, 800, 299.
void SetTiers(FootingBlock& block, int kind) {
    block.flags = static_cast<std::uint8_t>((block.flags & ~FootingBlock::kKindBits) | kind);
    block.tiers[0].length = 1400.9;
    block.tiers[0].width = 1200.2;
    block.tiers[0].height = 300.5;
    block.tiers[1].x = 250.7;
    block.tiers[1].y = 199.99;
    block.tiers[1].length = 900.4;
    block.tiers[1].width = 800.6;
    block.tiers[1].height = 299.9;
}

TEST(TierSizesSection, BothMembersWriteWholeMillimetresAndTheSecondTierOnlyWhenThereIsOne) {
    testing::HostFixture host;
    const struct {
        const char* member;
        std::function<void(int kind, sys::XmlNode& section)> write;
    } members[] = {
        {"footing",
         [](int kind, sys::XmlNode& section) {
             FootingParams params;
             SetTiers(params, kind);
             params.WriteXml(section);
         }},
        {"pile cap",
         [](int kind, sys::XmlNode& section) {
             PileCapParams params;
             SetTiers(params, kind);
             params.WriteXml(section);
         }},
    };
    const std::pair<const wchar_t*, const wchar_t*> first[] = {
        {L"长", L"1400"}, {L"宽", L"1200"}, {L"高", L"300"}};
    const std::pair<const wchar_t*, const wchar_t*> second[] = {
        {L"X", L"250"}, {L"Y", L"199"}, {L"二层长", L"900"}, {L"二层宽", L"800"}, {L"二层高", L"299"}};
    for (const auto& m : members) {
        for (int kind : {FootingBlock::kRectangular, FootingBlock::kStepped, FootingBlock::kSloped}) {
            sys::XmlNode section(L"独立");
            m.write(kind, section);
            for (const auto& [name, value] : first)
                EXPECT_STREQ(section.GetAttribute(name, L"(none)"), value) << m.member << " " << kind;
            for (const auto& [name, value] : second)
                EXPECT_STREQ(section.GetAttribute(name, L"(none)"),
                             kind == FootingBlock::kRectangular ? L"(none)" : value)
                    << m.member << " " << kind;
        }
    }
}

} // namespace
} // namespace korvath
