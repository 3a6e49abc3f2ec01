// Members and bars for the rebar list's tests, stored in a real database as the plug-ins'
// classes are: a bar with a specification, count, multiplier, category, remark and one
// straight length; a member with a label, the ids of its stored bars and bars it keeps
// itself, which computes a fresh pair of bars each time the calculation runs.
#pragma once

#include <cstdint>
#include <cwchar>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"
#include "tolvek/sys/rebar/zr_rebar.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace listtest {

class ListBar : public sys::ZrRebar {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create() { return new (std::nothrow) ListBar(); }

    ListBar() = default;
    ListBar(std::uint64_t owner, const wchar_t* spec, int barCount, std::uint32_t barLength,
            const wchar_t* barCategory, int barMultiplier = 1)
        : count(barCount), multiplier(barMultiplier), length(barLength),
          category(barCategory ? barCategory : L"") {
        ownerId_ = owner;
        const sys::GradeDiameter value = sys::GradeDiameter::FromText(spec);
        grade = value.grade;
        diameter = value.diameter;
    }

    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    void Write(sys::WriteStream* stream) const override {
        stream->WriteUInt64(ownerId_);
        stream->WriteInt32(grade);
        stream->WriteInt32(diameter);
        stream->WriteInt32(count);
        stream->WriteInt32(multiplier);
        stream->WriteUInt32(length);
        stream->WriteInt32(kind);
        stream->WriteWString(category.c_str());
        stream->WriteWString(remark.c_str());
        stream->WriteUInt32(static_cast<std::uint32_t>(shape.size()));
        for (const sys::RebarShapeVertex& v : shape) {
            stream->WriteInt32(v.flags);
            stream->WriteInt32(static_cast<std::int32_t>(v.x));
            stream->WriteInt32(static_cast<std::int32_t>(v.y));
            stream->WriteUInt64(static_cast<std::uint64_t>(v.length));
        }
    }
    void Read(sys::ReadStream* stream) override {
        ownerId_ = stream->ReadUInt64();
        grade = stream->ReadInt32();
        diameter = stream->ReadInt32();
        count = stream->ReadInt32();
        multiplier = stream->ReadInt32();
        length = stream->ReadUInt32();
        kind = stream->ReadInt32();
        stream->ReadWString(category);
        stream->ReadWString(remark);
        const std::uint32_t n = stream->ReadUInt32();
        shape.clear();
        for (std::uint32_t i = 0; i < n && i < 256; ++i) {
            sys::RebarShapeVertex v;
            v.flags = static_cast<std::uint16_t>(stream->ReadInt32());
            v.x = static_cast<float>(stream->ReadInt32());
            v.y = static_cast<float>(stream->ReadInt32());
            v.length = static_cast<std::int64_t>(stream->ReadUInt64());
            shape.push_back(v);
        }
    }

    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override {
        if (out) {
            out->grade = static_cast<std::uint8_t>(grade);
            out->diameter = static_cast<std::uint8_t>(diameter);
        }
        return out;
    }
    int GetCount(std::uint16_t* m, int) const override {
        if (m) *m = static_cast<std::uint16_t>(multiplier);
        return count;
    }
    void AppendDescription(std::wstring* text) const override {
        if (text) *text += remark;
    }
    // A bar without a category leaves the text as it was.
    void CategoryText(std::wstring* text) const override {
        if (text && !category.empty()) *text = category;
    }
    int Kind() const override { return kind; }
    // A ready vertex list when the bar has one, else one straight length.
    void DescribeShape(Perform* visitor, int, int) const override {
        if (!visitor) return;
        if (!shape.empty())
            visitor->FreeShape(shape.data(), static_cast<int>(shape.size()), 0, 0);
        else
            visitor->StraightBar(length, 0, 0, 0);
    }
    bool ApplyListEdit(int code, const wchar_t* text) override {
        lastCode = code;
        lastText = text ? text : L"";
        if (refuseEdits) return false;
        if (code == 0x400) {
            const sys::GradeDiameter value = sys::GradeDiameter::FromText(text);
            if (!value.IsValid()) return false;
            grade = value.grade;
            diameter = value.diameter;
            return true;
        }
        if (code == 0x600) {
            count = static_cast<int>(std::wcstol(text, nullptr, 10));
            return true;
        }
        if (code == 0x500) {
            remark = lastText;
            return true;
        }
        return true;
    }

