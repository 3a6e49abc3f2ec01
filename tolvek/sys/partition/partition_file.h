// "Partition.data": the construction partitions of every floor of a project, in the
// project's folder "楼层" (format at the top of partition_file.cpp).
#pragma once

namespace sys {

class Database;
class MemoryStream;

// The file's bytes for the partitions of every floor that has a path (the default
// building's floors in order, then those of each added building) into image; false when
// they outgrow what a stream holds.
bool PartitionsImage(Database& database, MemoryStream& image);

// Writes PartitionsImage to path. True only when the whole file was written; on false the
// old file is unchanged.
bool WritePartitions(Database& database, const wchar_t* path);

// Before a save writes the partitions in place of the file at path: true when it may. A
// kept file (unreadable or damaged when the project opened) may be replaced only when the
// partitions differ from what the program held for it and the user, asked, says so
// (MayReplaceKeptFile: the file's bytes are then kept as "Partition.data.damaged").
bool MayWritePartitions(Database& database, const wchar_t* path);

// Every floor loses its paths, then the file's partitions are given to the floors that the
// database holds. A missing or empty file leaves every floor without partitions. A file
// that is there but does not read, or is damaged (another magic, a newer version, cut short,
// counts beyond its end, bytes after its records), is not read at all and is kept: every
// floor is left without partitions, the user is told once with the file and the reason, and
// the answer is false for a damaged one; otherwise true.
bool ReadPartitions(Database& database, const wchar_t* path);

// The partitions step of a save to the network store: nothing while partitionsChanged is
// clear; otherwise, where MayWritePartitions allows it, WritePartitions, and the flag is
// cleared only when that succeeded, so a failed write is retried by the next save. False
// when the write failed.
bool WriteChangedPartitions(Database& database, const wchar_t* path, bool& partitionsChanged);

} // namespace sys
