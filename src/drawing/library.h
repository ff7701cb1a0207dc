#pragma once

#include <filesystem>
#include <functional>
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
    explicit Drawing(std::vector<SourceFile> files, PaintingFailed failed = {},
                     std::shared_ptr<const DocumentPainter> painter = nullptr);

    /// The symbol with this id, which is its class name; a fault if there is none.
    std::shared_ptr<const Symbol> symbol(const std::string& id) const;
    /// Tells its painter that its artwork has been measured.
    void loaded() const;

private:
    std::shared_ptr<const DocumentPainter> painter_;
    std::shared_ptr<SymbolReader> reader_;
    std::string lastFile_;
};

/// Makes a painter for one drawing.
using PainterMaker = std::function<std::shared_ptr<const DocumentPainter>()>;

/// The game's art folder. Every drawing in it can use the kit.
class Library {
public:
    /// Each drawing from outside the game is painted by a painter of its own from
    /// `outsidePainters`, if there are any; else in this process.
    explicit Library(std::filesystem::path root, PainterMaker outsidePainters = {})
        : root_(std::move(root)), outsidePainters_(std::move(outsidePainters)) {}

    /// The SVG files of a folder, such as "level2".
    Drawing open(const std::filesystem::path& folder) const;
    /// Files from outside the game.
    Drawing withKit(std::vector<SourceFile> files, PaintingFailed failed = {}) const;

private:
    std::vector<SourceFile> read(const std::filesystem::path& folder) const;
    std::vector<SourceFile> withKitFiles(std::vector<SourceFile> files) const;

    std::filesystem::path root_;
    PainterMaker outsidePainters_;
};

}  // namespace pelloran
