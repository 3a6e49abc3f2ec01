// The column's cap editor and rebar editor sit above the member: they hand their opener over when the module
// loads (RegisterColumnEditors), and until then the member's edit action opens nothing.
#pragma once

namespace pellimor {

class CZhuGouJian;

// Opens the form that edits the member.
using ColumnEditorOpener = void (*)(CZhuGouJian& column);
// The opener handed over; null until then.
ColumnEditorOpener& ColumnEditorOpenerOfModule();

} // namespace pellimor
