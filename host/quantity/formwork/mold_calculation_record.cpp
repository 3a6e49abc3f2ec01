#include "host/quantity/formwork/mold_calculation_record.h"

#include <memory>
#include <vector>

#include "host/quantity/formwork/floor_mold_data.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/entity/handled_object.h"
#include "tolvek/sys/stream/file_stream.h"

namespace {

constexpr std::uint64_t kFnvStart = 0xcbf29ce484222325ull;

void Mix(std::uint64_t& hash, std::uint64_t value) {
    hash ^= value;
    hash *= 0x100000001b3ull;
}

void MixText(std::uint64_t& hash, const std::wstring& text) {
    for (wchar_t c : text) Mix(hash, static_cast<std::uint64_t>(c));
    // The end of a text, so that "1" "23" and "12" "3" differ.
    Mix(hash, 0x10000u);
}

// The object's record as a save writes it.
std::vector<std::uint8_t> SavedRecord(const sys::HandledObject& object) {
    sys::FileStream stream;
    object.Write(&stream);
    return std::vector<std::uint8_t>(stream.Data(), stream.Data() + stream.Size());
}

// The record read into a new object of its class, as opening the model reads it, and saved
// again; false when it does not read.
bool ReadAndSaveAgain(const sys::HandledObject& object, std::vector<std::uint8_t>& record) {
    const sys::ClassDescriptor* descriptor = object.GetClassDesc();
    if (!descriptor || !descriptor->factory) return false;
    std::unique_ptr<sys::HandledObject> again(descriptor->factory());
    if (!again) return false;
    again->SetHandle(object.Handle());
    sys::FileStream in;
    in.Write(record.data(), static_cast<int>(record.size()));
    in.Seek(0);
    try {
        again->Read(&in);
    } catch (...) {
        return false;
    }
    record = SavedRecord(*again);
    return true;
}

} // namespace

std::uint64_t MemberFingerprint(const sys::HandledObject& object) {
    // Some members' records save a little differently once they have been read back (an
    // angle kept as its principal value, a colour word cut to 24 bits), and a record read
    // back and saved twice saves alike from then on. The fingerprint is of that settled
    // record, which a save and a reopen leave as it was: a member reopened untouched has
    // the fingerprint it was measured with, one changed has another.
    std::vector<std::uint8_t> record = SavedRecord(object);
    for (int i = 0; i < 2; ++i)
        if (!ReadAndSaveAgain(object, record)) break;
    std::uint64_t hash = kFnvStart;
    for (std::uint8_t byte : record) Mix(hash, byte);
    return hash;
}

std::uint64_t MemberFormulas(const FloorMoldData& data, std::uint64_t member) {
    std::uint64_t hash = kFnvStart;
    const auto it = data.members.find(member);
    if (it == data.members.end()) return hash;
    for (const MoldEntry& entry : it->second) {
        Mix(hash, static_cast<std::uint64_t>(static_cast<std::uint32_t>(entry.partition)));
        MixText(hash, entry.areaFormula);
        MixText(hash, entry.volumeFormula);
    }
    return hash;
}
