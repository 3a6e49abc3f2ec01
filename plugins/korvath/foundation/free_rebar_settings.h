// FreeRebarSettings: the last values of the free rebar panel (section "自由画"): number,
// the end shapes of both ends with their indices, bar specification, cover and start
// distance, all held as the panel shows them.
#pragma once

#include <cstdint>
#include <string>

namespace sys {
class XmlNode;
}

namespace korvath {

class FreeRebarSettings {
public:
    std::wstring name = L"JIN1+";
    std::wstring leftHook;
    std::uint8_t leftIndex = 0;
    std::uint8_t rightIndex = 0;
    std::wstring rightHook;
    std::wstring spec = L"C8@200";
    std::wstring cover = L"25";
    std::wstring startDistance = L"50";

    bool operator==(const FreeRebarSettings&) const = default;
    void WriteXml(sys::XmlNode& section) const;
    // A missing "规格" reads "C8@100", not the constructor's "C8@200": files have always
    // read so.
    void ReadXml(const sys::XmlNode& section);
};

} // namespace korvath
