// The model file's byte image: writing the whole model of a project into a stream and
// reading one back into a new database (the layout is at the top of model_image.cpp).
//
// The reader never touches the document: everything it reads (view record, design
// settings, anchorage records, database) lands in a ModelImage, which the caller applies
// only when the read was whole.
//
// Nothing of a file is lost by a read and the save after it: a record of a class that no
// loaded module knows, and a record that does not read to exactly its own end as the class
// its index names, is kept as it was (sys::ZrUnreadObject) and written back by every save; a
// record that cannot be kept under its handle and class text, or that the file holds in no
// place the writer would have put it, counts as failed, so that the caller keeps the file
// aside before it is written over.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tolvek/sys/db/view_state.h"
#include "tolvek/sys/document/design_settings.h"
#include "tolvek/sys/model/model_messages.h"
#include "tolvek/sys/model/progress_cadence.h"

namespace sys {

class FileDeparture;

class ClassTableWriter;
class Document;
class FileArrival;
class FileStream;
class HandleSet;
class HandledObject;
class InBlockTable;
class InDatabase;
class InFloors;
class MemoryStream;
class WriteStream;

// The format version this build writes; older versions read through their branches.
constexpr int kModelVersion = 6;

// ModelProgress (progress_cadence.h): called between the steps of a long read, at most every
// 50 ms; the host passes one that processes pending window messages.

// An added building as the file describes it. The floors are stored in the database
// already; the building itself is attached when the read is whole.
struct ModelBuilding {
    std::uint64_t handle = 0;
    InFloors* building = nullptr; // stored under `handle` as soon as it is read
    std::wstring name;
    double offsetX = 0.0;
    double offsetY = 0.0;
    float angle = 0.0f;
    ViewState view;
    std::vector<InBlockTable*> floors;
};

// What a read yields.
struct ModelImage {
    int version = 0;
    ViewState view;
    DesignSettings settings;
    CustomAnchorageTable anchorages;
    // Null after a settings-only read.
    std::unique_ptr<InDatabase> database;
    // Object records that showed a read error (their objects are missing): records whose
    // handle the database refused, records of a class index the class table does not hold,
    // objects that no floor lists, and bars dropped with their member.
    int failedRecords = 0;
    // The same by what went wrong ("读取对象 <class> 时出错！", "读取对象 类型编号 17 时出错！"),
    // in the order first met, with the number of records of each; the caller tells the user
    // once (FailedRecordsText).
    std::vector<FailedRecordCount> failedTexts;
    // The classes whose records were kept as they were (sys::ZrUnreadObject), in the order
    // first met, with the number of objects of each in the database read: records of a class
    // no loaded module knows, records that did not read to exactly their end as their class,
    // and the bars of a member so kept. The caller tells the user (UnreadObjectsText).
    std::vector<UnreadClassCount> unreadClasses;
    // What was wrong with a file read as kNotModel or kDamaged (damaged_file.h): a magic that
    // is not the model's, a file that ends inside it, a refused record.
    const wchar_t* damage = nullptr;
};

enum class ModelReadResult {
    kRead,     // whole (object records may still have failed one by one)
    kNotModel, // no magic: not a model file at all
    kDamaged,  // cut short, counts beyond the end, a marker mismatch, a bad floor or building,
               // bytes after the last record
};

// Writes the whole file image to out: the view record given, the design settings and
// anchorage records, the buildings and every stored object of the database. An object
// whose record cannot be written is reported through messages and left out. An object kept
// from a read (sys::ZrUnreadObject) is written under its own class text with the record
// bytes it was read with. time is the time of writing in seconds since 1970. With a
// departure, the bytes that are final are offered to it as the records are written, so that
// the file is written while the image is built (out must start empty).
void WriteModelImage(FileStream& out, InDatabase& database, const ViewState& view,
                     const DesignSettings& settings, const CustomAnchorageTable& anchorages,
                     std::int64_t time, const ModelMessages& messages, FileDeparture* departure = nullptr);

// Reads an image. settingsOnly stops after the design settings (no database is made).
// A full read builds a new database for document; the records that failed are counted by
// what went wrong (failedTexts) and the classes kept unread listed (unreadClasses), none of
// them told: the caller tells them once. Never throws; on kNotModel and kDamaged out holds
// nothing usable.
ModelReadResult ReadModelImage(const MemoryStream& image, bool settingsOnly, Document* document,
                               ModelProgress progress, ModelImage& out);
// The same for an image that is still coming in from its file (arrival fills image): each
// section is read once it is in, and a file that ended before a section is kDamaged.
ModelReadResult ReadModelImage(const MemoryStream& image, const FileArrival& arrival, bool settingsOnly,
                               Document* document, ModelProgress progress, ModelImage& out);

// The writer's filter: false for a null or erased object, and for a bar whose owning
// member does not exist or is erased.
bool IsModelObjectStored(const HandledObject* object, InDatabase& database);

// A building's floor list (at most 255 floors, those that exist) with each floor's entity
// handles, appended at the stream's position.
void WriteBuildingFloors(InFloors& building, FileStream& stream);

// Reads a floor list: every floor is made, read and stored under its handle, appended to
// floors and to read (the list of all floors read). Throws "err" for a list cut short, a
// count beyond the data, or a floor handle the database refuses.
void ReadBuildingFloors(InDatabase& database, FileStream& stream, int version,
                        std::vector<InBlockTable*>& floors, std::vector<InBlockTable*>& read,
                        ProgressCadence& progress);

// An object the writer stores, with the class index of its record. kept: an object kept
// from a read (sys::ZrUnreadObject), whose record is the bytes it was read with.
struct ListedObject {
    std::uint16_t index = 0;
    bool kept = false;
    HandledObject* object = nullptr;
};

// Collects the stored objects of one building (floor by floor, in list order) whose class
// is in the class module map, and the objects kept from a read, numbering each class (a
// kept one by its class text) as it is first met and appending its class-table entry to
// table. An object listed already (its handle in listed: on two floors, or twice on one) is
// not listed again, so that no handle is written twice; the handles collected are added to
// listed.
void WriteModelClassTable(InFloors& building, InDatabase& database, ClassTableWriter& classes,
                          std::vector<ListedObject>& objects, WriteStream& table, HandleSet& listed,
                          const ModelMessages& messages);

} // namespace sys
