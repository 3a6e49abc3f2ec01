// Every single-bit change of an object record's head (its length word, handle and class
// index) in a model image, each read and written back in memory, held to two rules: no
// record is read as a class other than the one it was written as, and no record of the
// damaged file is lost but those the read counts as failed (for which the open keeps the
// file aside before the first save writes over it). Shared by the library's model tests and
// the test of a model with a member of every module.
#pragma once

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "tolvek/sys/classes/class_module_map.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/model/model_image.h"
#include "tolvek/sys/model/tests/model_test_support.h"
#include "tolvek/sys/model/zr_unread_object.h"
#include "tolvek/sys/stream/file_stream.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace modeltest {

// What the changed images gave, and the faults found (one line each, naming the record, the
// byte of its head and the bit).
struct HeadFlips {
    int refused = 0;  // the read refused the file whole: it stays as it was
    int kept = 0;     // the changed record kept as it was read, unread
    int failed = 0;   // reads with failed records: the file is kept aside
    int restored = 0; // the change was to bits no handle uses: the save writes the record as it was
    int read = 0;     // the changed record read as its own class (a change the read cannot see)
    // "A as B" for a record of class A read as class B that writes it back byte for byte: the
    // two classes share one record layout, and nothing in the file tells them apart.
    std::set<std::string> alike;
    std::vector<std::string> faults;
};

// The record bytes as a save writes them.
inline std::vector<StoredRecord> WrittenRecords(sys::ModelImage& image) {
    sys::FileStream out;
    sys::WriteModelImage(out, *image.database, image.database->DefaultBuilding().View(), image.settings,
                         image.anchorages, 0, sys::ModelMessages{});
    return StoredRecords(Bytes(out.Data(), out.Data() + out.Size()));
}

// The faults of one read of a changed image: original holds the records as written, damaged
// those of the changed image, changed the record whose head was changed.
inline void CheckFlip(const std::vector<StoredRecord>& original, const Bytes& bytes, std::size_t changed,
                      const std::string& where, HeadFlips& out) {
    sys::MemoryStream stream(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    sys::ModelImage image;
    if (sys::ReadModelImage(stream, false, nullptr, nullptr, image) != sys::ModelReadResult::kRead) {
        ++out.refused;
        return;
    }
    std::vector<StoredRecord> damaged;
    try {
        damaged = StoredRecords(bytes);
    } catch (const std::out_of_range&) {
        out.faults.push_back(where + ": read, though its records do not follow each other to the end");
        return;
    }
    // The bytes after the last record go with no record: the save would drop them.
    if (!damaged.empty() && damaged.back().at + 14 + damaged.back().body.size() != bytes.size()) {
        out.faults.push_back(where + ": read, though bytes follow its last record");
        return;
    }
    if (damaged.size() != original.size()) {
        out.faults.push_back(where + ": read with " + std::to_string(damaged.size()) + " records of " +
                             std::to_string(original.size()));
        return;
    }
    const std::vector<StoredRecord> written = WrittenRecords(image);
    // Every record written back is one of the file, and the file's records that are not
    // written back are the failed ones. The changed record may also go back as it was before
    // the change: the read keeps the 56 bits of a handle that handles use.
    std::vector<bool> matched(damaged.size(), false);
    bool restored = false;
    for (const StoredRecord& w : written) {
        bool found = false;
        for (std::size_t i = 0; i < damaged.size() && !found; ++i) {
            if (!matched[i] && damaged[i] == w) matched[i] = found = true;
        }
        if (!found && !matched[changed] && w == original[changed]) matched[changed] = found = restored = true;
        if (!found) out.faults.push_back(where + ": the save writes a record of " + w.classText + " the file did not hold");
    }
    int missing = 0;
    for (bool m : matched)
        missing += !m;
    if (missing != image.failedRecords)
        out.faults.push_back(where + ": " + std::to_string(missing) + " records not saved, " +
                             std::to_string(image.failedRecords) + " failed");
    // The object under each handle is made by the first record of that handle (a later one is
    // refused): a real object must be of the class that record was written as.
    std::map<std::uint64_t, std::size_t> first;
    for (std::size_t i = 0; i < damaged.size(); ++i)
        first.try_emplace(damaged[i].handle, i);
    for (const auto& [handle, i] : first) {
        const sys::HandledObject* object = image.database->Lookup(handle);
        if (object == nullptr || sys::IsUnreadObject(object)) continue;
        const std::string text = sys::ClassText(object->GetClassDesc());
        if (text == original[i].classText && damaged[i].classText == original[i].classText) continue;
        const bool same = std::find(written.begin(), written.end(), damaged[i]) != written.end();
        if (same && text == damaged[i].classText)
            out.alike.insert(original[i].classText + " as " + text);
        else
            out.faults.push_back(where + ": the record of " + original[i].classText + " read as " + text);
    }
    if (image.failedRecords > 0) {
        ++out.failed;
        return;
    }
    if (restored) {
        ++out.restored;
        return;
    }
    const sys::HandledObject* object = image.database->Lookup(damaged[changed].handle);
    ++(sys::IsUnreadObject(object) ? out.kept : out.read);
}

// Every bit of the 14 head bytes of every record of image, changed one at a time.
inline HeadFlips FlipEveryRecordHeadBit(const Bytes& image) {
    HeadFlips out;
    const std::vector<StoredRecord> original = StoredRecords(image);
    for (std::size_t r = 0; r < original.size(); ++r) {
        for (std::size_t byte = 0; byte < 14; ++byte) {
            for (int bit = 0; bit < 8; ++bit) {
                Bytes bytes = image;
                bytes[original[r].at + byte] ^= static_cast<std::uint8_t>(1u << bit);
                const std::string where = "record " + std::to_string(r) + " (" + original[r].classText + "), head byte " +
                                          std::to_string(byte) + " bit " + std::to_string(bit);
                CheckFlip(original, bytes, r, where, out);
            }
        }
    }
    return out;
}

} // namespace modeltest
