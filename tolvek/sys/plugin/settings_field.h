// SettingsField, ReadSettingsFields and WriteSettingsFields: the element of a module's
// settings file that holds one attribute per member of the module's record, read and written
// through a table kept in the order the attributes are written.
// Reading keeps a member whose attribute is absent (the caller resets the record first), so a
// file of an older version reads with today's defaults for what it lacks. Texts are written as
// they stand, numbers with "%d" and "%u", switches as "True" or "False"; a value with a form of
// its own (an entry of an array, a list) goes through the module's own pair of functions.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "tolvek/sys/plugin/unsigned_attribute.h"
#include "tolvek/sys/xml/xml_node.h"
#include "tolvek/ui/control/attribute_readers.h"

namespace sys {

template <typename Record> struct SettingsField {
    enum class Kind { kText, kInt, kUInt, kBool, kOwn };

    using Reader = void (*)(Record&, const XmlNode& element, const wchar_t* key, int index);
    using Writer = void (*)(const Record&, XmlNode& element, const wchar_t* key, int index);

    const wchar_t* key;
    Kind kind;
    std::wstring Record::* text = nullptr;
    std::int32_t Record::* number = nullptr;
    std::uint32_t Record::* unsignedNumber = nullptr;
    bool Record::* flag = nullptr;
    // kOwn: a null reader leaves the value to the caller (read before or after the table).
    Reader read = nullptr;
    Writer write = nullptr;
    int index = 0;

    static constexpr SettingsField Text(const wchar_t* key, std::wstring Record::* member) {
        return {key, Kind::kText, member};
    }
    static constexpr SettingsField Int(const wchar_t* key, std::int32_t Record::* member) {
        return {key, Kind::kInt, nullptr, member};
    }
    static constexpr SettingsField UInt(const wchar_t* key, std::uint32_t Record::* member) {
        return {key, Kind::kUInt, nullptr, nullptr, member};
    }
    static constexpr SettingsField Bool(const wchar_t* key, bool Record::* member) {
        return {key, Kind::kBool, nullptr, nullptr, nullptr, member};
    }
    static constexpr SettingsField Own(const wchar_t* key, Reader read, Writer write, int index = 0) {
        return {key, Kind::kOwn, nullptr, nullptr, nullptr, nullptr, read, write, index};
    }
};

// How the unsigned values of a file are read: the modules' files have taken them in
// different forms, and each keeps its own.
using UnsignedReader = std::uint32_t (*)(const XmlNode& element, const wchar_t* key, std::uint32_t absent);

template <typename Record>
void ReadSettingsFields(Record& record, const XmlNode& element, std::span<const SettingsField<Record>> fields,
                        UnsignedReader readUnsigned = &UnsignedAttribute32) {
    using Kind = typename SettingsField<Record>::Kind;
    for (const SettingsField<Record>& field : fields) {
        // The element tree keeps an attribute's name up to its first blank; a key written
        // with one is found under what the tree kept.
        std::wstring key(field.key);
        if (const std::size_t blank = key.find(L' '); blank != std::wstring::npos) key.resize(blank);
        switch (field.kind) {
        case Kind::kText:
            if (const wchar_t* text = element.GetAttribute(key.c_str(), nullptr)) record.*field.text = text;
            break;
        case Kind::kInt:
            record.*field.number = ui::GetIntAttribute(&element, key.c_str(), record.*field.number);
            break;
        case Kind::kUInt:
            record.*field.unsignedNumber = readUnsigned(element, key.c_str(), record.*field.unsignedNumber);
            break;
        case Kind::kBool:
            record.*field.flag = ui::GetBoolAttribute(&element, key.c_str(), record.*field.flag);
            break;
        case Kind::kOwn:
            if (field.read != nullptr) field.read(record, element, key.c_str(), field.index);
            break;
        }
    }
}

template <typename Record>
void WriteSettingsFields(const Record& record, XmlNode& element, std::span<const SettingsField<Record>> fields) {
    using Kind = typename SettingsField<Record>::Kind;
    for (const SettingsField<Record>& field : fields) {
        switch (field.kind) {
        case Kind::kText:
            element.SetAttribute(field.key, (record.*field.text).c_str());
            break;
        case Kind::kInt:
            element.SetAttributeF(field.key, L"%d", record.*field.number);
            break;
        case Kind::kUInt:
            element.SetAttributeF(field.key, L"%u", record.*field.unsignedNumber);
            break;
        case Kind::kBool:
            element.SetAttribute(field.key, record.*field.flag ? L"True" : L"False");
            break;
        case Kind::kOwn:
            field.write(record, element, field.key, field.index);
            break;
        }
    }
}

} // namespace sys
