// EditorOpenerHook: the form that edits a member sits above the member in its module; the form
// hands its opener over when the module loads, and until then the member's edit action opens
// nothing (a program that links the members alone, such as a record fuzz target, opens no
// window). One hook per member class and plug-in: the plug-ins keep their symbols to themselves.
#pragma once

namespace sys {

// Opens the form that edits one member of class Member.
template <class Member>
using EditorOpener = void (*)(Member& member);

// The opener handed over for Member; null until then.
template <class Member> EditorOpener<Member>& EditorOpenerHook() {
    static EditorOpener<Member> opener = nullptr;
    return opener;
}

// A member's OpenEditor: the opener handed over, if any.
template <class Member> void OpenThroughHook(Member& member) {
    if (EditorOpener<Member> open = EditorOpenerHook<Member>()) open(member);
}

} // namespace sys
