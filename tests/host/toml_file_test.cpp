#include "host/toml_file.h"

#include <gtest/gtest.h>

namespace pelloran {
namespace {

TEST(TomlFile, NestingCountsTablesKeysArraysAndInlineTablesAndNothingQuotedOrCommented) {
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

}  // namespace
}  // namespace pelloran
