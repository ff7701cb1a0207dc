#pragma once

#include <map>
#include <memory>

#include "drawing/cost.h"
#include "drawing/sources.h"
#include "drawing/svg_artwork.h"
#include "stage/symbol.h"

namespace pelloran {

/// Turns elements into symbols: a named element becomes a clip, and each run of plain elements
/// one piece of artwork. docs/drawing.md gives the conventions.
class SymbolReader {
public:
    SymbolReader(std::shared_ptr<const Sources> sources, PaintingFailed failed,
                 std::shared_ptr<const DocumentPainter> painter)
        : sources_(std::move(sources)), failed_(std::move(failed)), painter_(std::move(painter)) {}

    const Sources& sources() const { return *sources_; }
    std::shared_ptr<const Symbol> read(pugi::xml_node element) { return read(element, {}); }

private:
    using Nodes = std::vector<pugi::xml_node>;

    /// What the unnamed groups around an element hand down to it.
    struct Context {
        Affine transform;
        std::vector<bool> frames;
        Nodes styles;  ///< the groups whose paint it inherits, outermost first
    };

    std::shared_ptr<const Symbol> read(pugi::xml_node element, const Nodes& styles);
    void readChildren(pugi::xml_node group, const Context& context, Symbol& holder);
    void readChild(pugi::xml_node node, Context context, Symbol& holder);
    void placeClip(pugi::xml_node node, const Context& context, Symbol& holder);
    void placeArtwork(const Nodes& run, const Context& context, Symbol& holder);
    void readTextField(pugi::xml_node text, const Nodes& styles, Symbol& field);
    std::shared_ptr<const Artwork> artworkOf(const Nodes& run, const Nodes& styles, bool unplaced);
    bool isStructured(pugi::xml_node node, int depth = 0);
    void checkCost(const Nodes& run, const Nodes& styles, std::size_t moreLetters = 0);
    Cost unfolded(pugi::xml_node node, int depth = 0);
    Cost referred(pugi::xml_node node, int depth);

    std::shared_ptr<const Sources> sources_;
    PaintingFailed failed_;  // given to all its artwork, and so is the painter
    std::shared_ptr<const DocumentPainter> painter_;
    int elementsRead_ = 0;  // each time that they are used
    std::map<pugi::xml_node, bool> structured_;
    std::map<pugi::xml_node, Cost> unfolded_;
    // Both by element and inherited styles, so that views share the cabin and its textures.
    std::map<std::pair<pugi::xml_node, Nodes>, std::shared_ptr<const Symbol>> symbols_;
    std::map<std::pair<Nodes, Nodes>, std::shared_ptr<const Artwork>> artwork_;
};

}  // namespace pelloran
