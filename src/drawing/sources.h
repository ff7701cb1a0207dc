#pragma once

#include <deque>
#include <pugixml.hpp>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "drawing/source_file.h"

namespace pelloran {

/// The parsed and checked files of one drawing, whose ids all lie in one namespace.
class Sources {
public:
    explicit Sources(std::vector<SourceFile> files);

    /// The element with this id; an empty node if there is none.
    pugi::xml_node find(const std::string& id) const;
    /// The element that a `<use>` refers to.
    pugi::xml_node target(pugi::xml_node use) const;

    /// The file, the line and the element.
    std::string describe(pugi::xml_node node) const;
    [[noreturn]] void fail(pugi::xml_node node, const std::string& reason) const;

    /// The styles, and just those definitions that `users` need, as SVG text.
    std::string definitionsFor(std::span<const pugi::xml_node> users) const;

private:
    struct File {
        SourceFile source;
        pugi::xml_document document;
        std::vector<std::size_t> lineStarts;  ///< offsets, so that each line is found at once
    };

    void parse(File& file);
    void index(pugi::xml_node node, int depth);
    void checkReferences(pugi::xml_node node) const;

    std::deque<File> files_;
    std::unordered_map<std::string, pugi::xml_node> byId_;
    std::string styles_;
};

/// An element and what it holds, as SVG text.
std::string markup(pugi::xml_node node);

}  // namespace pelloran
