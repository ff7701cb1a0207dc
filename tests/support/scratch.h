#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/play.h"

namespace pelloran {

/// A directory that lasts as long as this does.
class Scratch {
public:
    Scratch() {
        std::string name = std::filesystem::temp_directory_path() / "pelloran-XXXXXX";
        path_ = mkdtemp(name.data());
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() { std::filesystem::remove_all(path_); }

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path write(const std::string& name, const std::string& text) const {
        std::ofstream(path_ / name, std::ios::binary) << text;
        return path_ / name;
    }

    struct Outcome {
        int status;
        std::string output;  ///< standard output and standard error
    };
    /// Runs a shell command here, with the built programs on its path.
    Outcome run(const std::string& command) const {
        const std::string line = "cd '" + path_.string() +
                                 "' && PATH='" PELLORAN_BUILD "':$PATH && (" + command +
                                 ") >output 2>&1";
        const int status = std::system(line.c_str());
        return {WEXITSTATUS(status), readFile(path_ / "output")};
    }

private:
    std::filesystem::path path_;
};

}  // namespace pelloran
