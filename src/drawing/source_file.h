#pragma once

#include <string>

namespace pelloran {

struct SourceFile {
    std::string name;  ///< as faults report it
    std::string text;
};

}  // namespace pelloran
