// ReadFloorRecordElements and WriteFloorRecordElements: the element of a module's settings
// file that holds one record per floor,
//   <楼层设置>
//     <Floor Name="1层" ID="4294967554" .../>   the record's own attributes after the ID
//   </楼层设置>
// A record is found again by its ID; the Name is written for people and never read.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "tolvek/sys/xml/xml_node.h"

namespace sys {

inline constexpr const wchar_t* kFloorRecordsElement = L"楼层设置";
inline constexpr const wchar_t* kFloorRecordElement = L"Floor";

// The ID of a Floor element in the form the module's file takes it; 0 for none.
using FloorRecordId = std::uint64_t (*)(const XmlNode& floor);

// Hands every Floor element of every 楼层设置 element of root whose ID reads as nonzero to
// readFloor, in the file's order.
void ReadFloorRecordElements(const XmlNode& root, FloorRecordId readId,
                             const std::function<void(std::uint64_t id, const XmlNode& floor)>& readFloor);

// Appends one 楼层设置 element with a Floor element for each record (id, record) of `records`
// whose floor still exists (floorInfo gives its name), in the records' order: Name and ID,
// then what writeFloor(record, element) adds.
template <class Records, class WriteFloor>
void WriteFloorRecordElements(XmlNode& root, const Records& records,
                              bool (*floorInfo)(std::uint64_t, std::wstring*, int*, int*),
                              WriteFloor writeFloor) {
    XmlNode* floors = root.AddChild(kFloorRecordsElement);
    for (const auto& entry : records) {
        std::wstring name;
        if (!floorInfo(entry.first, &name, nullptr, nullptr)) continue;
        XmlNode* floor = floors->AddChild(kFloorRecordElement);
        floor->SetAttribute(L"Name", name.c_str());
        floor->SetAttributeF(L"ID", L"%llu", static_cast<unsigned long long>(entry.first));
        writeFloor(entry.second, *floor);
    }
}

} // namespace sys
