// Layer selection through text keys: only keys made by sys::CadLayerKey are read, every
// other value leaves the layer alone without being touched as an address.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tolvek/sys/export/cad_context.h"
#include "tolvek/sys/export/cad_layer_key.h"

namespace {

using sys::CadContext;
using sys::CadLayerKey;

// The layer of a line drawn right after the key, starting from the layer "A".
std::wstring LayerAfter(std::uint64_t key) {
    CadContext context;
    context.SetTextKey(CadLayerKey(L"Layer:A"));
    context.SetTextKey(key);
    context.DrawLine2d({0, 0}, {1, 0});
    const sys::CadRecordList& records = context;
    EXPECT_EQ(records.size(), 1u);
    return records.empty() ? L"?" : records.front()->LayerName();
}

TEST(CadLayerKey, NumericKeysOfOtherSinksLeaveTheLayer) {
    std::vector<std::uint64_t> keys{1,
                                    2,
                                    7,
                                    0x10 + 3,
                                    1001,
                                    65536 + 4,
                                    16777216 + 131072 + 2,
                                    1ull << 56,
                                    (1ull << 56) | (3ull << 40) | (2ull << 32) | (1ull << 16),
                                    (5ull << 32) | 9,
                                    0xFFFFFFFFFFFFFFFFull,
                                    sys::kCadLayerKeyMark,
                                    sys::kCadLayerKeyMark | 2};
    for (std::uint64_t i = 0; i < 16; ++i) {
        keys.push_back(0x20000000 + i);
        keys.push_back(0x40000000 + i);
        keys.push_back(0x80000000 + i);
    }
    for (std::uint64_t key : keys)
        EXPECT_EQ(LayerAfter(key), L"A") << std::hex << key;
}

TEST(CadLayerKey, FreedOrUnmarkedTextAddressesAreNeverRead) {
    // A freed text: reading it would be a use after free, which the sanitizer reports.
    auto text = std::make_unique<wchar_t[]>(16);
    const std::wstring source = L"Layer:Freed";
    std::copy(source.begin(), source.end(), text.get());
    const auto freed = reinterpret_cast<std::uintptr_t>(text.get());
    text.reset();
    EXPECT_EQ(LayerAfter(freed), L"A");
    // A live layer text passed as a bare address is a number like any other.
    EXPECT_EQ(LayerAfter(reinterpret_cast<std::uintptr_t>(L"Layer:Bare")), L"A");
}

struct TextCase {
    const wchar_t* text;
    const wchar_t* layer; // after the key, starting from "A"
};

TEST(CadLayerKey, MarkedTextsSelectTheLayerAfterTheColon) {
    const TextCase cases[] = {
        {L"layer:B", L"B"},  {L"LAYER:分区线", L"分区线"}, {L"LaYeR:x y", L"x y"}, {L"Layer:", L""},
        {L"LayerS:C", L"A"}, {L"Layer C", L"A"},           {L"Lay", L"A"},         {L"", L"A"},
        {L"Player:D", L"A"}, {L"Layer::E", L":E"},         {L"ＬAYER:F", L"A"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(LayerAfter(CadLayerKey(c.text)), c.layer) << '"' << std::wstring(c.text).size() << '"';
}

TEST(CadLayerKey, NullKeyClearsAndTheLayerStaysForEveryRecordUntilTheNextKey) {
    EXPECT_EQ(CadLayerKey(nullptr), 0u);
    EXPECT_EQ(LayerAfter(0), L"");

    CadContext context;
    context.SetTextKey(CadLayerKey(L"Layer:分区线"));
    context.SetColor(255, 255, 0);
    const sys::Point2d outline[] = {{0, 0}, {100, 0}, {100, 100}};
    context.DrawPolyline(outline, 3, 1, true);
    context.DrawCircle({0, 0, 0}, 5);
    context.DrawText({0, 0, 0}, L"1", 10, 0, 0, 1);
    context.SetTextKey(1);
    context.DrawArc({0, 0, 0}, 5, 0, 1);
    context.SetTextKey(0);
    context.DrawLine2d({0, 0}, {1, 0});
    const sys::CadRecordList& records = context;
    ASSERT_EQ(records.size(), 5u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(records[i]->LayerName(), L"分区线") << i;
    EXPECT_EQ(records[4]->LayerName(), L"");
}

TEST(CadLayerKey, KeyRoundTripsItsTextAndNothingElse) {
    const wchar_t* text = L"Layer:梁边线";
    EXPECT_EQ(sys::CadLayerKeyText(CadLayerKey(text)), text);
    EXPECT_EQ(sys::CadLayerKeyText(reinterpret_cast<std::uintptr_t>(text)), nullptr);
    EXPECT_EQ(sys::CadLayerKeyText(0), nullptr);
    EXPECT_EQ(sys::CadLayerKeyText(sys::kCadLayerKeyMark), nullptr);
    EXPECT_EQ(sys::CadLayerKeyText(CadLayerKey(text) + 1), nullptr) << "misaligned";
}

} // namespace
