/*
 * Turns the attribute text of one element into numbers, transforms, frame masks and keys. Lists of
 * numbers pass through one splitting loop, and the reader that takes a count checks it, so its
 * callers index the result freely. Bad text ends in sources_.fail, and the code after such a call
 * relies on it not returning. Frames count from 1 in the text, while the mask that frames() builds
 * is indexed from 0.
 */
#include "drawing/attributes.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <sstream>

#include "drawing/quantity.h"
#include "stage/names.h"

namespace pelloran {
namespace {

// Bounds both data-frames and the frame numbers of keys.
constexpr int mostFrames = 1000;
constexpr std::string_view separators = " ,;\t\n";

std::vector<std::string> words(const char* text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

// With nothing but separators left the search gives npos, which substr would throw on; the size
// gives an empty view instead, and that ends the callers' loops.
std::string_view skipSeparators(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(separators), text.size()));
}

}  // namespace

double Attributes::number(const char* name, double otherwise) const {
    return has(name) ? numbers(name, 1)[0] : otherwise;
}

std::optional<Rect> Attributes::rect(const char* name) const {
    if (!has(name)) return std::nullopt;
    const auto values = numbers(name, 4);
    return Rect{values[0], values[1], values[2], values[3]};
}

Affine Attributes::transform() const {
    Affine all;
    std::string_view rest = node_.attribute("transform").value();
    // Steps multiply from left to right, so the last one written acts on a point first.
    while (!(rest = skipSeparators(rest)).empty()) {
        const std::size_t open = rest.find('(');
        const std::size_t close = rest.find(')');
        // A missing "(" is caught too, since npos is greater than any position of ")".
        if (close == std::string_view::npos || open > close)
            sources_.fail(node_, "malformed transform");
        all = all * step(rest.substr(0, open), numbers(rest.substr(open + 1, close - open - 1)));
        rest.remove_prefix(close + 1);
    }
    // The camera's x and y land on the centre of the play area, and the third number is the zoom.
    // With "100 50 2", the point (110, 50) comes 20 to the right of the centre.
    if (has("data-camera")) {
        const auto camera = numbers("data-camera", 3);
        all = all * Affine::translation(playArea.centre()) * Affine::scaling(camera[2], camera[2]) *
              Affine::translation({-camera[0], -camera[1]});
    }
    if (node_.name() == std::string_view("use")) {
        all = all * Affine::translation({number("x", 0), number("y", 0)});
    }
    return all;
}

// Splitting at white space can't yield an empty word, so "-" holds the place of a frame without a
// label: "open - shut" gives three entries.
std::vector<std::string> Attributes::labels() const {
    std::vector<std::string> all = words(node_.attribute("data-labels").value());
    std::ranges::replace(all, std::string("-"), std::string());
    return all;
}

int Attributes::frameCount() const {
    const double least = std::max(1.0, static_cast<double>(labels().size()));
    const double count = number("data-frames", least);
    // Three labels with data-frames of 2 fail, as each label needs a frame.
    if (count < least || count > mostFrames) sources_.fail(node_, "impossible number of frames");
    return static_cast<int>(count);
}

// An empty data-on leaves every frame off, unlike a missing one. In a holder of five frames "2-4"
// sets indices 1 to 3.
std::vector<bool> Attributes::frames(const Symbol& holder) const {
    std::vector<bool> on(static_cast<std::size_t>(holder.frameCount), !has("data-on"));
    for (const std::string& word : words(node_.attribute("data-on").value())) {
        const std::size_t dash = word.find('-');
        const int first = frame(holder, word.substr(0, dash));
        const int last = dash == std::string::npos ? first : frame(holder, word.substr(dash + 1));
        if (last < first) sources_.fail(node_, "the range " + word + " runs backwards");
        std::fill(on.begin() + first - 1, on.begin() + last, true);
    }
    return on;
}

// Comparing with the last stored frame plus one keeps frames strictly rising even after fractions
// are cut off. The length test comes first, so a short last group fails before its missing values
// are read.
std::vector<Key> Attributes::keys() const {
    const auto values = numbers(node_.attribute("data-keys").value());
    std::vector<Key> all;
    for (std::size_t at = 0; at < values.size(); at += 4) {
        const double earliest = all.empty() ? 1 : all.back().frame + 1;
        if (at + 4 > values.size() || values[at] < earliest || values[at] > mostFrames) {
            sources_.fail(node_, "data-keys takes frame, x, y and rotation, in rising frames");
        }
        all.push_back(
            {static_cast<int>(values[at]), {values[at + 1], values[at + 2]}, values[at + 3]});
    }
    return all;
}

std::vector<double> Attributes::numbers(std::string_view text) const {
    std::vector<double> all;
    while (!(text = skipSeparators(text)).empty()) {
        const auto number = takeNumber(text);
        if (!number) sources_.fail(node_, "not a number: " + std::string(text));
        all.push_back(*number);
    }
    return all;
}

std::vector<double> Attributes::numbers(const char* name, std::size_t count) const {
    auto all = numbers(node_.attribute(name).value());
    if (all.size() != count) {
        sources_.fail(node_, std::string(name) + " takes " + std::to_string(count) + " number(s)");
    }
    return all;
}

// The slant is worked out only when a skew asks for it, because values may be empty. A single
// scale value serves both axes, being front and back at once.
Affine Attributes::step(std::string_view name, const std::vector<double>& values) const {
    const std::size_t count = values.size();
    const auto slant = [&] { return std::tan(values[0] * std::numbers::pi / 180); };
    if (name == "translate" && count == 1) return Affine::translation({values[0], 0});
    if (name == "translate" && count == 2) return Affine::translation({values[0], values[1]});
    if (name == "scale" && (count == 1 || count == 2))
        return Affine::scaling(values[0], values.back());
    if (name == "rotate" && count == 1) return Affine::rotation(values[0]);
    if (name == "rotate" && count == 3) {
        const Point pivot{values[1], values[2]};
        return Affine::translation(pivot) * Affine::rotation(values[0]) *
               Affine::translation(pivot * -1);
    }
    if (name == "skewX" && count == 1) return {1, 0, slant(), 1, 0, 0};
    if (name == "skewY" && count == 1) return {1, slant(), 0, 1, 0, 0};
    if (name == "matrix" && count == 6)
        return {values[0], values[1], values[2], values[3], values[4], values[5]};
    sources_.fail(node_, "malformed transform " + std::string(name));
}

// A label wins over a number, and a word that is neither becomes 0, which the range check refuses.
// frames() needs the result within 1 to frameCount for its iterators.
int Attributes::frame(const Symbol& holder, const std::string& word) const {
    const int found = holder.frameOf(word).value_or(numberAfter("", word).value_or(0));
    if (found < 1 || found > holder.frameCount)
        sources_.fail(node_, "there is no frame \"" + word + '"');
    return found;
}

}  // namespace pelloran
