// Stored files: a writer killed at any moment leaves the whole old or the whole new content; the
// reader survives whatever stands at the path (nothing, a folder, a cut, empty or huge file).
#include "engine/files/stored_file.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/base/clock.hpp"
#include "engine/base/log.hpp"

namespace fs = std::filesystem;
using kf::engine::DateTime;
using kf::engine::DeviceClock;
using kf::engine::StoredFile;
using Capture = kf::engine::log::Capture;

namespace {

// Reads the file without StoredFile, so a check on Write does not depend on Read. A missing file
// gives an empty string.
std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives each test a new folder of its own and a clock that stands still. The time in the name of a
// kept-aside file is then known, and the tests can spell that name out.
class StoredFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "kf_files_XXXXXX").string();
        // mkdtemp replaces the six X letters inside tmpl itself, so dir_ may be taken from it only
        // after the call.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        file_ = dir_ + "/record.json";
        DeviceClock::SetFake(*DateTime::From(2026, 12, 30, 10, 0, 0));
    }
    void TearDown() override {
        DeviceClock::ClearFake();
        fs::remove_all(dir_);
    }
    // Names in the folder other than the file itself.
    std::vector<std::string> Others() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir_))
            if (e.path().string() != file_) out.push_back(e.path().filename().string());
        // A directory iterator gives no promised order, and the tests compare whole lists.
        std::sort(out.begin(), out.end());
        return out;
    }
    std::string dir_, file_;
};

// The second text is shorter than the first, so writing over the old bytes in place would leave
// the end of the longer text behind.
TEST_F(StoredFileTest, WriteReplacesTheWholeFileAndLeavesNoTemporaryBehind) {
    ASSERT_TRUE(StoredFile::Write(file_, "first, a longer text", "Test"));
    ASSERT_TRUE(StoredFile::Write(file_, "second", "Test"));
    auto r = StoredFile::Read(file_, 1024, "Test");
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.bytes, "second");
    EXPECT_TRUE(Others().empty());
    // The length is given because a string built from the bare literal would end at the zero byte.
    // Zero and 0xff must both come back unchanged.
    const std::string binary("a\0b\xff", 4);
    ASSERT_TRUE(StoredFile::Write(file_, binary, "Test"));
    EXPECT_EQ(StoredFile::Read(file_, 1024, "Test").bytes, binary);
}

// The folder at the temporary name holds x, so a plain remove of an empty folder cannot clear the
// way. Write has to fail before it touches the old file. It does not create missing parent folders
// either; that also counts as a failure.
TEST_F(StoredFileTest, AFailedWriteKeepsTheOldContentAndSaysSo) {
    ASSERT_TRUE(StoredFile::Write(file_, "old", "Test"));
    // The temporary file cannot be made: a folder stands where it would go.
    fs::create_directories(file_ + ".tmp/x");
    Capture cap;
    EXPECT_FALSE(StoredFile::Write(file_, "new", "Test"));
    EXPECT_TRUE(cap.Contains("[Test] Cannot write"));
    EXPECT_EQ(Slurp(file_), "old");
    EXPECT_FALSE(StoredFile::Write(dir_ + "/no/such/folder/file", "x", "Test"));
}

// The bytes are empty in every case, so only the status tells an empty file, which is Ok, from a
// missing or unusable one. Read moves just the oversize file aside; a folder or a pipe stays where
// it is. The pipe has no writer, so a plain blocking open for reading would hang the test.
TEST_F(StoredFileTest, BrokenFilesReadAsMissingAndOversizeOnesAreKeptAside) {
    struct Case {
        const char* what;
        std::function<void()> make;
        StoredFile::Status status;
        std::vector<std::string> others;  // what stands beside the file afterwards
    };
    const Case cases[] = {
        {"missing", [] {}, StoredFile::Status::Missing, {}},
        {"0 bytes", [&] { std::ofstream(file_) << ""; }, StoredFile::Status::Ok, {}},
        {"a folder", [&] { fs::create_directories(file_ + "/sub"); }, StoredFile::Status::NotAFile, {}},
        {"oversize",
         [&] { std::ofstream(file_) << std::string(1025, 'x'); },
         StoredFile::Status::TooLarge,
         {"record.json.corrupt-20261230-100000"}},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(file_.c_str(), 0644), 0); }, StoredFile::Status::NotAFile, {}},
        {"a folder above", [&] { std::ofstream(dir_ + "/plain") << "x"; }, StoredFile::Status::Missing, {"plain"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case begins with an empty folder, so Others() lists only what this case left.
        for (const auto& e : fs::directory_iterator(dir_)) fs::remove_all(e.path());
        c.make();
        Capture cap;
        // This case puts a plain file where a parent folder should be. It is picked by its label,
        // so the text here and in the table must stay the same.
        const std::string path = std::string(c.what) == "a folder above" ? dir_ + "/plain/record.json" : file_;
        auto r = StoredFile::Read(path, 1024, "Test");
        EXPECT_EQ(r.status, c.status);
        EXPECT_TRUE(r.bytes.empty());
        EXPECT_EQ(Others(), c.others);
        // An empty file and a missing one are ordinary results, so no log line is asked of them.
        if (c.status != StoredFile::Status::Ok && c.status != StoredFile::Status::Missing) {
            EXPECT_TRUE(cap.Contains("[Test]")) << "the log says what was wrong";
        }
    }
    // Exactly at the cap is fine.
    std::ofstream(file_, std::ios::trunc) << std::string(1024, 'y');
    // The cap is inclusive: 1024 bytes are read whole, while the 1025 bytes in the table above
    // were TooLarge.
    EXPECT_EQ(StoredFile::Read(file_, 1024, "Test").bytes.size(), 1024u);
}

