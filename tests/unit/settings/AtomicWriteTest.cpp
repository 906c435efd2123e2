/*
 * Checks that writeFileReplacing either puts the whole new content under a path or leaves what was
 * there, and that its temporary files don't pile up. The fixture gives each test its own directory
 * and the path of a settings file in it, not yet created. Tests write through that path, then
 * compare the bytes read back and the complete list of names in the directory, so a stray
 * temporary fails them. TwoWriters runs two writers beside a reader, and the Unix part covers
 * paths that are symbolic links.
 */
#include "settings/AtomicWrite.h"
#include "settings/FilePaths.h"
#include "settings/PlatformFiles.h"
#include "settings/TemporaryName.h"
#include "tests/unit/settings/TempDir.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A set, because directory_iterator gives names in no fixed order; comparing the whole set catches
// extra files as well as missing ones.
std::set<std::string> namesIn(const std::string& directory) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory))
        names.insert(entry.path().filename().string());
    return names;
}

class AtomicWriteTest : public ::testing::Test {
protected:
    TempDir temp;
    // Must stay declared after temp: members are initialized in order of declaration, and this
    // initializer calls temp.file.
    std::string path = temp.file("PyroLum.cfg");
};

TEST_F(AtomicWriteTest, ReplacesTheWholeFileAndLeavesNoTemporary) {
    // The old content is longer than the new, so writing over it in place without cutting the file
    // would leave 4997 of the 'o' bytes after "new".
    writeBytes(path, std::string(5000, 'o'));
    ASSERT_TRUE(writeFileReplacing(path, "new"));
    EXPECT_EQ(readBytes(path), "new");
    EXPECT_EQ(namesIn(temp.dir()), std::set<std::string>{"PyroLum.cfg"});
}

TEST_F(AtomicWriteTest, FailureToCreateTheTemporaryWritesNothing) {
    // The directory "gone" was never made, so no temporary can be created in it. The empty listing
    // below also shows that the call doesn't make the directory itself.
    EXPECT_FALSE(writeFileReplacing(temp.file("gone") + pathSeparator + "PyroLum.cfg", "new"));
    EXPECT_TRUE(namesIn(temp.dir()).empty());
}

TEST_F(AtomicWriteTest, FailureToReplaceRemovesTheTemporary) {
    fs::create_directory(path);  // a directory can't be replaced by a file
    EXPECT_FALSE(writeFileReplacing(path, "new"));
    EXPECT_TRUE(fs::is_directory(path));
    // The one name left is the directory at path; a temporary left over from the failed
    // replacement would be a second one.
    EXPECT_EQ(namesIn(temp.dir()), std::set<std::string>{"PyroLum.cfg"});
}

TEST_F(AtomicWriteTest, TheLongestPresetPathIsWrittenThoughItsTemporaryNameIsLonger) {
    // The lengths add up to 255: temp.dir(), a separator and the 'd' name make 249, then come
    // another separator and the five characters of "a.pyl". temp.dir() must be no longer than 248
    // characters, or the unsigned subtraction wraps. A name as temporaryName builds it is 32
    // characters longer than the file's, which would make 287.
    const std::string directory = temp.file(std::string(248 - std::string(temp.dir()).size(), 'd'));
    fs::create_directory(directory);
    const std::string longest = directory + pathSeparator + "a.pyl";
    ASSERT_EQ(longest.size(), 255u);
    ASSERT_TRUE(writeFileReplacing(longest, "new"));
    EXPECT_EQ(readBytes(longest), "new");
    EXPECT_EQ(namesIn(directory), std::set<std::string>{"a.pyl"});
}

