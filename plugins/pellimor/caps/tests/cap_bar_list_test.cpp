// What the rebar list reads of every kind of cap bar alike: "柱帽" as the category, the bar's
// name as its description, no property answer and no edit event, layer 0 and kind 0.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/caps/czm_long_gu_jin.h"
#include "plugins/pellimor/caps/czm_qj_gu_jin.h"
#include "plugins/pellimor/caps/czm_sp_jin.h"
#include "plugins/pellimor/caps/czm_tb_gu_jin.h"
#include "plugins/pellimor/caps/czm_xie_jin.h"

namespace pellimor {
namespace {

struct CapBarCase {
    const char* kind;
    std::function<std::unique_ptr<CapBar>()> make;
};

TEST(CapBarList, EveryCapBarIsListedUnderTheCapByItsName) {
    const std::vector<CapBarCase> cases = {
        {"U-bars", [] { return std::make_unique<CZM_SpJin>(5); }},
        {"hoop", [] { return std::make_unique<CZM_QJGuJin>(5); }},
        {"radial bars", [] { return std::make_unique<CZM_XieJin>(5); }},
        {"stirrup rows", [] { return std::make_unique<CZM_LongGuJin>(5); }},
        {"stirrup layers", [] { return std::make_unique<CZM_TBGuJin>(5); }},
    };
    for (const CapBarCase& c : cases) {
        SCOPED_TRACE(c.kind);
        std::unique_ptr<CapBar> bar = c.make();
        bar->name = L"柱帽箍筋";
        std::wstring category = L"梁";
        bar->CategoryText(&category);
        EXPECT_EQ(category, L"柱帽");
        std::wstring description = L"#";
        bar->AppendDescription(&description);
        EXPECT_EQ(description, L"#柱帽箍筋");
        int answer = 7;
        EXPECT_FALSE(bar->GetProperty(1, &answer));
        EXPECT_EQ(answer, 7);
        EXPECT_FALSE(bar->OnEditEvent(1, 0));
        EXPECT_EQ(bar->Layer(), 0);
        EXPECT_EQ(bar->Kind(), 0);
        EXPECT_EQ(bar->OwnerId(), 5u);
    }
}

} // namespace
} // namespace pellimor
