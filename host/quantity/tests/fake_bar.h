// A bar of the tests that describes its shape through a given function.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/rebar/zr_rebar_base.h"

using DescribeShapeFn = std::function<void(sys::ZrRebarBase::Perform*)>;

// The class answers each query from a constant or a constructor value, and the shape query by
// passing its visitor to the stored function. A test thus picks the visitor calls with a lambda
// and needs no database.
class FakeBar final : public sys::ZrRebarBase {
public:
    explicit FakeBar(DescribeShapeFn describe, int kind = 1, int diameter = 20, int count = 4)
        : describe_(std::move(describe)), kind_(kind), diameter_(diameter), count_(count) {}

    std::uint64_t OwnerId() const override { return 1; }
    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override {
        out->grade = 3;
        // The cast keeps only the low byte, so a diameter above 255 would wrap.
        out->diameter = static_cast<std::uint8_t>(diameter_);
        return out;
    }
    // The multiplier is written without a null check, so callers must pass a real address.
    int GetCount(std::uint16_t* multiplier, int) const override {
        *multiplier = 1;
        return count_;
    }
    int Kind() const override { return kind_; }
    void DescribeShape(Perform* visitor, int, int) const override { describe_(visitor); }

private:
    DescribeShapeFn describe_;
    int kind_;
    int diameter_;
    int count_;
};