// A file cannot take the place of a folder, so Write first moves the folder away with all it
// holds. Read, given the same folder, leaves it in place.
TEST_F(StoredFileTest, AFolderWhereTheFileBelongsIsKeptAsideByTheNextWrite) {
    fs::create_directories(file_ + "/inside");
    std::ofstream(file_ + "/inside/note") << "keep me";
    ASSERT_TRUE(StoredFile::Write(file_, "fresh", "Test"));
    EXPECT_EQ(Slurp(file_), "fresh");
    EXPECT_EQ(Slurp(file_ + ".corrupt-20261230-100000/inside/note"), "keep me");
}

// The clock stands still, so all three copies get the same time in their names and must differ by
// a number: none for the first, then -2 and -3. A companion takes the full new name before its own
// ending, as in -3-wal. There is no -shm file, and that does not make the call fail.
TEST_F(StoredFileTest, KeepAsideNeverOverwritesAnEarlierCopyAndTakesCompanionsAlong) {
    for (const char* text : {"one", "two", "three"}) {
        std::ofstream(file_) << text;
        std::ofstream(file_ + "-wal") << text << "-journal";
        EXPECT_FALSE(StoredFile::KeepAside(file_, "Test", "is broken", {"-wal", "-shm"}).empty());
    }
    const std::string base = file_ + ".corrupt-20261230-100000";
    EXPECT_EQ(Slurp(base), "one");
    EXPECT_EQ(Slurp(base + "-2"), "two");
    EXPECT_EQ(Slurp(base + "-3"), "three");
    EXPECT_EQ(Slurp(base + "-3-wal"), "three-journal");
    EXPECT_FALSE(fs::exists(file_));
    EXPECT_FALSE(fs::exists(file_ + "-wal"));
    Capture cap;
    // An empty result means that nothing was moved; a successful move returns a non-empty string.
    EXPECT_TRUE(StoredFile::KeepAside(file_, "Test", "is broken").empty()) << "nothing to move";
    EXPECT_TRUE(cap.Contains("cannot be kept aside"));
}

TEST_F(StoredFileTest, FolderWritableTellsAWritableFolderFromAMissingOne) {
    EXPECT_TRUE(StoredFile::FolderWritable(dir_));
    EXPECT_TRUE(Others().empty()) << "the probe is removed";
    EXPECT_FALSE(StoredFile::FolderWritable(dir_ + "/missing"));
}

// Two contents of different lengths, each recognisable as a whole.
std::string Content(int n) { return std::string(100000 + (n % 2) * 37777, static_cast<char>('a' + n % 26)); }

// Content(0) is 100000 times a and Content(1) is 137777 times b. There are 26 letters, an even
// number, so a letter also tells whether n was odd or even, and the first byte is enough to
// rebuild the whole expected text.
TEST_F(StoredFileTest, AWriterKilledAtRandomMomentsLeavesAWholeOldOrNewFile) {
    // A fixed seed gives the same list of delays in every run of the test.
    std::mt19937 rng(77);
    ASSERT_TRUE(StoredFile::Write(file_, Content(0), "Test"));
    // The file carries over from run to run. A kill may leave a temporary file behind, and the
    // first Write of the next child must still succeed.
    for (int run = 0; run < 40; ++run) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child leaves only through _exit or the kill. A normal return would run the fixture's
        // TearDown in the child and delete the folder the parent is still using.
        if (child == 0) {
            close(pipeFds[0]);
            // Ready once the first new content is in place, so every kill lands amid the writing.
            if (!StoredFile::Write(file_, Content(1), "Test")) _exit(5);
            char go = 1;
            if (write(pipeFds[1], &go, 1) != 1) _exit(4);
            for (int i = 2;; ++i)
                if (!StoredFile::Write(file_, Content(i), "Test")) _exit(5);
        }
        // The parent must give up its copy of the write end. If the child stops before it is
        // ready, read then returns 0 instead of waiting for ever.
        close(pipeFds[1]);
        char go = 0;
        const bool ready = read(pipeFds[0], &go, 1) == 1;
        close(pipeFds[0]);
        // Waits between 0 and 19999 microseconds, so the kills fall at different points of a
        // write.
        usleep(rng() % 20000);
        kill(child, SIGKILL);
        int status = 0;
        // The child is collected before any check can end the test, so a failed run leaves no
        // writer behind. A status without a signal means that one of its writes failed.
        waitpid(child, &status, 0);
        ASSERT_TRUE(ready) << "run " << run;
        ASSERT_TRUE(WIFSIGNALED(status)) << "run " << run << ": the writer stopped by itself, status " << status;

        // The cap of 1048576 bytes is far above the longest content, 137777, so the size limit
        // cannot cause a failure here.
        auto r = StoredFile::Read(file_, 1 << 20, "Test");
        ASSERT_TRUE(r.ok()) << "run " << run;
        // The check below reads the first byte, so an empty file has to stop the test here.
        ASSERT_FALSE(r.bytes.empty()) << "run " << run;
        // Each content's letter fixes its length; a mix shows two letters or the wrong length.
        EXPECT_TRUE(r.bytes == Content(r.bytes[0] - 'a')) << "run " << run << ": a mixed file";
    }
}

}  // namespace
