// HaunchSettings: the last values of the horizontal haunch form (section "水平加腋").
#pragma once

#include <string>

namespace sys {
class XmlNode;
}

namespace korvath {

class HaunchSettings {
public:
    std::wstring name = L"SPY1+";
    std::wstring barsText = L"3C18";
    std::wstring longitudinalText = L"C8@100";

    bool operator==(const HaunchSettings&) const = default;
    void WriteXml(sys::XmlNode& section) const;
    // A missing name reads "SPJ1+", not the constructor's "SPY1+": files have always read so.
    void ReadXml(const sys::XmlNode& section);
};

} // namespace korvath
