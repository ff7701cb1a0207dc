/*
 * Runs a store of whole numbers under keys against real files in a scratch directory, with damaged
 * input, refused writes, links and processes killed during a save. A test typically sets values
 * through one store and opens a second on the same directory, since the first answers from memory
 * while the second has to read the disk. Stores report to the fixture's one console, so a count of
 * its lines covers those opened so far in that process. Forked children save in endless loops or
 * leave by _exit, and so never return into the test runner.
 */
#include "host/file_store.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <random>
#include <thread>

#include "stage/names.h"
#include "support/refused_toml.h"
#include "support/scratch.h"

namespace pelloran {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
namespace fs = std::filesystem;

constexpr int keys = 37;

class FileStoreTest : public testing::Test {
protected:
    FileStore open() { return {scratch.path(), console}; }
    // Gives the 37 keys one value and flushes once, so two different values in one file betray a
    // save that was cut short or mixed with another.
    static void save(FileStore& store, int value) {
        for (int key = 0; key < keys; ++key) store.set(numbered("key", key), value);
        store.flush();
    }
    /// The value of every key, if it is one and the same.
    static std::optional<int> whole(const FileStore& store) {
        // Absent keys compare equal to an absent key0, so an empty store passes this loop and
        // still yields no value at the return.
        for (int key = 1; key < keys; ++key) {
            if (store.get(numbered("key", key)) != store.get("key0")) return std::nullopt;
        }
        return store.get("key0");
    }

