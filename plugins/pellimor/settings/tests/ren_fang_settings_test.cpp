// The door covers' element of the column settings file: what is read from it, and the order in
// which its attributes are written.
#include <string>

#include <gtest/gtest.h>

#include "plugins/pellimor/settings/column_settings.h"
#include "plugins/pellimor/settings/column_settings_file.h"
#include "tolvek/sys/xml/xml_node.h"

namespace pellimor {
namespace {

struct Covers {
    int inner, outer, sillBottom, sillTop, lintelBottom, lintelTop, ends;
};

Covers Of(const RenFangSettings& s) {
    return {s.protectedInner, s.protectedOuter, s.sillBottom, s.sillTop, s.lintelBottom, s.lintelTop, s.ends};
}

TEST(RenFangSettingsElement, WhatTheFileHoldsReplacesOnlyTheAttributesItHas) {
    const struct Case {
        const char* what;
        const wchar_t* file;
        Covers covers;
    } cases[] = {
        {"no element: the defaults", L"<柱设置/>", {50, 50, 100, 50, 50, 100, 50}},
        {"an end cover alone", L"<柱设置><人防设置 两端=\"80\"/></柱设置>", {50, 50, 100, 50, 50, 100, 80}},
        {"two elements, the later wins where both have a key",
         L"<柱设置><人防设置 防护内=\"30\" 门槛底=\"120\"/><人防设置 防护内=\"35\"/></柱设置>",
         {35, 50, 120, 50, 50, 100, 50}},
        {"hexadecimal after 0x", L"<柱设置><人防设置 门梁顶=\"0x20\"/></柱设置>",
         {50, 50, 100, 50, 50, 32, 50}},
        {"a text that is no number reads as 0", L"<柱设置><人防设置 门梁底=\"厚\"/></柱设置>",
         {50, 50, 100, 50, 0, 100, 50}},
        {"a root of another name is not read", L"<梁设置><人防设置 两端=\"80\"/></梁设置>",
         {50, 50, 100, 50, 50, 100, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sys::XmlNode root;
        root.Parse(c.file);
        RenFangSettings covers;
        InitRenFangDefaults(covers);
        ReadRenFangSettings(covers, root);
        const Covers read = Of(covers);
        EXPECT_EQ(read.inner, c.covers.inner);
        EXPECT_EQ(read.outer, c.covers.outer);
        EXPECT_EQ(read.sillBottom, c.covers.sillBottom);
        EXPECT_EQ(read.sillTop, c.covers.sillTop);
        EXPECT_EQ(read.lintelBottom, c.covers.lintelBottom);
        EXPECT_EQ(read.lintelTop, c.covers.lintelTop);
        EXPECT_EQ(read.ends, c.covers.ends);
    }
}

TEST(RenFangSettingsElement, IsWrittenInnerOuterLintelSillEnds) {
    RenFangSettings covers;
    InitRenFangDefaults(covers);
    covers.sillTop = 60;
    covers.lintelBottom = 45;
    sys::XmlNode root(L"柱设置");
    WriteRenFangSettings(covers, root);
    sys::XmlNode expected;
    expected.Parse(L"<柱设置><人防设置 防护内=\"50\" 防护外=\"50\" 门梁顶=\"100\" 门梁底=\"45\" 门槛顶=\"60\" "
                   L"门槛底=\"100\" 两端=\"50\"/></柱设置>");
    EXPECT_TRUE(root.Equals(&expected)) << "the same attributes in the same order";
    RenFangSettings back;
    ReadRenFangSettings(back, root);
    EXPECT_EQ(back.sillTop, 60);
    EXPECT_EQ(back.lintelBottom, 45);
}

} // namespace
} // namespace pellimor
