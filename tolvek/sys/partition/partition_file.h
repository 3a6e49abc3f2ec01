// "Partition.data": the construction partitions of every floor of a project, in the
// project's folder "楼层" (format at the top of partition_file.cpp).
#pragma once

namespace sys {

class Database;

// Writes the partitions of every floor that has a path (the default building's floors in
// order, then those of each added building) to path. True only when the whole file was
// written; on false the old file is unchanged.
bool WritePartitions(Database& database, const wchar_t* path);

// Every floor loses its paths, then the file's partitions are given to the floors that the
// database holds. A missing file or one that does not begin with "Partition" leaves every
// floor without partitions. A damaged file (counts beyond its end, a record cut short) is
// not read at all: every floor is left without partitions, the host shows a warning and
// the answer is false; otherwise true.
bool ReadPartitions(Database& database, const wchar_t* path);

// The partitions step of a project save: nothing while partitionsChanged is clear;
// otherwise WritePartitions, and the flag is cleared only when that succeeded, so a failed
// write is retried by the next save. False when the write failed.
bool WriteChangedPartitions(Database& database, const wchar_t* path, bool& partitionsChanged);

} // namespace sys
