/*
 * Tests the depth that nestingOf finds in a TOML text, and what it costs to turn down a file that
 * is far too large. The cost is measured on the test's own process through Linux's /proc, before
 * and after a reading. The same oversized file goes to the plain reader, the settings and the
 * store, so that none of them can read it whole before refusing it.
 */
#include "host/toml_file.h"

#include <gmock/gmock.h>

#include <fstream>
#include <functional>

#include "host/file_store.h"
#include "host/settings_file.h"
#include "support/scratch.h"

namespace pelloran {
namespace {

using testing::HasSubstr;

TEST(TomlFile, NestingCountsTablesKeysArraysAndInlineTablesAndNothingQuotedOrCommented) {
    // The depth is that of the deepest point. [a.b] with c = 1 makes 2 + 1 = 3, and [[a.b]] makes
    // 4, as its array counts as well. In the nested inline tables a, b, c and d make 4, and so do
    // a, e, its array and f. Dots in numbers and dates add nothing.
    const std::pair<const char*, std::size_t> texts[]{
        {"a = 1\nb = 'x'", 1},
        {"[a.b]\nc = 1\n[d]\ne = 2", 3},
        {"[[a.b]]\nc = 1", 4},
        {"a.b.c = 1", 3},
        {"a = [[1, [2]], 3]", 4},
        {"a = [\n  [1],  # ]]]\n  [2],\n]", 3},
        {"a = {b.c = {d = 1}, e = [{f = 1}]}", 4},
        {"a = 1.5e3\nb = 1979-05-27T07:32:00.999Z", 1},
        {"'a.b.c' = 1\n\"d.e\".f = 2", 2},
        {"# [a.b.c.d]\na = 1 # [[[", 1},
        {"a = \"[[.\\\"[[\"\nb = '\\'\nc = 1", 1},
        {"a = \"\"\"\n[b.c.d]\n\"\"\"\"\"\ne = '''\n[f.g.h]'''", 1},
        {"a = '''it's'''\n[b.c]", 2},
    };
    for (const auto& [text, depth] : texts) EXPECT_EQ(nestingOf(text), depth) << text;
}

/// A figure of this process from a file of /proc, such as "rchar:" of "io".
std::size_t figure(const char* file, std::string_view key) {
    std::ifstream in(std::string("/proc/self/") + file);
    for (std::string line; std::getline(in, line);) {
        // stoull skips the blanks after the key and stops at a unit such as kB.
        if (line.starts_with(key)) return std::stoull(line.substr(key.size()));
    }
    ADD_FAILURE() << "no " << key << " in /proc/self/" << file;
    return 0;
}

/// What a reading costs: the bytes that it reads, and how far it takes the peak of the memory in
/// use past what was in use before, in KiB.
struct ReadingCost {
    std::size_t bytes;
    std::size_t peakKiB;
};

ReadingCost costOf(const std::function<void()>& reading) {
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
    const std::size_t resident = figure("status", "VmRSS:");
    const std::size_t read = figure("io", "rchar:");
    reading();
    // A braced list is evaluated from left to right, so the bytes are taken before the status file
    // is read and its reading is not counted among them.
    return {figure("io", "rchar:") - read, figure("status", "VmHWM:") - resident};
}

TEST(TomlFile, OneFarOver1MiBIsRefusedByEachReaderHavingReadLittleMoreThan1MiB) {
    const Scratch scratch;
    // The name matters to the store, which is given just the directory and must find the file
    // itself.
    const std::filesystem::path file = scratch.path() / "Pelloran.toml";
    QuietDevice console;
    const auto toldOfIt = [&console] {
        EXPECT_THAT(console.lines, testing::ElementsAre(HasSubstr("larger than 1 MiB")));
        // The console is shared by the readers, so the line is removed before the next one adds
        // its own.
        console.lines.clear();
    };
    const std::pair<const char*, std::function<void()>> readers[]{
        {"the reader of files", [&] { EXPECT_THROW(readTomlFile(file), RefusedFile); }},
        {"the settings",
         [&] {
             readSettings(file, console);
             toldOfIt();
         }},
        {"the store",
         [&] {
             const FileStore store(scratch.path(), console);
             toldOfIt();
         }},
    };
    for (const auto& [reader, reading] : readers) {
        SCOPED_TRACE(reader);
        // The stream closes at the end of this statement, so the text is on file before the size
        // is stretched to 64 MiB.
        std::ofstream(file) << "a = 1\n";
        std::filesystem::resize_file(file, std::size_t{64} << 20);
        const ReadingCost cost = costOf(reading);
        // 5 << 19 is 2.5 MiB, and 8 << 10 below is 8192 KiB or 8 MiB: room for some overhead, but
        // far from 64 MiB.
        EXPECT_LE(cost.bytes, std::size_t{5} << 19)
            << reader << " read " << cost.bytes << " bytes of a file of 64 MiB";
        EXPECT_LE(cost.peakKiB, std::size_t{8} << 10)
            << reader << " took the memory in use " << cost.peakKiB << " KiB higher";
    }
}

}  // namespace
}  // namespace pelloran
