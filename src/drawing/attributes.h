#pragma once

#include "drawing/sources.h"
#include "stage/symbol.h"

namespace pelloran {

/// Reads the attributes of one element that give a drawing its structure. A malformed one is a
/// fault that names the element.
class Attributes {
public:
    Attributes(const Sources& sources, pugi::xml_node node) : sources_(sources), node_(node) {}

    bool has(const char* name) const { return node_.attribute(name); }
    double number(const char* name, double otherwise) const;
    std::optional<Rect> rect(const char* name) const;
    /// `transform`, then `data-camera`, then the `x` and `y` of a `<use>`.
    Affine transform() const;
    /// `data-labels`, with an empty entry for each "-".
    std::vector<std::string> labels() const;
    /// `data-frames`, or else the number of labels, or else 1.
    int frameCount() const;
    /// The frames of `holder` that `data-on` names; all of them without it.
    std::vector<bool> frames(const Symbol& holder) const;
    std::vector<Key> keys() const;

private:
    std::vector<double> numbers(std::string_view text) const;
    std::vector<double> numbers(const char* name, std::size_t count) const;
    Affine step(std::string_view name, const std::vector<double>& values) const;
    int frame(const Symbol& holder, const std::string& word) const;

    const Sources& sources_;
    pugi::xml_node node_;
};

}  // namespace pelloran
