#include "host/file_store.h"

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "stage/names.h"
#include "support/scratch.h"

namespace pelloran {
namespace {

using testing::SizeIs;

class FileStoreTest : public testing::Test {
protected:
    FileStore open() { return {scratch.path(), console}; }

    Scratch scratch;
    QuietDevice console;
};

TEST_F(FileStoreTest, BadValuesCountAsAbsentAndHugeOnesAreCutDownEachWithALine) {
    scratch.write("Pelloran.toml", "a = 3\nb = -1\nc = 'x'\nd = 1.5\ne = 9000000000000\n");
    const FileStore store = open();
    EXPECT_EQ(store.get("a"), 3);
    for (const char* key : {"b", "c", "d", "missing"}) EXPECT_FALSE(store.get(key)) << key;
    EXPECT_EQ(store.get("e"), 2147483647);
    EXPECT_THAT(console.lines, SizeIs(4));
}

TEST_F(FileStoreTest, AFileThatCannotBeParsedIsSetAsideAndNeverOverwritten) {
    for (const char* rubbish : {"first = = 1", "second = = 2"}) {
        scratch.write("Pelloran.toml", rubbish);
        FileStore store = open();
        store.set("a", 1);
        store.flush();
    }
    EXPECT_EQ(readFile(scratch.path() / "Pelloran.toml.unreadable1"), "first = = 1");
    EXPECT_EQ(readFile(scratch.path() / "Pelloran.toml.unreadable2"), "second = = 2");
    EXPECT_EQ(open().get("a"), 1);
    EXPECT_THAT(console.lines, SizeIs(2));
}

TEST_F(FileStoreTest, AFullDiskLeavesTheOldFileAndALaterSaveCatchesUp) {
    scratch.write("Pelloran.toml", "a = 1\n");
    FileStore store = open();
    store.set("a", 2);

    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit full{10, roomy.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    store.flush();
    setrlimit(RLIMIT_FSIZE, &roomy);

    EXPECT_THAT(console.lines, SizeIs(1));
    EXPECT_EQ(open().get("a"), 1);
    store.flush();
    EXPECT_EQ(open().get("a"), 2);
}

TEST_F(FileStoreTest, ADirectoryThatCannotBeWrittenCostsOneLine) {
    FileStore store(scratch.write("a file", "") / "below it", console);
    store.set("a", 1);
    store.flush();
    EXPECT_EQ(store.get("a"), 1);
    EXPECT_THAT(console.lines, SizeIs(1));
}

TEST_F(FileStoreTest, AKillAtAnyMomentOfASaveLeavesTheOldProgressOrTheNew) {
    constexpr int keys = 37;
    const auto save = [&](FileStore& store, int value) {
        for (int key = 0; key < keys; ++key) store.set(numbered("key", key), value);
        store.flush();
    };
    FileStore store = open();
    save(store, 0);
    std::set<int> found;
    for (int round = 0; round < 80; ++round) {
        const pid_t saver = fork();
        if (saver == 0) {
            for (int value = round * 100'000;; ++value) save(store, value);  // until it is killed
        }
        std::this_thread::sleep_for(round * 250us);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        const FileStore survivor = open();
        ASSERT_TRUE(survivor.get("key0"));
        for (int key = 1; key < keys; ++key)
            ASSERT_EQ(survivor.get(numbered("key", key)), survivor.get("key0"));
        found.insert(*survivor.get("key0"));
    }
    EXPECT_GT(found.size(), 1U) << "no save was ever under way";
    EXPECT_THAT(console.lines, SizeIs(0));
}

}  // namespace
}  // namespace pelloran
