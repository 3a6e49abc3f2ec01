// The door members' covers from the column settings file: defaults without the element, one
// attribute changing only its own cover, later elements winning, other roots ignored.
#include <array>
#include <cstdint>

#include <gtest/gtest.h>

#include "plugins/pellimor/settings/column_settings.h"
#include "plugins/pellimor/settings/column_settings_file.h"
#include "tolvek/sys/xml/xml_node.h"

namespace pellimor {
namespace {

std::array<std::int32_t, 7> Covers(const RenFangSettings& s) {
    return {s.protectedInner, s.protectedOuter, s.sillBottom, s.sillTop, s.lintelBottom, s.lintelTop, s.ends};
}

TEST(RenFangCovers, DefaultsOneAttributeAndTheLaterElement) {
    RenFangSettings covers;
    InitRenFangDefaults(covers);
    sys::XmlNode bare(L"柱设置");
    ReadRenFangSettings(covers, bare);
    EXPECT_EQ(Covers(covers), (std::array<std::int32_t, 7>{50, 50, 100, 50, 50, 100, 50}));

    sys::XmlNode root(L"柱设置");
    root.AddChild(L"人防设置")->SetAttribute(L"两端", L"80");
    ReadRenFangSettings(covers, root);
    EXPECT_EQ(Covers(covers), (std::array<std::int32_t, 7>{50, 50, 100, 50, 50, 100, 80}));

    sys::XmlNode* second = root.AddChild(L"人防设置");
    second->SetAttribute(L"两端", L"0x20");
    second->SetAttribute(L"门槛顶", L"70");
    InitRenFangDefaults(covers);
    ReadRenFangSettings(covers, root);
    EXPECT_EQ(Covers(covers), (std::array<std::int32_t, 7>{50, 50, 100, 70, 50, 100, 32}));

    sys::XmlNode other(L"墙设置");
    other.AddChild(L"人防设置")->SetAttribute(L"两端", L"99");
    ReadRenFangSettings(covers, other);
    EXPECT_EQ(covers.ends, 32);
}

} // namespace
} // namespace pellimor
