#include "tolvek/sys/plugin/settings_children.h"

namespace sys {

void ReadSettingsChildren(const XmlNode& parent, std::initializer_list<SettingsChildReader> readers) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        const XmlNode& child = *parent.Child(i);
        for (const SettingsChildReader& reader : readers) {
            if (!child.NameIs(reader.name, true)) continue;
            reader.read(child);
            break;
        }
    }
}

void ReadSettingsChildren(const XmlNode& parent, const wchar_t* name,
                          const std::function<void(const XmlNode& child)>& read, bool ignoreCase) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        const XmlNode& child = *parent.Child(i);
        if (child.NameIs(name, ignoreCase)) read(child);
    }
}

} // namespace sys
