#pragma once

#include <atomic>
#include <deque>
#include <memory>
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
    /// In characters, in one `<text>` or `<tspan>`: laying out words is slow.
    static constexpr std::size_t longestText = 200;

    explicit Sources(std::vector<SourceFile> files);

    /// The element with this id; an empty node if there is none.
    pugi::xml_node find(const std::string& id) const;
    /// The element that a `<use>` refers to.
    pugi::xml_node target(pugi::xml_node use) const;

    /// The file, the line and the element.
    std::string describe(pugi::xml_node node) const;
    [[noreturn]] void fail(pugi::xml_node node, const std::string& reason) const;

    /// Just those definitions that `users` need, as SVG text. Each piece of artwork has a copy of
    /// them, so a drawing may hand out only so much in all.
    std::string definitionsFor(std::span<const pugi::xml_node> users) const;
    double shortestDash() const { return shortestDash_; }
    double largestFontSize() const { return largestFontSize_; }
    /// The rules of all its `<style>` elements, which all its artwork shares.
    const std::shared_ptr<const std::string>& styles() const { return styles_; }

private:
    struct File {
        SourceFile source;
        pugi::xml_document document;
        std::vector<std::size_t> lineStarts;  ///< offsets, so that each line is found at once
    };

    void parse(File& file, std::string& styles);
    void index(pugi::xml_node node, int depth, std::string& styles);
    void checkAttributes(pugi::xml_node node);
    void uncomment(pugi::xml_node style);
    void noteDashes(std::string_view declarations, bool rules);
    void checkCost(pugi::xml_node node);
    void checkReferences(pugi::xml_node node) const;

    std::deque<File> files_;
    std::unordered_map<std::string, pugi::xml_node> byId_;
    std::shared_ptr<const std::string> styles_;
    std::size_t elements_ = 0;
    std::size_t textLength_ = 0;
    double shortestDash_ = 0;      ///< the shortest length of a dash pattern; 0 if none has dashes
    double largestFontSize_ = 16;  ///< the painter's own size, unless one is larger
    mutable std::atomic<std::size_t> definitionBytes_ = 0;
};

/// What the element's own attributes refer to, each as written: "#id", if all is well.
std::vector<std::string> references(pugi::xml_node node);

/// The words or rules that the element itself holds, in plain or in character data.
std::string ownWords(pugi::xml_node node);

/// An element and what it holds, as SVG text.
std::string markup(pugi::xml_node node);

}  // namespace pelloran
