// The measurement table's two operations: "导出桩长表" (the command DaoChu_ZCB) writes the
// picked columns' table to a "*.mt" file, and "导入桩长表" reads one back and moves the joints
// it measures. Both ask for the file with the system dialogs over the host's main window,
// starting in the project's "柱" folder.
#pragma once

#include <string>

namespace pellimor {

// The chosen path, or empty when cancelled.
std::wstring ChooseMeasurementFileToOpen();
std::wstring ChooseMeasurementFileToSave(const std::wstring& proposedName);

void ExportMeasurementTable();
void ImportMeasurementTable();

// The import after the file is chosen. A file that does not read (a syntax error, a text cut
// short, an empty file) is reported with "错误" and changes nothing; warnings are asked about
// (Yes goes on); the end tells how many bars moved.
void ImportMeasurementFile(const std::wstring& path);

} // namespace pellimor
