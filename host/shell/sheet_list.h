// The project's drawing sheets: the DWG files of its folder "图纸", in the order the user
// arranged them (recorded in "Directory.xml" there); sheets the record does not name follow
// in the order the folder or the network store lists them.
#pragma once

#include <string>
#include <vector>

struct SheetEntry {
    std::wstring fileName;
    int order = 0;
};

// Appends the full paths of the open project's sheets; nothing without an open project.
void ListDrawingFiles(std::vector<std::wstring>& out);
// The same for the project in that folder.
void ListDrawingFilesOf(const std::wstring& projectFolder, std::vector<std::wstring>& out);
