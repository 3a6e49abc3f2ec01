// What the beam edit commands share: the open document's database and editor, the names
// of the beam classes, and the keys the prompts answer with.
#pragma once

#include <cstdint>
#include <string_view>

namespace sys {
class Database;
class Editor;
class HandledObject;
class Transaction;
} // namespace sys

namespace korvath {

class ZrdFoucs;

inline constexpr int kKeySpace = 32;
inline constexpr int kKeyF1 = 112;

// The class names the commands test by name: the module's beam, and the beam-formwork
// member of the formwork module, which is reached only through its property requests.
inline constexpr std::string_view kBeamClass = "ZrdFoucs";
inline constexpr std::string_view kFormworkBeamClass = "ZrdMBFouces";

// Prompt filters.
extern const char* const kBeamFilter[];
extern const char* const kBeamAndFormworkFilter[];

sys::Database* CommandDatabase();
sys::Editor* CommandEditor();

bool IsClass(const sys::HandledObject* object, std::string_view name);
// The object as the module's beam (by class name), or null.
ZrdFoucs* AsBeam(sys::HandledObject* object);
// The beam taken for writing when it exists and is not locked; null otherwise.
ZrdFoucs* OpenUnlockedBeam(sys::Transaction& transaction, std::uint64_t id);

} // namespace korvath
