// YC_Table: the raw-material table (原材表): the joint type of the top, side and bottom bars
// and the stock bar lengths, by steel grade and diameter.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "plugins/korvath/rules/joint_type.h"
#include "plugins/korvath/specs/rebar_spec.h"

namespace sys {
class XmlNode;
}

namespace korvath {

// One grade and diameter of the table; it stands for its grade from its diameter up. The
// row with grade 0 and diameter 0 is the default row.
struct YCRow {
    std::uint8_t grade = 0;
    std::uint8_t diameter = 0;
    JointType topJoint = kJointSleeve;
    JointType sideJoint = kJointSleeve;
    JointType bottomJoint = kJointSleeve;
    // Millimetres, longest first.
    std::vector<std::uint16_t> stockLengths;

    // A row whose stock lengths follow its diameter.
    static YCRow Make(int grade, int diameter, JointType top, JointType side, JointType bottom);

    bool operator==(const YCRow&) const = default;

    // The text of a grid column: 0 规格, 1-3 the top, side and bottom joints, 4 断料模数.
    std::wstring FormatCell(int column) const;
    // Takes a typed text into a column; false (row unchanged) when the text is refused.
    bool ParseCell(int column, std::wstring_view text);
};

// Rows after the default row are kept in this order: by grade, then by diameter.
bool YCRowLess(const YCRow& a, const YCRow& b);
bool StockLengthGreater(std::uint16_t a, std::uint16_t b);

class YC_Table {
public:
    // Made with its default rows, as the project's table is.
    YC_Table() { ResetDefaults(); }

    std::vector<YCRow> rows;
    bool enabled = true;

    bool operator==(const YC_Table&) const = default;

    void ResetDefaults();

    // The joint and stock lengths of one bar. `part` is "面筋", "腰筋" or "底筋"; another part
    // leaves `joint` as it is. `stockLengths`, when given, is replaced by the chosen row's.
    // The enabled flag is not consulted: the caller asks only for bars without a joint yet.
    void Lookup(std::wstring_view part, RebarSpec bar, JointType* joint, std::vector<int>* stockLengths) const;

    // Adds the element 原材表 under `parent`.
    void WriteXml(sys::XmlNode* parent) const;
    // Replaces the rows with what a 原材表 element holds; a file of version 1 gets the
    // default row of its time first.
    void ReadXml(const sys::XmlNode& element, int version);
};

} // namespace korvath
