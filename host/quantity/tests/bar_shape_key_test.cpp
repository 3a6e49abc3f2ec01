// A bar's shape key: every two bars of a varied set that have the same shape share their key,
// with counts compared and without, forwards and backwards; bars that differ in what the shape
// comparison demands equal (a length, a spec, a count, a position) have keys of their own.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "host/quantity/bar_shape_key.h"
#include "host/quantity/bars_have_same_shape.h"
#include "host/quantity/tests/fake_bar.h"

namespace {

using Vertex = sys::RebarShapeVertex;

// The final argument is 90 for all bars built here, so it cannot be what tells two of them apart.
DescribeShapeFn Straight(std::uint64_t value, int end1, int end2) {
    return [=](sys::ZrRebarBase::Perform* p) { p->StraightBar(value, end1, end2, 90); };
}

// Pieces joined at inner joint points, the first item's text given.
std::vector<Vertex> Pieces(const std::vector<std::int64_t>& lengths, char16_t text = 0, float y = 0) {
    // One item more than there are lengths: {3000, 2000, 1500} gives four items, the last closing
    // the bar with length 0.
    std::vector<Vertex> items(lengths.size() + 1);
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        items[i].length = lengths[i];
        items[i].y = y;
    }
    // Bit 0 marks an inner point and the bits from 12 up hold the joint type, here 1. The first
    // and the last item stay unmarked.
    for (std::size_t i = 1; i < lengths.size(); ++i) items[i].flags = static_cast<std::uint16_t>(1 | (1 << 12));
    items[0].text[0] = text;
    items.back().y = y;
    return items;
}

// The items are captured by value because the description is called after this function has
// returned.
DescribeShapeFn Free(std::vector<Vertex> items) {
    return [items](sys::ZrRebarBase::Perform* p) { p->FreeShape(items.data(), static_cast<int>(items.size()), 0, 0); };
}

DescribeShapeFn Jointed(std::vector<Vertex> items) {
    return [items](sys::ZrRebarBase::Perform* p) { p->Polyline(items.data(), static_cast<int>(items.size()), 0, 0); };
}

DescribeShapeFn Stirrup(std::uint64_t width, std::uint64_t height, int hook1, int hook2) {
    return [=](sys::ZrRebarBase::Perform* p) { p->Stirrup(width, height, hook1, hook2, 1); };
}

std::vector<std::unique_ptr<FakeBar>> VariedBars() {
    // A ranged value packs two numbers into one: 2000 in the upper 32 bits, 1000 in the lower.
    const std::uint64_t range = (std::uint64_t{2000} << 32) | 1000;
    std::vector<std::unique_ptr<FakeBar>> bars;
    const auto add = [&bars](DescribeShapeFn describe, int kind = 1, int diameter = 20, int count = 4) {
        bars.push_back(std::make_unique<FakeBar>(std::move(describe), kind, diameter, count));
    };
    // The set mixes twins with bars that differ from them in one respect, so the comparison below
    // meets both answers.
    for (const std::uint64_t length : {1000u, 1000u, 1200u}) add(Straight(length, 1, 1));
    add(Straight(1000, -1, -1));
    add(Straight(1000, 1, 2));
    add(Straight(1000, 2, 1));
    add(Straight(1000, -1, 1));
    add(Straight(1000, 1, -1));
    add(Straight(1000, 14, 15));
    add(Straight(1000, 0, 0));
    add(Straight(1000, 1, 1), 2);
    add(Straight(1000, 1, 1), 1, 22);
    add(Straight(1000, 1, 1), 1, 20, 5);
    add(Straight(range, 1, 1));
    add(Straight(range, 1, 1));
    add(Jointed(Pieces({3000, 2000, 1500})));
    // The first jointed bar read from its other end, which has to share its key; the next one has
    // the same pieces in an order that matches neither way.
    add(Jointed(Pieces({1500, 2000, 3000})));
    add(Jointed(Pieces({1500, 3000, 2000})));
    add(Free(Pieces({3000, 2000, 1500}, u'a')));
    add(Free(Pieces({1500, 2000, 3000}, u'a')));
    add(Free(Pieces({3000, 2000, 1500}, u'b')));
    add(Free(Pieces({3000, 2000, 1500}, u'a', 0.0f)));
    // 0.0f and -0.0f are equal as numbers but differ in their bits, so a key taken from raw bytes
    // would split two bars that a numeric comparison calls the same.
    add(Free(Pieces({3000, 2000, 1500}, u'a', -0.0f)));
    add(Free(Pieces({3000, 2000, 1500}, u'a', 5.0f)));
    add(Stirrup(500, 300, 3, 3));
    add(Stirrup(500, 300, 3, 3));
    add(Stirrup(500, 300, 2, 3));
    add(Stirrup(500, 400, 3, 3));
    add(Stirrup(range, 300, 3, 3));
    return bars;
}

// Checks one direction only: the same shape must mean the same key. Pairs that the comparison
// tells apart are skipped, whatever their keys.
TEST(BarShapeKey, BarsOfOneShapeShareTheirKey) {
    const std::vector<std::unique_ptr<FakeBar>> bars = VariedBars();
    // Guards against a comparison that hardly ever says yes, which would leave nothing tested. The
    // set has 29 bars, so more than 58 matches are needed over the two passes, which bars matched
    // with themselves cannot reach alone.
    int alike = 0;
    for (const bool counts : {false, true})
        for (std::size_t i = 0; i < bars.size(); ++i)
            for (std::size_t j = 0; j < bars.size(); ++j) {
                if (!BarsHaveSameShape(*bars[i], *bars[j], nullptr, counts)) continue;
                ++alike;
                EXPECT_EQ(BarShapeKey(*bars[i], nullptr, counts), BarShapeKey(*bars[j], nullptr, counts))
                    << i << " and " << j << (counts ? " with counts" : "");
            }
    // Each bar with itself (but the ranged ones without counts), and the pairs of the set.
    EXPECT_GT(alike, static_cast<int>(2 * bars.size()));
}

// The other direction, for chosen pairs that differ in a single respect.
TEST(BarShapeKey, WhatTheComparisonDemandsEqualTellsKeysApart) {
    struct Case {
        const char* what;
        FakeBar a, b;
    };
    const Case cases[] = {
        {"another length", FakeBar(Straight(1000, 1, 1)), FakeBar(Straight(1001, 1, 1))},
        {"another diameter", FakeBar(Straight(1000, 1, 1)), FakeBar(Straight(1000, 1, 1), 1, 22)},
        {"another kind", FakeBar(Straight(1000, 1, 1)), FakeBar(Straight(1000, 1, 1), 2)},
        {"another count", FakeBar(Straight(1000, 1, 1)), FakeBar(Straight(1000, 1, 1), 1, 20, 5)},
        {"another piece", FakeBar(Jointed(Pieces({3000, 2000, 1500}))), FakeBar(Jointed(Pieces({3000, 2100, 1500})))},
        {"another position", FakeBar(Free(Pieces({3000, 2000}, 0, 0.0f))), FakeBar(Free(Pieces({3000, 2000}, 0, 1.0f)))},
        {"another stirrup side", FakeBar(Stirrup(500, 300, 3, 3)), FakeBar(Stirrup(500, 400, 3, 3))},
    };
    // Counts are switched on because one of the pairs differs in nothing else.
    for (const Case& c : cases)
        EXPECT_NE(BarShapeKey(c.a, nullptr, true), BarShapeKey(c.b, nullptr, true)) << c.what;
}

} // namespace
