/*
 * The object owns the folder from mkdtemp in the constructor to remove_all in the destructor.
 */
#include "plugins/testing/temporary_folder.h"

#include <stdlib.h>

#include <system_error>
#include <vector>

namespace plugintest {

TemporaryFolder::TemporaryFolder(const std::string& prefix) {
    const std::string pattern = "/tmp/" + prefix + "XXXXXX";
    // mkdtemp writes the final name over the X's, so it needs a writable, terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) != nullptr) path_ = name.data();
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

} // namespace plugintest
