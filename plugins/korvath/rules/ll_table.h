// LL_Table: the coupling-beam table (LL表): the full notation of a coupling beam by its name.
//
// STUB: only the enabled flag exists. The rows hold beam notation records, which arrive with
// the beam notation module; its defaults (LL1..LL3), name lookup and appends come with them.
#pragma once

namespace sys {
class XmlNode;
}

namespace korvath {

class LL_Table {
public:
    bool enabled = false;

    bool operator==(const LL_Table&) const = default;

    // Adds the element LL表 under `parent`.
    void WriteXml(sys::XmlNode* parent) const;
    // Reads an LL表 element.
    void ReadXml(const sys::XmlNode& element);
};

} // namespace korvath
