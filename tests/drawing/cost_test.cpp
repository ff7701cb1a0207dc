// Each thing that a piece of artwork's cost counts, just within its bound and just past it.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <functional>

#include "stage/fault.h"
#include "support/markup.h"
#include "support/sketch.h"

namespace pelloran {
namespace {

// One row of the table below. A drawing is built when its row is tried, so the long texts of the
// rows are not all held in memory at once.
struct Dear {
    const char* what;
    // Part of the fault's message; it tells a refusal for this count from a refusal for another.
    const char* reason;
    /// The drawing with `count` of what is counted.
    std::function<std::string(int count)> drawing;
    // The two counts are neighbours where the cost comes out exact, as with 100 and 101. Rows
    // whose lengths are rounded by whole-number division leave a margin instead, such as 7,800 and
    // 8,200 around 8,000.
    int within;
    int past;
};

// The drawing under test is the symbol `top`, so what is to be counted must lie in it. Definitions
// stand outside and count through what refers to them.
std::string top(const std::string& elements) {
    return "<g id='top'>" + elements + "</g>";
}

/// `count` uses of the definition `t`.
std::string uses(const std::string& definition, int count) {
    // 100 uses of a text of 200 letters make 20,000, which is just the bound, so the row would
    // fail if the definition's own letters were added once more.
    return "<defs>" + definition + "</defs>" + top(repeated("<use href='#t'/>", count));
}

/// `count` rects that each refer to the definition `t` through `attribute`.
std::string referring(const std::string& definition, const std::string& attribute, int count) {
    // The rects lie side by side, yet 33 of them with a mask are past the bound of 32 layers:
    // layers add up over the whole picture, not just by depth.
    return "<defs>" + definition + "</defs>" +
           top(repeated("<rect width='9' height='9' " + attribute + "='url(#t)'/>", count));
}

/// `count` groups, one within the other, each with `attributes`.
std::string nested(const std::string& attributes, int count) {
    // The attributes sit on the groups and not on the rect, so 33 groups with opacity make 33
    // layers around a single shape.
    return top(repeated("<g " + attributes + ">", count) + "<rect width='9' height='9'/>" +
               repeated("</g>", count));
}

/// One element whose outline is `count` thousand pixels long, with the drawing's only dashes.
std::string outlined(const std::string& element, const std::string& length, int count) {
    // The format is put together at run time, hence `fmt::runtime`, and its `{}` takes `count`
    // times 1000. The rows turn the outline they want into an attribute: for 7,800, a circle's
    // radius is 780,000 / 628 = 1242 thousand, which gives about 7,804 thousand pixels around. A
    // rect of no height is as long as two widths, so a millimetre of width, about 3.78 pixels,
    // adds some 7.56 to the outline; hence the 10 / 76.
    return top(fmt::format(
        fmt::runtime("<" + element + " stroke='red' stroke-dasharray='1' " + length + "/>"),
        count * 1000));
}

// 200 letters go into the bound of 20,000 a whole number of times, which puts the limit at exactly
// 100 copies.
const std::string words = repeated("W", 200);
const char* letters = "it paints too many letters";
const char* segments = "its outlines have too many segments";
const char* layers = "it takes too many layers to paint";
const char* dashes = "its dashes are too many to paint";

// Bounds: 20,000 elements and as many letters, 100,000 segments, 32 layers, and 4 million dashes:
// here the dash pattern "1" repeats every 2 pixels, so 8,000 thousand pixels of outline.
const Dear dear[]{
    {"letters of a text", letters,
     [](int n) { return uses("<text id='t'>" + words + "</text>", n); }, 100, 101},
    {"letters of a tspan", letters,
     [](int n) { return uses("<text id='t'><tspan>" + words + "</tspan></text>", n); }, 100, 101},
    {"letters of a tspan in a tspan", letters,
     [](int n) {
         // 1 + 1 + 198 letters on three levels make 200 again, so the limit stays at 100 copies.
         return uses(
             "<text id='t'>W<tspan>W<tspan>" + repeated("W", 198) + "</tspan></tspan></text>", n);
     },
     100, 101},
    {"letters in character data", letters,
     [](int n) { return uses("<text id='t'><![CDATA[" + words + "]]></text>", n); }, 100, 101},
    {"letters of a clip path, for each element clipped", letters,
     [](int n) {
         return referring("<clipPath id='t'><text>" + words + "</text></clipPath>", "clip-path", n);
     },
     100, 101},
    {"letters of a clip path that a group hands down, for each element below it", letters,
     [](int n) {
         // Only the group names the clip path, yet the 200 letters count once for each rect below
         // it: 100 rects make 20,000. A charge for the group itself would already be past the
         // bound.
         return "<defs><clipPath id='t'><text>" + words + "</text></clipPath></defs>" +
                top("<g clip-path='url(#t)'>" + repeated("<rect width='9' height='9'/>", n) +
                    "</g>");
     },
     100, 101},
    {"segments of a path", segments,
     [](int n) { return top("<path d='M0 0" + repeated(" l1 1", n - 1) + "'/>"); }, 100'000,
     100'001},
    {"segments of each command of a path", segments,
     [](int n) {
         // A round has nine segments, one for each of h, v, c, s, q, t, a, L and z, and the
         // opening M is one more: 11,111 rounds make 100,000 and 11,112 make 100,009.
         return top("<path d='M0 0" +
                    repeated(" h1 v1 c1 1 1 1 1 1 s1 1 1 1 q1 1 1 1 t1 1 "
                             "a1 1 0 0 1 1 1 L2 2 z",
                             n) +
                    "'/>");
     },
     11'111, 11'112},
    {"segments of a polyline", segments,
     [](int n) { return top("<polyline points='" + repeated("1,1 ", n) + "'/>"); }, 100'000,
     100'001},
    {"segments of a polygon", segments,
     [](int n) { return top("<polygon points='" + repeated("1 1 ", n) + "'/>"); }, 100'000,
     100'001},
    {"segments of each use", segments,
     [](int n) { return uses("<path id='t' d='M0 0" + repeated(" l1 1", 999) + "'/>", n); }, 100,
     101},
    {"layers of opacity", layers, [](int n) { return nested("opacity='.5'", n); }, 32, 33},
    {"layers of opacity in a style", layers, [](int n) { return nested("style='opacity:.5'", n); },
     32, 33},
    {"layers of masks", layers,
     [](int n) { return referring("<mask id='t'><rect width='9' height='9'/></mask>", "mask", n); },
     32, 33},
    {"layers of patterns", layers,
     [](int n) {
         return referring(
             "<pattern id='t' width='9' height='9'><rect width='9' height='9'/>"
             "</pattern>",
             "fill", n);
     },
     32, 33},
    {"layers of patterns on outlines", layers,
     [](int n) {
         return referring(
             "<pattern id='t' width='9' height='9'><rect width='9' height='9'/>"
             "</pattern>",
             "stroke", n);
     },
     32, 33},
    {"layers of each use", layers,
     [](int n) { return uses("<rect id='t' opacity='.5' width='9' height='9'/>", n); }, 32, 33},
    {"elements of each use", "it unfolds to too much to paint",
     [](int n) { return uses("<g id='t'>" + repeated("<rect/>", 99) + "</g>", n); }, 198, 199},
    {"dashes of a rect", dashes,
     [](int n) { return outlined("rect", "width='{}' height='0'", n / 2); }, 7'800, 8'200},
    {"dashes of a rect in millimetres", dashes,
     [](int n) { return outlined("rect", "width='{}mm' height='0'", n * 10 / 76); }, 7'600, 8'400},
    {"dashes of a circle", dashes,
     [](int n) { return outlined("circle", "r='{}'", n * 100 / 628); }, 7'800, 8'200},
    {"dashes of an ellipse", dashes,
     [](int n) { return outlined("ellipse", "rx='1' ry='{}'", n * 100 / 628); }, 7'800, 8'200},
    {"dashes of a line", dashes, [](int n) { return outlined("line", "x2='{}'", n); }, 7'800,
     8'200},
    {"dashes of a path", dashes, [](int n) { return outlined("path", "d='M0 0 h{}'", n); }, 7'800,
     8'200},
    {"dashes of a polyline", dashes,
     [](int n) { return outlined("polyline", "points='0,0 {},0'", n); }, 7'800, 8'200},
    {"dashes of a polygon, closed", dashes,
     [](int n) { return outlined("polygon", "points='0,0 {},0'", n / 2); }, 7'800, 8'200},
    {"dashes of each use", dashes,
     [](int n) {
         // One use has 1,000,000 pixels of outline, or 500,000 dashes, so eight uses reach the 4
         // million exactly and a ninth goes past.
         return uses("<path id='t' stroke='red' stroke-dasharray='1' d='M0 0 h1000000'/>", n);
     },
     8, 9},
    // Each letter at its largest size has an outline of ten times that size.
    {"dashes of the letters of a text", dashes,
     [](int n) {
         // Ten times 10,000 pixels of outline give a letter 50,000 dashes, so the bound lies at 80
         // letters, between the 78 and 82 tried.
         return top("<text font-size='10000' stroke='red' stroke-dasharray='1'>" +
                    repeated("W", n) + "</text>");
     },
     78, 82},
    {"dashes of the letters of a tspan", dashes,
     [](int n) {
         return top("<text font-size='10000' stroke='red' stroke-dasharray='1'><tspan>" +
                    repeated("W", n) + "</tspan></text>");
     },
     78, 82},
};

TEST(Cost, EachThingCountedIsWithinItsBoundUpToItAndPastItBeyond) {
    for (const Dear& each : dear) {
        EXPECT_NO_THROW(sketch(each.drawing(each.within)))
            << each.what << ": " << each.within << " of them are within the bound";
        // The lambda puts the work off until the matcher calls it and can catch the fault. Both
        // checks are EXPECTs, so a row that fails does not keep the later rows from being tried.
        EXPECT_THAT([&] { sketch(each.drawing(each.past)); },
                    testing::ThrowsMessage<Fault>(testing::HasSubstr(each.reason)))
            << each.what << ": " << each.past << " of them are past the bound";
    }
}

}  // namespace
}  // namespace pelloran