    Scratch scratch;
    QuietDevice console;
};

TEST_F(FileStoreTest, BadValuesCountAsAbsentAndHugeOnesAreCutDownEachWithALine) {
    scratch.write("Pelloran.toml", "a = 3\nb = -1\nc = 'x'\nd = 1.5\ne = 9000000000000\n");
    const FileStore store = open();
    EXPECT_EQ(store.get("a"), 3);
    for (const char* key : {"b", "c", "d", "missing"}) EXPECT_FALSE(store.get(key)) << key;
    EXPECT_EQ(store.get("e"), 2147483647);
    // The four lines are for b, c, d and e; a key that is merely missing gets none.
    EXPECT_THAT(console.lines, SizeIs(4));
}

TEST_F(FileStoreTest, ADamagedOrEmptyFileIsSetAsideAndNeverOverwritten) {
    // Each pass puts its rubbish over the file that the pass before saved, so the numbers count
    // up: damaged1, damaged2, then damaged3 for the empty text.
    for (const char* rubbish : {"first = = 1", "second = = 2", ""}) {
        scratch.write("Pelloran.toml", rubbish);
        FileStore store = open();
        store.set("a", 1);
        store.flush();
    }
    EXPECT_EQ(readFile(scratch.path() / "Pelloran.toml.damaged1"), "first = = 1");
    EXPECT_EQ(readFile(scratch.path() / "Pelloran.toml.damaged2"), "second = = 2");
    EXPECT_TRUE(fs::exists(scratch.path() / "Pelloran.toml.damaged3"));
    EXPECT_EQ(open().get("a"), 1);
    EXPECT_THAT(console.lines, SizeIs(3));
}

TEST_F(FileStoreTest, OneTooLargeOrTooDeepIsSetAsideUnreadAndPlayGoesOn) {
    for (const auto& [reason, text] : refusedToml()) {
        // The console outlives the stores of a pass, and the check below demands exactly one line
        // for this text.
        console.lines.clear();
        scratch.write("Pelloran.toml", text);
        FileStore store = open();
        EXPECT_FALSE(store.get("a"));
        EXPECT_THAT(console.lines, ElementsAre(AllOf(HasSubstr(reason), HasSubstr("set aside"))));
        store.set("a", 1);
        store.flush();
        EXPECT_EQ(open().get("a"), 1);
        fs::remove(scratch.path() / "Pelloran.toml");
    }
}

TEST_F(FileStoreTest, AFullDiskLeavesTheOldFileAndALaterSaveCatchesUp) {
    scratch.write("Pelloran.toml", "a = 1\n");
    FileStore store = open();
    store.set("a", 2);

    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // The soft limit alone goes down to 10 bytes: an unprivileged process that lowered its hard
    // limit could not raise it again for the later save.
    const rlimit full{10, roomy.rlim_max};
    // Writing past the limit raises SIGXFSZ, which by default ends the process; ignored, it leaves
    // the write to fail with an error that can be reported.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    store.flush();
    setrlimit(RLIMIT_FSIZE, &roomy);

    EXPECT_THAT(console.lines, SizeIs(1));
    EXPECT_EQ(open().get("a"), 1);
    // Nothing is set between the two flushes, so 2 reaches the disk only if the failed one left it
    // still to be saved.
    store.flush();
    EXPECT_EQ(open().get("a"), 2);
}

TEST_F(FileStoreTest, ADirectoryThatCannotBeWrittenCostsOneLine) {
    // A regular file stands where the parent directory should be, which stops even root, whom
    // permission bits would not.
    FileStore store(scratch.write("a file", "") / "below it", console);
    store.set("a", 1);
    store.flush();
    EXPECT_EQ(store.get("a"), 1);
    EXPECT_THAT(console.lines, SizeIs(1));
}

TEST_F(FileStoreTest, ASaveThatCannotTakeTheFilesPlaceSaysSoAndLeavesNothingBesideIt) {
    // Opened before the directory takes the name, so that the save meets it and not the reading.
    FileStore store = open();
    // Something else took the name meanwhile, and a file cannot be renamed over a directory.
    fs::create_directory(scratch.path() / "Pelloran.toml");
    store.set("a", 1);
    store.flush();
    EXPECT_THAT(console.lines, testing::ElementsAre(testing::HasSubstr("cannot replace it")));
    const std::vector<fs::path> files{fs::directory_iterator(scratch.path()), {}};
    EXPECT_THAT(files, testing::ElementsAre(scratch.path() / "Pelloran.toml"));
}

TEST_F(FileStoreTest, AKillAtAnyMomentOfASaveLeavesTheOldProgressOrTheNew) {
    FileStore store = open();
    save(store, 0);
    std::set<int> found;
    // Rounds start 100,000 apart, which tells their survivors from one another. The wait before
    // the kill grows from 0 to 79 * 250 = 19,750 microseconds, so that it falls at different
    // points of a save.
    for (int round = 0; round < 80; ++round) {
        const pid_t saver = fork();
        if (saver == 0) {
            for (int value = round * 100'000;; ++value) save(store, value);  // until it is killed
        }
        std::this_thread::sleep_for(round * 250us);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        const auto survivor = whole(open());
        ASSERT_TRUE(survivor);
        found.insert(*survivor);
    }
    // The 0 saved at the start would satisfy the checks above even if no child ever finished a
    // save; a second value shows that one did.
    EXPECT_GT(found.size(), 1U) << "no save was ever under way";
    EXPECT_THAT(console.lines, SizeIs(0));
}

TEST_F(FileStoreTest, TwoCopiesSavingAtOnceAndKilledAnyTimeLeaveAWholeStoreToEveryReader) {
    std::mt19937 moments(22);
    const auto someTime = [&](int most) {
        return std::chrono::microseconds(std::uniform_int_distribution(0, most)(moments));
    };
    FileStore first = open();
    save(first, 0);
    std::set<int> found;
    for (int round = 0; round < 40; ++round) {
        std::array<pid_t, 2> savers{};
        // The parent counts on and forks again, while a child falls through with copy still at its
        // own index and stays in its loop. In round 3 the two begin at 600,000 and 700,000.
        for (int copy = 0; pid_t & saver : savers) {
            saver = fork();
            if (saver != 0) {
                ++copy;
                continue;
            }
            FileStore mine = open();
            for (int value = (round * 2 + copy) * 100'000;; ++value) save(mine, value);
        }
        for (const auto end = std::chrono::steady_clock::now() + someTime(8000);
             std::chrono::steady_clock::now() < end;) {
            ASSERT_TRUE(whole(open())) << "a reader found the store in pieces";
        }
        for (const pid_t saver : savers) {
            kill(saver, SIGKILL);
            // The pause leaves the second saver at work alone for up to a millisecond after the
            // first is killed.
            std::this_thread::sleep_for(someTime(1000));
        }
        for (const pid_t saver : savers) waitpid(saver, nullptr, 0);
        const auto survivor = whole(open());
        ASSERT_TRUE(survivor);
        found.insert(*survivor);
    }
    EXPECT_GT(found.size(), 1U) << "no save was ever under way";
    EXPECT_THAT(console.lines, SizeIs(0));

    // What the cut saves left is cleared once it is old enough to be no save under way.
    std::vector<fs::path> files{fs::directory_iterator(scratch.path()), {}};
    EXPECT_GT(files.size(), 1U);
    for (const fs::path& file : files) {
        // The store's own file is made old as well, and has to survive the clearing that the next
        // opening does.
        fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::minutes(2));
    }
    open();
    files.assign(fs::directory_iterator(scratch.path()), {});
    EXPECT_THAT(files, testing::ElementsAre(scratch.path() / "Pelloran.toml"));
}

TEST_F(FileStoreTest, SavingReplacesLinksAndNeverWritesThroughThem) {
    const fs::path victim = scratch.write("victim", "a = 5\n");
    for (const char* name : {"Pelloran.toml.new", "Pelloran.toml"})
        fs::create_symlink(victim, scratch.path() / name);
    // Reading follows the link and finds 5, but the save must put a file in the link's place.
    // Writing to either linked name would have changed the victim.
    FileStore store = open();
    EXPECT_EQ(store.get("a"), 5);
    store.set("a", 6);
    store.flush();
    EXPECT_EQ(readFile(victim), "a = 5\n");
    EXPECT_TRUE(fs::is_symlink(scratch.path() / "Pelloran.toml.new"));
    EXPECT_EQ(open().get("a"), 6);
    EXPECT_THAT(console.lines, SizeIs(0));
}

TEST_F(FileStoreTest, AStoreThatCannotBeReadIsNeitherSetAsideNorReplacedNorWaitedFor) {
    const fs::path file = scratch.path() / "Pelloran.toml";
    // The fifo is the kind that could be waited for: opening one to read normally blocks until a
    // writer comes, and none does here.
    const std::pair<const char*, void (*)(const fs::path&)> kinds[]{
        {"Permission denied",
         [](const fs::path& file) {
             std::ofstream(file) << "a = 1\n";
             fs::permissions(file, fs::perms::none);
         }},
        {"not a file", [](const fs::path& file) { mkfifo(file.c_str(), 0666); }},
        {"not a file", [](const fs::path& file) { fs::create_directory(file); }},
    };
    // The child may run as another user. With the directory open to everyone, it is the store's
    // own restraint that keeps the file in place, not a lack of permission.
    fs::permissions(scratch.path(), fs::perms::all);
    for (const auto& [reason, make] : kinds) {
        SCOPED_TRACE(reason);
        make(file);
        const fs::file_type type = fs::symlink_status(file).type();
        // Someone else than the owner: root would read it all the same.
        const pid_t player = fork();
        if (player == 0) {
            if (geteuid() == 0 && setuid(65534) != 0) _exit(2);
            FileStore store = open();
            save(store, 1);
            const bool told = console.lines.size() == 2 &&
                              console.lines[0].find(reason) != std::string::npos &&
                              console.lines[1].find("not saved") != std::string::npos;
            // The child's console is a copy that the parent cannot see, so the verdict travels as
            // the exit status: 0 for the expected lines, 1 for others, 2 if the user could not be
            // changed. Leaving this way also skips the destructors of the copied fixture, whose
            // directory the parent still uses.
            _exit(told ? 0 : 1);
        }
        int status = 0;
        waitpid(player, &status, 0);
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_THAT(std::vector<fs::path>(fs::directory_iterator(scratch.path()), {}),
                    testing::ElementsAre(file))
            << "something was set aside or saved";
        EXPECT_EQ(fs::symlink_status(file).type(), type);
        // The file made without permissions must be readable again for the check of its content.
        fs::permissions(file, fs::perms::owner_all);
        if (type == fs::file_type::regular) {
            EXPECT_EQ(readFile(file), "a = 1\n");
        }
        fs::remove(file);
    }
}

}  // namespace
}  // namespace pelloran
