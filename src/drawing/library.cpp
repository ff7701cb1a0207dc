/*
 * Loads the SVG files of a folder, puts the shared kit files ahead of them and wraps them all in a
 * Drawing, which looks up symbols by id across the whole set.
 */
#include "drawing/library.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "drawing/symbol_reader.h"
#include "stage/fault.h"

namespace pelloran {

// lastFile_ is copied before the body moves the files away. As the kit comes first, it names one
// of the drawing's own files when there are any, for the fault in symbol().
Drawing::Drawing(std::vector<SourceFile> files, PaintingFailed failed,
                 std::shared_ptr<const DocumentPainter> painter)
    : painter_(std::move(painter)), lastFile_(files.empty() ? "" : files.back().name) {
    reader_ = std::make_shared<SymbolReader>(std::make_shared<Sources>(std::move(files)),
                                             std::move(failed), painter_);
}

std::shared_ptr<const Symbol> Drawing::symbol(const std::string& id) const {
    const pugi::xml_node element = reader_->sources().find(id);
    if (!element) throw Fault(lastFile_ + " and the files beside it have no symbol " + id);
    return reader_->read(element);
}

// The painter is null when withKit had no outside painters to ask.
void Drawing::loaded() const {
    if (painter_) painter_->loaded();
}

Drawing Library::open(const std::filesystem::path& folder) const {
    return Drawing(withKitFiles(read(folder)));
}

Drawing Library::withKit(std::vector<SourceFile> files, PaintingFailed failed) const {
    return Drawing(withKitFiles(std::move(files)), std::move(failed),
                   outsidePainters_ ? outsidePainters_() : nullptr);
}

std::vector<SourceFile> Library::withKitFiles(std::vector<SourceFile> files) const {
    std::vector<SourceFile> all = read("kit");
    std::ranges::move(files, std::back_inserter(all));
    return all;
}

std::vector<SourceFile> Library::read(const std::filesystem::path& folder) const {
    std::vector<SourceFile> files;
    std::error_code error;
    // With the error code, a folder that can't be opened gives an empty loop rather than an
    // exception, and so ends in the fault below.
    for (const auto& entry : std::filesystem::directory_iterator(root_ / folder, error)) {
        if (entry.path().extension() != ".svg") continue;
        std::ostringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        files.push_back({(folder / entry.path().filename()).string(), std::move(text).str()});
    }
    if (files.empty()) throw Fault("no drawings in " + (root_ / folder).string());
    // Directories are listed in no particular order; sorting makes the sequence of files the same
    // on each run.
    std::ranges::sort(files, {}, &SourceFile::name);
    return files;
}

}  // namespace pelloran
