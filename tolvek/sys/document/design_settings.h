// sys::DesignSettings and sys::CustomAnchorage: the project design values that the document
// keeps for the member modules (seismic grade, concrete grades, covers, rounding rules,
// weld and joint allowances, bend adjustments, stock lengths, joint kinds) and the
// project's own anchorage factors, with the defaults of a new project.
//
// The model file stores the block field by field in the order declared here, followed by
// the anchorage records; the host's project settings page edits it on the UI thread.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tolvek/sys/entity/grade_diameter.h"

namespace sys {

// Bar specification → stock bar length ("原材料长度").
struct StockLengthRow {
    GradeDiameter spec;
    std::uint16_t length = 0; // mm
};

// Bar specification → joint kinds, one byte per member family (byte i for family i, byte 0
// the lowest).
struct JointKindRow {
    GradeDiameter spec;
    std::uint64_t kinds = 0;
};

// One record of the project's custom anchorage table. Zero in seismicGrade or concreteGrade
// matches any; the factors are multiples of the bar diameter.
struct CustomAnchorage {
    std::uint8_t steelLetter = 0;   // 'A' to 'I'
    std::uint8_t seismicGrade = 0;  // 0 = any, 1 to 4
    std::uint8_t concreteGrade = 0; // 0 = any, else the grade number 15 to 60
    std::uint8_t factorSmall = 0;   // bar diameters up to 25 mm
    std::uint8_t factorLarge = 0;   // bar diameters above 25 mm
};

using CustomAnchorageTable = std::vector<CustomAnchorage>;

// Joint kind codes of the joint kind bytes; any other value is a lap joint (搭接).
enum JointKind : std::uint8_t {
    kJointSleeve = 1,        // 套筒
    kJointSleeveReverse = 2, // 正反套
    kJointButtWeld = 3,      // 对焊
    kJointSingleWeld = 4,    // 单面焊
    kJointDoubleWeld = 5,    // 双面焊
};

struct DesignSettings {
    static constexpr int kConcreteGradeCount = 7; // 基础垫层, 基础, 柱, 墙, 梁, 板, 其它
    static constexpr int kCoverCount = 7;         // 基础底面, 基础顶面, 基础梁, 框架柱, 墙, 梁, 板
    static constexpr int kWeldLengthCount = 2;    // 单面焊, 双面焊
    static constexpr int kJointAdjustmentCount = 6;
    static constexpr int kBendAdjustmentCount = 7;
    // The bend angle in degrees of each bend adjustment entry.
    static constexpr std::array<int, kBendAdjustmentCount> kBendAngles = {30, 45, 60, 90, 120, 135, 180};

    // 1 to 4 (一级 to 四级).
    std::uint8_t seismicGrade = 4;
    // The grade number (C30 → 30) per member family.
    std::array<std::uint8_t, kConcreteGradeCount> concreteGrades = {10, 30, 30, 30, 30, 30, 30};
    // Concrete cover in mm per position.
    std::array<std::uint8_t, kCoverCount> covers = {40, 40, 40, 30, 15, 25, 15};
    // Low 4 bits the unit (1 = 1 mm, 2 = 5 mm, 3 = 10 mm, 4 = 50 mm); high 4 bits the mode
    // (0 四舍五入 to nearest, 1 向上 up, 2 向下 down).
    std::uint8_t lengthRounding = 2;
    // 1 = 向下 (down), 10 = 向上 (up), n from 2 to 9 the rule "%d舍%d入" with n - 1 and n.
    std::uint8_t countRounding = 5;
    // Weld length in bar diameters (1 to 50): single-sided, double-sided.
    std::array<std::uint8_t, kWeldLengthCount> weldLengths = {10, 5};
    // 接头长度增减, one value per joint kind, 0 to 100.
    std::array<std::uint8_t, kJointAdjustmentCount> jointAdjustments = {0, 0, 0, 0, 0, 0};
    // 弯曲调整值 for the bend angles of kBendAngles.
    std::array<float, kBendAdjustmentCount> bendAdjustments = {-0.35f, -0.5f, -0.85f, -2.0f, 2.0f, 3.0f, 4.0f};
    // Stock length in mm where no row of the table matches.
    std::uint16_t defaultStockLength = 9000;
    std::vector<StockLengthRow> stockLengths;
    // Joint kinds where no row of the table matches.
    std::uint64_t defaultJointKinds = 0;
    std::vector<JointKindRow> jointKinds;
};

} // namespace sys
