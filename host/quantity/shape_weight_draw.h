// ShapeWeightDraw: a sketch sink that draws nothing. Fed the sketches a bar produces, it
// adds up the bar's cut length and, given a mark list, counts the couplers, threaded ends,
// welds and mechanical anchorages of the bar by kind and diameter.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/quantity/sketch_length_rules.h"
#include "tolvek/ui/grid/sketch_draw.h"

// One kind of joint part at one diameter ("套筒25") and how many of it were found.
struct JointMark {
    std::wstring text;
    std::uint32_t count = 0;
};

class ShapeWeightDraw final : public ui::SketchDraw {
public:
    static constexpr int kMaxMarkText = 49;

    // marks: where marks are counted, in order of first appearance; null counts none. rules:
    // read at every sketch; the application's open document by default.
    explicit ShapeWeightDraw(std::vector<JointMark>* marks, SketchLengthRulesSource rules = ActiveSketchLengthRules);

    void SetDiameterAndCount(float diameter, int multiplier);
    // The cut length gathered since the last take; starts again from 0.
    std::uint32_t TakeTotal();
    // Counts the mark written by format with number in place of its "%d", by the multiplier.
    void AddMark(const wchar_t* format, int number);

    void Draw(const ui::SketchVertex* vertices, int count, std::uint32_t colour, float width, int fontIndex,
              int decimals, std::uint8_t tagByte) override;
    void Translate(float, float) override {}
    int Measure(const ui::SketchVertex*, int, float*) override { return 0; }
    float GetDpi() override { return 96.0f; }

private:
    void AddEndMarks(int endKind, int number);
    void AddJointMarks(int jointType, int number);

    std::vector<JointMark>* marks_;
    SketchLengthRulesSource rules_;
    float diameter_ = 8.0f;
    std::int32_t multiplier_ = 0;
    std::uint32_t total_ = 0;
};