// Runs write(k) for writers 0 and 1 at once and gives whether each succeeded: two
// processes natively, which is what two users are, and two threads on Windows, which has
// no fork (the end-to-end tests run two Wine prefixes' processes).
class TwoWriters {
public:
    explicit TwoWriters(const std::function<bool(int)>& write) {
        for (int k = 0; k < 2; ++k) {
#ifdef _WIN32
            // Captures write by value, since the constructor may return, and its argument be gone,
            // before the thread calls it. It holds this as well, so the object has to stay where
            // it is until both threads are joined.
            threads_[k] = std::thread([this, k, write] { succeeded_[k] = write(k); });
#else
            processes_[k] = fork();
            // The child leaves through _exit with its result as the exit code: it must not return
            // into the test, and _exit runs no destructors and flushes no stdio buffers copied
            // from the parent.
            if (processes_[k] == 0)
                _exit(write(k) ? 0 : 1);
#endif
        }
    }
    // Waits for both.
    std::array<bool, 2> succeeded() {
        // Call this once: a joined thread can't be joined again, nor a child that has been waited
        // for be waited for again.
        for (int k = 0; k < 2; ++k) {
#ifdef _WIN32
            threads_[k].join();
#else
            int status = 0;
            // Success takes a normal exit with code 0, so a writer killed by a signal counts as
            // failed.
            succeeded_[k] =
                waitpid(processes_[k], &status, 0) == processes_[k] && WIFEXITED(status) && WEXITSTATUS(status) == 0;
#endif
        }
        return succeeded_;
    }

private:
    // Each thread sets its own element, read after the join, so no lock is needed. A forked child
    // has its own copy of this memory, so there the parent fills it in from the exit codes.
    std::array<bool, 2> succeeded_ = {false, false};
#ifdef _WIN32
    std::thread threads_[2];
#else
    pid_t processes_[2] = {};
#endif
};

// Two writers at once, each saving its own file over and over: a reader beside them
// only ever finds one writer's whole file, and no write fails.
TEST_F(AtomicWriteTest, TwoWritersAtOnceNeverMix) {
#ifdef __aarch64__
    GTEST_SKIP() << "qemu-user, which runs the arm64 build, never gets a second thread or process of it going";
#endif
    // Differing in letter and in length, the two contents show up any mixture: 5999 'b' written
    // over 6000 'a' without cutting the file would leave one 'a' at the end and match neither.
    const std::string bytes[2] = {std::string(6000, 'a'), std::string(5999, 'b')};
    // The file has to exist before the writers start, or the reader's first opening could find
    // none.
    writeBytes(path, bytes[0]);
    TwoWriters writers([&](int k) {
        bool written = true;
        for (int round = 0; round < 200; ++round)
            written = writeFileReplacing(path, bytes[k]) && written;
        return written;
    });
    int mixed = 0;
    for (int look = 0; look < 200; ++look) {
        // As the program's readers open it: a reader must not keep a writer from replacing it.
        FILE* file = openForReading(path);
        ASSERT_NE(file, nullptr);
        // One byte more than the longer content, 6001: with room for just 6000, a file with extra
        // bytes at its end could pass for a whole one.
        std::string seen(bytes[0].size() + 1, '\0');
        seen.resize(std::fread(&seen[0], 1, seen.size(), file));
        std::fclose(file);
        mixed += seen != bytes[0] && seen != bytes[1];
    }
    // Asked for before the directory is listed, because it waits for both writers; until then a
    // temporary may rightly be there.
    EXPECT_EQ(writers.succeeded(), (std::array<bool, 2>{true, true}));
    EXPECT_EQ(mixed, 0);
    EXPECT_EQ(namesIn(temp.dir()), std::set<std::string>{"PyroLum.cfg"});
}

TEST_F(AtomicWriteTest, RemovesOnlyTemporariesWhoseWriterIsGone) {
    // The numbers appear in the name as eight hexadecimal digits each, here
    // "PyroLum.cfg.~00000007-00000000-00000001.tmp". This file and the next hold part of a content
    // and are open in no writer, so the first write removes both.
    const std::string abandoned = temporaryName("PyroLum.cfg", 7, 0, 1);
    const std::string presetLeft = temporaryName("Vagary.pyl", 8, 3, 2);
    const std::string held = temporaryName("PyroLum.cfg", 9, 0, 3);
    const std::string justCreated = temporaryName("Vagary.pyl", 10, 0, 4);
    writeBytes(temp.file(abandoned), "half a settings fi");
    writeBytes(temp.file(presetLeft), "Pyrolume preset.Vers");
    // An empty temporary stays through both writes, though no writer has it open.
    writeBytes(temp.file(justCreated), "");
    // Not the program's temporaries, or not of a writer it knows: kept whatever they hold.
    const std::set<std::string> others = {"PyroLum.cfg.tmp", "notes.tmp", "Vagary.pyl.~7-0-1.tmp",
                                          "Vagary.pyl.~0000000G-00000000-00000000.tmp"};
    for (const std::string& name : others)
        writeBytes(temp.file(name), "mine");
    // Plays a writer still at work: its temporary has content like the abandoned ones, and what
    // keeps it is that live hasn't closed it.
    WriterFile live;
    ASSERT_EQ(live.create(temp.file(held)), WriterFile::Created::yes);
    ASSERT_TRUE(live.writeAll("a settings file still being writ"));

    // Writing PyroLum.cfg also clears away the temporary of Vagary.pyl: the clearing covers the
    // directory, not just the file being written.
    ASSERT_TRUE(writeFileReplacing(path, "new"));
    std::set<std::string> kept = others;
    kept.insert({"PyroLum.cfg", held, justCreated});
    EXPECT_EQ(namesIn(temp.dir()), kept);
    live.close();
    // Same call as before, but live is closed now, so held is no longer among the names that stay.
    ASSERT_TRUE(writeFileReplacing(path, "newer"));
    kept.erase(held);
    EXPECT_EQ(namesIn(temp.dir()), kept);
}

