/*
 * Writes a piece out as SVG text that stands by itself. Its nodes belong to the parsed sources, so
 * they are copied into a scratch document, inside one group for each set of inherited styles, and
 * changed only there.
 */
#include "drawing/piece.h"

#include <algorithm>

namespace pelloran {
namespace {

bool isStyle(pugi::xml_attribute attribute) {
    const std::string_view name = attribute.name();
    return name == "class" || name == "style" || name == "color" || name.starts_with("fill") ||
           name.starts_with("stroke") || name.starts_with("font") || name == "text-anchor" ||
           name == "letter-spacing" || name == "paint-order";
}

// The x and y of a "use" shift it as a transform would; on other elements they are the shape's own
// geometry, and stay.
void unplace(pugi::xml_node element) {
    element.remove_attribute("transform");
    element.remove_attribute("opacity");
    if (element.name() == std::string_view("use")) {
        element.remove_attribute("x");
        element.remove_attribute("y");
    }
}

}  // namespace

bool hasStyle(pugi::xml_node node) {
    return std::any_of(node.attributes_begin(), node.attributes_end(), isStyle);
}

std::string Piece::content(const Sources& sources) const {
    pugi::xml_document document;
    pugi::xml_node holder = document.append_child("g");
    for (const pugi::xml_node group : styles) {
        holder = holder.append_child("g");
        for (const pugi::xml_attribute attribute : group.attributes()) {
            if (isStyle(attribute)) holder.append_copy(attribute);
        }
    }
    for (const pugi::xml_node element : elements) holder.append_copy(element);
    if (unplaced) unplace(holder.first_child());
    if (!text.empty()) {
        // Setting the text replaces only the first text node, so nested spans must go first.
        holder.first_child().remove_children();
        holder.first_child().text().set(text.c_str());
    }
    // Definitions are looked up from the trimmed copy, so what was left out brings none in.
    const pugi::xml_node all = document.first_child();
    return sources.definitionsFor({&all, 1}) + markup(all);
}

}  // namespace pelloran
