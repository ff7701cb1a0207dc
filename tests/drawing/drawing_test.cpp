/*
 * Takes small SVG drawings through reading, measuring and painting, and checks what comes out at
 * each stage. Mistakes must surface as a Fault while the sketch is made. Two tests look at the
 * markup that a Piece hands on, to see what was dropped or rewritten on the way. Others ask clips
 * for their bounds, or paint into plain pixel buffers and look at the memory used or at where the
 * ink fell.
 */
#include <gmock/gmock.h>
#include <malloc.h>

#include <cmath>

#include "drawing/piece.h"
#include "drawing/pixels.h"
#include "drawing/svg_artwork.h"
#include "stage/fault.h"
#include "support/sketch.h"

namespace pelloran {
namespace {

TEST(Drawing, AMistakeIsReportedWithItsFileLineAndElement) {
    // The second of each pair is a regular expression that may match anywhere in the message. A
    // `:2:` comes from the line break within the elements, so whatever `sketch` puts before them
    // must not add a line.
    const std::pair<const char*, const char*> mistakes[]{
        {"<g id='top'>\n<rect></g>", "sketch.svg:2: .*mismatch"},
        {"<g id='other'/>", "sketch.svg .*no symbol top"},
        {"<g id='top'>\n<use data-name='lid' href='#gone'/></g>",
         "sketch.svg:2: <use lid>: .*#gone"},
        {"<g id='top'><rect fill='url(#gone)'/></g>", "<rect>: .*#gone"},
        {"<g id='top'><use href='file:///etc/passwd'/></g>", "<use>: .*not in the drawing"},
        {"<g id='top'><image/></g>", "<image>: drawings do not use"},
        {"<style>@import 'x.css';</style><g id='top'/>", "<style>: .*may not refer"},
        // Escapes could spell a reference that no check would see.
        {R"(<style>rect { fill: u\72l(data:x) }</style><g id='top'/>)", "<style>: .*may not refer"},
        {R"(<style><![CDATA[rect { fill: \75rl(data:x) }]]></style><g id='top'/>)",
         "<style>: .*may not refer"},
        {"<style>rect { fill: u&#92;72l(data:x) }</style><g id='top'/>",
         "<style>: .*may not refer"},
        {"<g id='top'/>\n<g id='top'/>", "sketch.svg:2: .*taken by sketch.svg:1"},
        {"<g id='top' data-frames='2'><g data-on='3'/></g>", "no frame \"3\""},
        {"<g id='top'><g data-name='a'/><g data-name='a'/></g>", "<g top>: a is on frame 1 twice"},
        {"<g id='top'><g data-name='a' transform='twist(3)'/></g>", "<g a>: malformed transform"},
        {"<g id='top'><g opacity='.5'><g data-name='a'/></g></g>", "opacity cannot span"},
        {"<g id='top'><use href='#top'/></g>", "uses itself"},
    };
    for (const auto& [elements, message] : mistakes) {
        // The capture makes a reference of its own to the string, as some compilers refuse to
        // capture a structured binding by name.
        EXPECT_THAT([&elements = elements] { sketch(elements); },
                    testing::ThrowsMessage<Fault>(testing::ContainsRegex(message)))
            << elements;
    }
}

TEST(Drawing, WhatWouldReachOutsideTheDrawingIsLeftOutRatherThanPainted) {
    // Entities of its own, a style sheet to fetch, and other namespaces, an editor's among them.
    const Sources sources(
        std::vector<SourceFile>{{"sketch.svg", R"svg(<?xml-stylesheet href="data:x"?>
        <!DOCTYPE svg [<!ENTITY secret SYSTEM "file:///etc/passwd">]>
        <svg xmlns:q="http://www.w3.org/1999/xlink" xmlns:editor="http://example.com/editor">
          <g id="top" editor:label="lid" xml:base="http://example.com/">
            <use q:href="data:x" href="#r"/><text>&secret;</text>
          </g>
          <rect id="r" width="9" height="9"/>
        </svg>)svg"}});
    const std::string content = Piece{{sources.find("top")}, {}}.content(sources);
    // `>&secret;` finds the reference still live right behind the tag of its text; with its
    // ampersand escaped, as in `>&amp;secret;`, it would not match.
    for (const char* left : {"data:", "passwd", "editor", "example.com", ">&secret;"})
        EXPECT_THAT(content, testing::Not(testing::HasSubstr(left)));
    // Both references were on one element: the prefixed one to `data:x` must go and the plain one
    // must stay.
    EXPECT_THAT(content, testing::HasSubstr(R"(<use href="#r"/>)"));
}

/// The painter is given the styles as they were checked, whatever it would make of comments.
TEST(Drawing, StylesArePaintedWithoutTheirCommentsAndWithTheirStrings) {
    const Sources sources(std::vector<SourceFile>{{"sketch.svg", R"svg(<svg>
        <style>text { font-family: '/*'; fill: red } /* { */ <![CDATA[rect { fill: blue }]]></style>
        <g id="top"><rect width="9" height="/**/9" style="fill:red/*;opacity:.5*/"/></g>
        </svg>)svg"}});
    // A comment leaves one space behind, so that what it parted stays apart: with the spaces on
    // either side of it, that makes the three before `rect`.
    EXPECT_EQ(*sources.styles(),
              "<style>text { font-family: '/*'; fill: red }   rect { fill: blue }</style>");
    const std::string content = Piece{{sources.find("top")}, {}}.content(sources);
    EXPECT_THAT(content, testing::HasSubstr(R"(<rect width="9" height=" 9" style="fill:red "/>)"));
}

TEST(Drawing, UnnamedGroupsHandTheirClipsToTheSymbolAroundThem) {
    Sketch drawn(R"svg(
        <g id="cabin"><g transform="translate(100 50)"><rect data-name="box" x="-10" y="-5" width="20" height="10"/></g></g>
        <symbol id="top" data-labels="far near">
          <use data-on="far" href="#cabin"/><use data-on="near" href="#cabin" data-camera="100 50 4"/>
        </symbol>)svg");
    // The group's translation puts the box at 100 - 10 and 50 - 5. Under the camera, four times as
    // large, the point (100, 50) lands on (573.5, 329.5), so the box starts at 573.5 - 40 and
    // 329.5 - 20.
    EXPECT_EQ(drawn.top["box"].boundsOnStage(), (Rect{90, 45, 20, 10}));
    drawn.top.show("near");
    EXPECT_EQ(drawn.top["box"].boundsOnStage(), (Rect{533.5, 309.5, 80, 40}));
}

TEST(Drawing, ATextFieldIsAsWideAsWhatItShows) {
    Sketch drawn("<g id='top' font-size='40'><text data-name='score'>1</text></g>");
    Clip& score = drawn.top["score"];
    const double narrow = score.bounds().width;
    // Rules out a width of nothing, which would make the comparison below pass for almost any
    // text.
    EXPECT_GT(narrow, 5);
    // The new text holds characters that mean something in markup, so it has to be escaped before
    // it is measured.
    score.setText("<1000 & more>");
    EXPECT_GT(score.bounds().width, 5 * narrow);
}

TEST(Drawing, WordsPaintedAtEverNewSizesLeaveNoFontsBehind) {
    // `uordblks` is the number of bytes in use in glibc's heap; it stays 0 where another allocator
    // serves the program.
    if (mallinfo2().uordblks == 0) GTEST_SKIP() << "the sanitizers' allocator keeps its own books";
    const auto words =
        svgArtwork({[] { return "<text font-family='Quicksand' font-size='10'>Score 1234</text>"; },
                    "words.svg"});
    std::vector<std::uint32_t> buffer(64 * 64);
    const auto paintSizes = [&](int from, int to) {
        for (int size = from; size < to; ++size) {
            // Sizes 0 to 299 give scales from 1 to 2.495, and 300 to 399 go on from 2.5, so no
            // scale comes twice.
            const double scale = 1 + size / 200.0;
            words->paint(Affine::scaling(scale, scale), {buffer.data(), 64, 64});
        }
        return mallinfo2().uordblks;
    };
    // The first few hundred sizes fill caches of cairo's own, which have a limit.
    const std::size_t warm = paintSizes(0, 300);
    // The hundred further sizes may add less than 300,000 bytes together, which is under 3,000 for
    // each.
    EXPECT_LT(paintSizes(300, 400), warm + 300'000);
}

TEST(Drawing, AnchoredWordsStayInPlaceWhenTheStageIsStretchedUnevenly) {
    // Anchored by attribute under a squeezing transform of its own, by a group's class, and by
    // tspans that each start a chunk of their own.
    const auto drawn = sketch(R"svg(
        <style>.ends { text-anchor:end }</style>
        <g id="top" font-family="Quicksand" font-size="40">
          <text x="200" y="40">Pelloran</text>
          <text x="200" y="90" text-anchor="middle" transform="translate(10 0) scale(.9 1)">Pelloran</text>
          <g class="ends"><text x="200" y="140">Find <tspan font-weight="bold">your way</tspan></text></g>
          <text y="190" text-anchor="end"><tspan x="100">Out</tspan><tspan x="300" text-anchor="middle">now</tspan></text>
        </g>)svg");
    // Its painting is cut to these bounds.
    const Artwork& words = *drawn->placements.front().artwork;
    const Rect bounds = words.bounds();
    // The order matters: an Edge is the index into `edges` further down.
    enum Edge { left, centre, right };
    struct Ink {
        int line;
        Edge edge;
        double from, to;  // the columns looked at
        double at;
    };
    const Ink expected[]{
        {0, left, 0, 400, 203},  {1, centre, 0, 400, 190},   {2, right, 0, 400, 197},
        {3, right, 0, 200, 100}, {3, centre, 200, 400, 300},
    };
    const std::pair<double, double> scales[]{{1, 1}, {2.2, 1}, {1, 2.2}, {3.3, 2.4}};
    for (const auto& [sx, sy] : scales) {
        const int width = static_cast<int>(std::ceil(400 * sx));
        const int height = static_cast<int>(std::ceil(200 * sy));
        const auto columns = static_cast<std::size_t>(width);
        std::vector<std::uint32_t> picture(columns * static_cast<std::size_t>(height));
        words.paint(Affine::scaling(sx, sy), {picture.data(), width, height});
        for (const Ink& ink : expected) {
            // Without any ink these starting values stay, and none of the expected edges is within
            // 2 of what they give.
            double first = width;
            double last = -1;
            for (int y = static_cast<int>(ink.line * 50 * sy); y < (ink.line * 50 + 48) * sy; ++y) {
                for (int x = static_cast<int>(ink.from * sx); x < ink.to * sx; ++x) {
                    const std::size_t at = static_cast<std::size_t>(y) * columns;
                    // The top byte is the alpha; pixels less than about half covered are the soft
                    // rims of letters and do not count as ink.
                    if (picture[at + static_cast<std::size_t>(x)] >> 24 < 0x80) continue;
                    first = std::min(first, x / sx);
                    // The right edge of the pixel, hence x + 1; dividing by the scale leads back
                    // to the drawing's own units.
                    last = std::max(last, (x + 1) / sx);
                }
            }
            const std::string where = "line " + std::to_string(ink.line) + " at " +
                                      std::to_string(sx) + " x " + std::to_string(sy);
            const double edges[]{first, (first + last) / 2, last};
            EXPECT_NEAR(edges[ink.edge], ink.at, 2) << where;
            EXPECT_GE(first, bounds.x - 1) << where;
            EXPECT_LE(last, bounds.right() + 1) << where;
        }
    }
}

}  // namespace
}  // namespace pelloran
