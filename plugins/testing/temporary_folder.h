// A folder of the test's own under /tmp, named after what it is for, removed with all it
// holds when the object goes.
#pragma once

#include <filesystem>
#include <string>

namespace plugintest {

class TemporaryFolder {
public:
    // Makes /tmp/<prefix>XXXXXX; Path() is empty when that failed.
    explicit TemporaryFolder(const std::string& prefix);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace plugintest
