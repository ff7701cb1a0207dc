#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace pelloran {

class Clip;
class Mainclass;

/// All that the shell knows of a built-in level.
struct LevelClass {
    /// The folder of its drawings, among which one symbol bears the class name.
    std::filesystem::path folder;
    /// Gives a new instance of that symbol its behaviour.
    std::function<void(Clip& clip, Mainclass& shell)> setUp;
};

/// By class name: "level" and the number.
using LevelClasses = std::map<std::string, LevelClass>;

}  // namespace pelloran
