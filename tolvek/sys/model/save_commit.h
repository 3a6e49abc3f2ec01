// The commit of a local two-file save: the model and its partitions replace the old pair
// together or not at all, also across a crash or a second fault; the next open or save
// finishes or rolls back a save that was cut. The steps are drawn in save_commit.cpp.
#pragma once

#include <string>

namespace sys {

// The files of one local save, all in the model's folder.
struct SaveFiles {
    std::wstring model;      // "<name>.raro"
    std::wstring partitions; // "Partition.data"

    // Each new file is written whole beside the one it replaces.
    std::wstring NewModel() const { return model + L".~new"; }
    std::wstring NewPartitions() const { return partitions + L".~new"; }
    // Present from the moment both new files are whole until both are in place.
    std::wstring Marker() const { return model + L".~commit"; }
};

// The files of the save of the model at modelPath.
SaveFiles SaveFilesOf(const std::wstring& modelPath);

// Commits a save whose new files are whole beside the old ones: from now on they are the
// save. False (nothing committed) when the marker could not be written.
bool CommitSave(const SaveFiles& files);

// Puts the new files of a committed save in place (partitions first), then removes the
// marker. True when no committed save is left: also when there was none.
bool FinishCommittedSave(const SaveFiles& files);

// Removes the new files of a save that was cut before its commit.
void DropUncommittedSave(const SaveFiles& files);

// The model and partitions files an open is to read: the committed new files of a save
// that could not be finished, or else the files in place.
SaveFiles FilesToRead(const SaveFiles& files);

} // namespace sys
