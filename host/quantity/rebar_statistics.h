// RebarStatistics: the working data of one build of the rebar statistics: the bars of each
// member are measured through the sketch chain (ShapeDraw over ShapeWeightDraw), their
// weights summed by specification and column, and their joint marks counted; Finish turns
// the sums into the weight table's rows.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "host/quantity/print_table_form_rebar_list.h"
#include "host/quantity/query_form_weight_table.h"
#include "host/quantity/shape_draw.h"
#include "host/quantity/shape_weight_draw.h"

namespace sys {
class InDatabase;
class ZrRebarOwner;
class ZrRebarBase;
} // namespace sys

class RebarStatistics {
public:
    // The sketch cell the bars are measured in.
    static constexpr int kMeasureSide = 10000;

    RebarStatistics(QueryForm::WeightTable& table, std::vector<JointMark>* joints, sys::InDatabase& database,
                    SketchLengthRulesSource rules);

    // The member's stored bars, loose bars and added rows, each weighed storeyCount times,
    // under columnName or, when it is null, under the member's family.
    void CollectMemberBars(sys::ZrRebarOwner& member, int storeyCount, const std::wstring* columnName);
    // Rows of the weight table in specification order with totals; the joint rows sorted
    // when there are several specifications.
    void Finish();

    // Weight in kg of n bars of cut length L (mm) on a floor repeated storeys times.
    static double BarWeight(sys::GradeDiameter spec, std::uint64_t n, std::uint32_t length, int storeys);
    // The column of a member without a given one: its family by its display name.
    static std::wstring MemberFamily(const wchar_t* displayName);
    static bool SpecOrderBefore(sys::GradeDiameter a, sys::GradeDiameter b);
    // Texts compared by their UTF-16 units.
    static bool JointOrderBefore(const JointMark& a, const JointMark& b);

private:
    void MeasureBar(const std::wstring& column, const sys::ZrRebarBase& bar, int storeys);
    void AddBarWeight(const std::wstring& column, sys::GradeDiameter spec, std::uint64_t n,
                      std::uint32_t length, int storeys);
    void AddSpecWeight(const std::wstring& column, sys::GradeDiameter spec, double weight);

    struct Entry {
        sys::GradeDiameter spec;
        std::vector<std::pair<std::wstring, double>> weights;
    };

    QueryForm::WeightTable& table_;
    std::vector<JointMark>* joints_;
    sys::InDatabase& database_;
    std::vector<Entry> accumulator_;
    PrintTableForm_RebarList collector_;
    ShapeWeightDraw weightSink_;
    ShapeDraw shapes_;
};
