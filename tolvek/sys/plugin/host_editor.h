// OpenEditor: the editor of the host's open document, where the modules' commands prompt,
// pick and show their panels. Null without a host, an open document or an editor.
#pragma once

namespace sys {

class Editor;

Editor* OpenEditor();

} // namespace sys
