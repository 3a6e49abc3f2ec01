// Writes an xlsx workbook as an Office Open XML spreadsheet package.
#pragma once

class XlsxWorkbook;

// Writes the workbook to the file at `path`, replacing it. True when the whole file was
// written; false when the workbook has no sheets or the package or the file could not be
// made, and then no file is left at `path`. Adds to the workbook's styles the cell formats
// that its cells need.
bool SaveXlsxWorkbook(XlsxWorkbook& workbook, const wchar_t* path);
