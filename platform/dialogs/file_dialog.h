// The open and save dialogs' item ids, for the layer's tests. Internal to the layer.
#pragma once

namespace platform::dialogs {

constexpr int kFileFolderPathId = 0x440; // the shown folder (read-only field)
constexpr int kFileUpId = 0x441;         // "向上(&U)"
constexpr int kFileListId = 0x460;       // the files of the filter
constexpr int kFileFolderListId = 0x461; // ".." and the sub-folders
constexpr int kFileFilterId = 0x470;     // the filter box
constexpr int kFileNameId = 0x480;       // the name field

} // namespace platform::dialogs
