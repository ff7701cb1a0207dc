#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "drawing/source_file.h"
#include "drawing/svg_artwork.h"
#include "stage/symbol.h"

namespace pelloran {

class SymbolReader;

/// A set of SVG files that refer to each other by id. Its symbols outlive it.
class Drawing {
public:
    explicit Drawing(std::vector<SourceFile> files, PaintingFailed failed = {});

    /// The symbol with this id, which is its class name; a fault if there is none.
    std::shared_ptr<const Symbol> symbol(const std::string& id) const;

private:
    std::shared_ptr<SymbolReader> reader_;
    std::string lastFile_;
};

/// The game's art folder. Every drawing in it can use the kit.
class Library {
public:
    explicit Library(std::filesystem::path root) : root_(std::move(root)) {}

    /// The SVG files of a folder, such as "level2".
    Drawing open(const std::filesystem::path& folder) const;
    Drawing withKit(std::vector<SourceFile> files, PaintingFailed failed = {}) const;

private:
    std::vector<SourceFile> read(const std::filesystem::path& folder) const;

    std::filesystem::path root_;
};

}  // namespace pelloran
