// ShapeDraw2: a bar-shape visitor that draws nothing. It keeps what a bar describes, free of
// any cell layout, so that two bars' records can be compared for the same bent shape
// (ShapeRecord). Every operation replaces what was recorded before.
#pragma once

#include <array>
#include <cstdint>

#include "tolvek/sys/rebar/zr_rebar_base.h"

class ShapeDraw2 final : public sys::ZrRebarBase::Perform {
public:
    static constexpr int kMaxItems = 256;

    ShapeDraw2() = default;

    // 0: the items as they are (at most kMaxItems of them).
    void FreeShape(const sys::RebarShapeVertex* vertices, int count, int, int) override;
    // 1: values and value modes of every item; the inner body points also keep their joint
    // bit, joint type and short text. End codes of 200 and above record as FreeShape; other
    // codes outside 0-19 throw "err".
    void Polyline(const sys::RebarShapeVertex* vertices, int count, int endCode1, int endCode2) override;
    void Stirrup(std::uint64_t width, std::uint64_t height, int hookKind1, int hookKind2, int) override;
    void StraightBar(std::uint64_t length, int end1, int end2, int) override;
    void Special(const int values[4], int kind) override;

    const sys::RebarShapeVertex* Items() const { return items_.data(); }
    int Count() const { return count_; }
    std::uint64_t ValueA() const { return valueA_; }
    std::uint64_t ValueB() const { return valueB_; }
    int Form() const { return form_; }

private:
    void Clear();

    std::array<sys::RebarShapeVertex, kMaxItems> items_{};
    int count_ = 0;
    std::uint64_t valueA_ = 0;
    std::uint64_t valueB_ = 0;
    int form_ = 0;
};
