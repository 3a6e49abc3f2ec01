// The document of the open project, which the print forms read and draw; null without a
// project.
#pragma once

namespace sys {
class DocumentA;
} // namespace sys

namespace host::print {

sys::DocumentA* OpenDocument();

} // namespace host::print