TEST(TemporaryName, NamesOnlyTheProgramsOwnTemporaries) {
    EXPECT_EQ(temporaryName("PyroLum.cfg", 0x1A2B, 5, 0xDEADBEEF), "PyroLum.cfg.~00001A2B-00000005-DEADBEEF.tmp");
    const struct {
        // Each refused name breaks the form in one respect. The one with seven and nine digits
        // keeps the total length right, so checking the length alone wouldn't refuse it.
        std::string name;
        bool ours;
    } cases[] = {
        {"Vagary.pyl.~00001A2B-00000005-DEADBEEF.tmp", true},
        {".~00001A2B-00000005-DEADBEEF.tmp", false},  // for no file at all
        {"Vagary.pyl.~00001a2b-00000005-DEADBEEF.tmp", false},
        {"Vagary.pyl.~00001A2B_00000005-DEADBEEF.tmp", false},
        {"Vagary.pyl.~00001A2B-00000005-DEADBEEF.tmpx", false},
        {"Vagary.pyl.~00001A2B-0000005-DEADBEEF0.tmp", false},
        {"Vagary.pyl.tmp", false},
        {"Vagary.pyl", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isTemporaryName(c.name), c.ours) << c.name;
}

#ifndef _WIN32
// Windows programs meet Unix links only under Wine, whose view of them the end-to-end
// tests check; natively the links are made here.
TEST_F(AtomicWriteTest, AWriteThroughLinksReplacesTheFileTheyNameAndKeepsThem) {
    TempDir elsewhere;
    const std::string real = elsewhere.file("real.cfg");
    writeBytes(real, "old");
    // Makes a chain of two links, path to middle.cfg to real. The first may be made before
    // middle.cfg exists, as creating a link doesn't look at its target.
    fs::create_symlink("middle.cfg", path);  // relative: beside the link
    fs::create_symlink(real, temp.file("middle.cfg"));
    ASSERT_TRUE(writeFileReplacing(path, "new"));
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_TRUE(fs::is_symlink(temp.file("middle.cfg")));
    EXPECT_EQ(readBytes(real), "new");
    EXPECT_EQ(namesIn(temp.dir()), (std::set<std::string>{"PyroLum.cfg", "middle.cfg"}));
    EXPECT_EQ(namesIn(elsewhere.dir()), std::set<std::string>{"real.cfg"});
}

TEST_F(AtomicWriteTest, ALinkToWhatIsNoFileIsReplacedItself) {
    fs::create_directory(temp.file("dir"));
    for (const std::string& target : {std::string("/dev/null"), temp.file("dir")}) {
        // Removes the entry at path, never a link's target. In the first round there is nothing to
        // remove, which is no error; in the second it is the file just written.
        fs::remove(path);
        fs::create_symlink(target, path);
        ASSERT_TRUE(writeFileReplacing(path, "new")) << target;
        EXPECT_FALSE(fs::is_symlink(path)) << target;
        EXPECT_EQ(readBytes(path), "new");
    }
    // The targets are untouched: the device is still a device, and nothing was put into the
    // directory.
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_TRUE(fs::is_empty(temp.file("dir")));
}

TEST_F(AtomicWriteTest, ALinkToAFileNotYetThereMakesThatFile) {
    TempDir elsewhere;
    // The link dangles until the write, which has to create its target rather than put a file in
    // the link's place.
    fs::create_symlink(elsewhere.file("new.cfg"), path);
    ASSERT_TRUE(writeFileReplacing(path, "new"));
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(readBytes(elsewhere.file("new.cfg")), "new");
}
#endif

}  // namespace