    int grade = 1;
    int diameter = 8;
    int count = 1;
    int multiplier = 1;
    std::uint32_t length = 1000;
    int kind = 1;
    std::wstring category;
    std::wstring remark;
    std::vector<sys::RebarShapeVertex> shape;
    int lastCode = 0;
    std::wstring lastText;
    bool refuseEdits = false; // ApplyListEdit answers false to every edit
};
inline const sys::ClassDescriptor ListBar::ClassDesc = {"ListBar", &sys::ZrRebar::ClassDesc,
                                                        &ListBar::Create};

class ListMember : public sys::ZrRebarOwner {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create() { return new (std::nothrow) ListMember(); }

    explicit ListMember(const wchar_t* memberLabel = L"", const wchar_t* name = L"梁")
        : label(memberLabel), display(name) {}

    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    void Write(sys::WriteStream* stream) const override {
        stream->WriteWString(label.c_str());
        stream->WriteWString(display.c_str());
        stream->WriteInt32(generation);
        stream->WriteUInt32(static_cast<std::uint32_t>(bars.size()));
        for (std::uint64_t id : bars)
            stream->WriteUInt64(id);
    }
    void Read(sys::ReadStream* stream) override {
        stream->ReadWString(label);
        stream->ReadWString(display);
        generation = stream->ReadInt32();
        const std::uint32_t n = stream->ReadUInt32();
        bars.clear();
        for (std::uint32_t i = 0; i < n && i < 10000; ++i)
            bars.push_back(stream->ReadUInt64());
    }
    const wchar_t* DisplayName() const override { return display.empty() ? nullptr : display.c_str(); }
    void GetLabel(std::wstring* out) const override {
        if (out) *out = label;
    }
    // Bars listed by partition: a member standing in partition `part` (0 in all) lists none
    // for a list of another partition.
    int CollectRebar(sys::HandledTableOnlyAdd* list, int, const sys::PartitionObj* partition) override {
        if (!list) return 0;
        askedPurpose = list->Purpose();
        if (partition && part != 0 && partition->Selected() != 0 && partition->Selected() != part) return 0;
        for (std::uint64_t id : bars)
            list->AddRebarId(id);
        for (const auto& bar : loose)
            list->AddRebar(bar.get());
        return static_cast<int>(bars.size() + loose.size());
    }
    // Drops the bars of the last run and makes a new pair whose lengths tell the run.
    void ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>*,
                      sys::PartitionObj*, int) override {
        for (std::uint64_t id : bars)
            if (sys::HandledObject* old = transaction->GetObject(id, true)) old->SetErased();
        bars.clear();
        ++generation;
        ListBar top(Handle(), L"C20", 2, 5000 + 100 * static_cast<std::uint32_t>(generation), L"上部筋");
        ListBar stirrup(Handle(), L"A8", 30, 1600, L"箍筋");
        bars.push_back(transaction->AddObject(&top));
        bars.push_back(transaction->AddObject(&stirrup));
    }
    // Bars the member keeps itself (not stored), replaced as a member that recomputes them.
    void SetLoose(std::vector<std::unique_ptr<ListBar>> bars2) { loose = std::move(bars2); }

    std::wstring label;
    std::wstring display;
    std::int32_t generation = 0;
    // What the last collector said the bars were collected for (-1 before any).
    int askedPurpose = -1;
    int part = 0;
    std::vector<std::uint64_t> bars;
    std::vector<std::unique_ptr<ListBar>> loose;
};
inline const sys::ClassDescriptor ListMember::ClassDesc = {"ListMember", &sys::ZrRebarOwner::ClassDesc,
                                                           &ListMember::Create};

// Stores a bar of the member in one committed transaction; its id.
inline std::uint64_t AddBar(sys::Transaction* transaction, ListBar bar) {
    const std::uint64_t id = transaction->AddObject(&bar);
    return id;
}

} // namespace listtest
