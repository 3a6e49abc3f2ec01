// sys::Editor: the interface through which a command prompts the user and uses a few
// services of the view.
//
// Interim: the 28 prompt operations (their order is binding for the plug-ins) arrive with
// the prompts; until then the interface has no operation and the document hands out its
// sys::InEditor as it is.
#pragma once

namespace sys {

class Editor {
protected:
    // Owned by the document; never deleted through the interface.
    ~Editor() = default;
};

} // namespace sys
