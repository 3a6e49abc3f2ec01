// The column measurement table's model and its element-tree form.
#include "plugins/pellimor/commands/measurement_table.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "tolvek/sys/stream/damaged_file.h"
#include "tolvek/sys/prompt/typed_leading_number.h"
#include "tolvek/sys/stream/memory_stream.h"
#include "tolvek/sys/xml/xml_node.h"
#include "tolvek/ui/text/natural_key.h"

namespace pellimor {

// Sorts keys that point at the entries, then moves each entry once into a new vector in key order.
void MeasurementTable::SortByNumber() {
    std::vector<sys::NaturalKey> keys;
    keys.reserve(entries.size());
    // Each key carries its entry's address, so entries must not be resized or reordered until the
    // moves below are done.
    for (MeasurementEntry& e : entries) keys.emplace_back(e.number.c_str(), &e);
    // A stable sort keeps entries whose numbers compare equal in their previous order.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const sys::NaturalKey& a, const sys::NaturalKey& b) { return a.Less(b); });
    std::vector<MeasurementEntry> sorted;
    sorted.reserve(entries.size());
    for (const sys::NaturalKey& k : keys) sorted.push_back(std::move(*static_cast<MeasurementEntry*>(k.Item())));
    entries = std::move(sorted);
}

// Writes the entries in their present order, so a caller that wants them by number calls
// SortByNumber first.
void MeasurementTable::WriteTree(sys::XmlNode& root) const {
    root.SetAttribute(L"Name", floorName.c_str());
    for (const MeasurementEntry& entry : entries) {
        sys::XmlNode* pillar = root.AddChild(L"Pillars");
        pillar->SetAttribute(L"Number", entry.number.c_str());
        pillar->SetAttribute(L"Name", entry.memberName.c_str());
        for (const MeasurementBar& bar : entry.bars) {
            sys::XmlNode* rebar = pillar->AddChild(L"Rebars");
            wchar_t diam[sys::GradeDiameter::kFormatCapacity] = {};
            bar.spec.Format(diam, true);
            rebar->SetAttribute(L"Diam", diam);
            rebar->SetAttribute(L"$Measure", L"0");
            // The absolute value of INT_MIN does not fit an int.
            const long long length = std::llabs(static_cast<long long>(bar.value));
            // The sign is dropped: a value of -250 is written as 250.
            rebar->SetAttribute(L"$Length", std::to_wstring(length).c_str());
        }
    }
}

namespace {

// A child of the root as the import reads it: an entry, its children its bars.
MeasurementEntry ReadEntry(const sys::XmlNode& pillar) {
    // Child names are not checked, so every child of the entry counts as a bar.
    MeasurementEntry entry;
    entry.number = pillar.GetAttribute(L"Number", L"");
    entry.memberName = pillar.GetAttribute(L"Name", L"");
    for (int j = 0; j < pillar.ChildCount(); ++j) {
        const sys::XmlNode* rebar = pillar.Child(j);
        MeasurementBar bar;
        bar.spec = sys::GradeDiameter::FromText(rebar->GetAttribute(L"Diam", L""));
        // After an import, value holds the measured number, whereas WriteTree takes the same field
        // as the length.
        bar.value = MeasurementTable::LeadingInteger(rebar->GetAttribute(L"Measure", L""));
        entry.bars.push_back(bar);
    }
    return entry;
}

} // namespace

MeasurementTable MeasurementTable::ReadTree(const sys::XmlNode& root) {
    MeasurementTable table;
    table.floorName = root.GetAttribute(L"Name", L"");
    for (int i = 0; i < root.ChildCount(); ++i)
        table.entries.push_back(ReadEntry(*root.Child(i)));
    return table;
}

MeasurementTable MeasurementTable::ReadText(const wchar_t* text) {
    MeasurementTable table;
    sys::XmlNode root;
    // The callback turns each entry into table data as it is parsed. Nothing is caught here, so an
    // exception from the parser reaches the caller, unlike in Load.
    root.ParseJson(text, [&table](const sys::XmlNode& pillar) { table.entries.push_back(ReadEntry(pillar)); });
    // The name is read after the parse, when the root's attributes are complete.
    table.floorName = root.GetAttribute(L"Name", L"");
    return table;
}

namespace {

// A text that does not open an object holds no table; one whose last mark does not close one
// was cut inside it.
const wchar_t* SyntaxErrorReason(const wchar_t* path) {
    const std::unique_ptr<sys::MemoryStream> bytes = sys::MemoryStream::LoadFile(path);
    if (bytes == nullptr) return sys::kDamageBrokenText;
    const auto blank = [](std::uint8_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::uint32_t first = 0, end = bytes->Size();
    while (first < end && blank(bytes->Data()[first])) ++first;
    while (end > first && blank(bytes->Data()[end - 1])) --end;
    // Blank files land here too, since trimming leaves first == end. A text such as [1] also gets
    // this reason.
    if (first == end || bytes->Data()[first] != '{') return sys::kDamageWrongHeader;
    // Only the last non-blank character decides: {"a" 1} counts as broken text and {"a": 1 as cut
    // short. A file cut right after an inner closing brace therefore counts as broken text.
    return bytes->Data()[end - 1] == '}' ? sys::kDamageBrokenText : sys::kDamageCutShort;
}

} // namespace

// The whole tree is built in memory before the file is written; the result is that of
// SaveJsonFile.
bool MeasurementTable::Save(const wchar_t* path) const {
    sys::XmlNode root;
    WriteTree(root);
    return root.SaveJsonFile(path);
}

MeasurementTable::LoadResult MeasurementTable::Load(const wchar_t* path, const wchar_t** reason) {
    // Each entry is read as soon as it is parsed, as ReadText reads them.
    sys::XmlNode root;
    // Parsing fills a separate table, so a missing file or a syntax error leaves this one
    // untouched even if some entries were already read.
    MeasurementTable read;
    const auto readEntry = [&read](const sys::XmlNode& pillar) { read.entries.push_back(ReadEntry(pillar)); };
    try {
        if (!sys::XmlNode::LoadJsonFile(path, &root, readEntry)) return LoadResult::kNoFile;
    } catch (const char*) {
        // The file is loaded a second time to find the reason, and only if the caller asked for
        // one. The other results leave *reason as it was.
        if (reason != nullptr) *reason = SyntaxErrorReason(path);
        return LoadResult::kSyntaxError;
    }
    read.floorName = root.GetAttribute(L"Name", L"");
    *this = std::move(read);
    return LoadResult::kRead;
}

int MeasurementTable::LeadingInteger(const wchar_t* text) {
    return sys::ReadTypedLeadingInt32(text);
}

// A measured 0 stands for no measurement, so modelled 3000 with measured 0 gives false.
bool MeasurementTable::MeasuredValueMovesBar(double modelled, int measured) {
    // The negated comparison makes a difference of exactly kMeasureTolerance count as a move, and
    // a NaN model length as well.
    return measured != 0 && !(std::fabs(modelled - measured) < kMeasureTolerance);
}

} // namespace pellimor
