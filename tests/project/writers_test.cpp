// Every writer of a file the user names (project save, the book in each format, the batch's
// output, daimo-cli --save) on the faults of a real disk: full, read-only files, links, kills
// half-way, temporaries of earlier runs, names as long as the system allows.
#include "app/driver.h"
#include "app/menu.h"
#include "cli/cli.h"
#include "project/book.h"
#include "project/project_file.h"
#include "project/replace_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace daimo::project {
namespace {

namespace fs = std::filesystem;
using Error = std::optional<std::string>;

std::string contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A writer of files of one extension; tag makes what it writes differ from an earlier write.
struct Writer {
    const char* name;
    const char* ext;
    std::function<Error(const std::string& path, const std::string& tag)> write;
};

Error cliError(const std::vector<std::string>& args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = runCli(args, in, out, err);
    if (status == 0) return std::nullopt;
    return err.str().empty() ? std::string("status ") + std::to_string(status) : err.str();
}

Error book(const std::string& path, const std::string& tag) {
    static const std::unique_ptr<Page> page = [] {
        auto p = createPage("Form1");
        runAction(*p, "Command1");
        return p;
    }();
    BookHeader header;
    header.project = "工程" + tag + std::string(3000, 'x'); // more than the small disk takes
    return exportBook(*page, header, path);
}

const std::vector<Writer>& writers() {
    static const std::vector<Writer> all = [] {
        std::vector<Writer> w =
        { {"project", ".daimo",
           [](const std::string& path, const std::string& tag) {
               Project p;
               p.header.project = tag + std::string(5000, 'x');
               p.pages["Form1"] = {{"Text1", tag}};
               return writeProject(path, p);
           }},
          {"book.txt", ".txt", book},
          {"book.html", ".html", book},
#if DAIMO_WITH_QT
          {"book.pdf", ".pdf", book},
          {"book.odt", ".odt", book},
#endif
          {"batch.csv", ".csv",
           [](const std::string& path, const std::string& tag) {
               std::string cases = "Text1\n";
               for (int i = 0; i < 200; ++i) cases += tag + "0" + std::to_string(i) + "\n";
               return cliError({"--batch", "-", "--output", path, "Form1"}, cases);
           }},
          {"batch.xlsx", ".xlsx",
           [](const std::string& path, const std::string& tag) {
               std::string cases = "Text1\n";
               for (int i = 0; i < 200; ++i) cases += tag + "0" + std::to_string(i) + "\n";
               return cliError({"--batch", "-", "--output", path, "Form1"}, cases);
           }},
          {"cli --save", ".daimo",
           [](const std::string& path, const std::string& tag) {
               return cliError({"--save", path, "Form1", "Text1=" + tag + std::string(5000, '0')});
           }},
        };
        return w;
    }();
    return all;
}

class Writers : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("daimo-writers-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::signal(SIGXFSZ, SIG_IGN);
    }
    void TearDown() override {
        ::umount2(dir.c_str(), MNT_DETACH); // where a test mounted a small disk there
        fs::remove_all(dir);
    }
    std::vector<std::string> names(const fs::path& where) const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(where)) out.push_back(e.path().filename());
        std::sort(out.begin(), out.end());
        return out;
    }
    std::vector<std::string> names() const { return names(dir); }
    // A disk of this many bytes on dir; false where the machine allows no mount.
    bool smallDisk(const char* size) {
        const std::string options = std::string("size=") + size + ",mode=0777";
        return ::mount("tmpfs", dir.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
};

// The file size limit of the process, for the length of a scope.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        rlimit small = before_;
        small.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

// A write the disk cannot take fails with a message and leaves the earlier file as it was,
// and nothing beside it.
TEST_F(Writers, AFullDiskLeavesTheEarlierFileAndSaysSo) {
    for (const Writer& w : writers()) {
        SCOPED_TRACE(w.name);
        const fs::path file = dir / (std::string("结果") + w.ext);
        ASSERT_EQ(w.write(file, "1"), std::nullopt);
        const std::string good = contents(file);
        Error error;
        {
            const FileSizeLimit limit(2048);
            error = w.write(file, "2");
        }
        EXPECT_TRUE(error);
        EXPECT_TRUE(contents(file) == good) << "the earlier file was changed";
        EXPECT_EQ(names(), std::vector<std::string>{file.filename()});
        fs::remove(file);
    }
}

// The same on a real small disk: no room at all, and a few KiB of room.
TEST_F(Writers, ASmallDiskLeavesTheEarlierFileAndSaysSo) {
    if (!smallDisk("2m")) GTEST_SKIP() << "no tmpfs can be mounted here: " << std::strerror(errno);
    for (const std::size_t room : {std::size_t(0), std::size_t(4096)}) {
        for (const Writer& w : writers()) {
            SCOPED_TRACE(std::string(w.name) + ", room " + std::to_string(room));
            const fs::path file = dir / (std::string("结果") + w.ext);
            ASSERT_EQ(w.write(file, "1"), std::nullopt);
            const std::string good = contents(file);
            // Fill the disk, then give back room bytes.
            {
                std::ofstream filler(dir / "filler", std::ios::binary);
                const std::string block(4096, 'f');
                while (filler.write(block.data(), block.size())) {
                }
            }
            const auto full = fs::file_size(dir / "filler");
            fs::resize_file(dir / "filler", full > room ? full - room : 0);
            const Error error = w.write(file, "2");
            EXPECT_TRUE(error);
            EXPECT_TRUE(contents(file) == good) << "the earlier file was changed";
            EXPECT_EQ(names(), (std::vector<std::string>{"filler", file.filename()}));
            fs::remove(file);
            fs::remove(dir / "filler");
        }
    }
}

// A file no one may write, or that the user could not open for writing, is refused: as cp and
// editors refuse it, and root too where it has no write permission at all.
TEST_F(Writers, AReadOnlyFileIsRefused) {
    for (const Writer& w : writers()) {
        SCOPED_TRACE(w.name);
        const fs::path file = dir / (std::string("只读") + w.ext);
        ASSERT_EQ(w.write(file, "1"), std::nullopt);
        const std::string good = contents(file);
        ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
        }
        const Error error = w.write(file, "2");
        ASSERT_TRUE(error);
        EXPECT_NE(error->find("只读"), std::string::npos) << *error;
        EXPECT_TRUE(contents(file) == good) << "the earlier file was changed";
        struct stat st {};
        ::stat(file.c_str(), &st);
        EXPECT_EQ(st.st_mode & 07777, 0444u);
        EXPECT_EQ(names(), std::vector<std::string>{file.filename()});
        fs::remove(file);
    }
}

// Someone else's file that the user may not write, in a folder the user may write: refused
// (run as another user in a child process, where the tests run as root).
TEST_F(Writers, AnotherUsersFileIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "takes root, to be another user";
    ASSERT_EQ(::chmod(dir.c_str(), 0777), 0);
    for (const Writer& w : writers()) {
        if (std::string(w.name) != "project" && std::string(w.name) != "book.txt" &&
            std::string(w.name) != "batch.csv")
            continue; // the child runs only writers without Qt
        SCOPED_TRACE(w.name);
        const fs::path file = dir / (std::string("他人") + w.ext);
        ASSERT_EQ(w.write(file, "1"), std::nullopt);
        ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
        const std::string good = contents(file);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
            const Error error = w.write(file, "2");
            ::_exit(!error ? 1 : error->find("权限") == std::string::npos ? 4 : 0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: replaced, 4: another message";
        EXPECT_TRUE(contents(file) == good) << "the earlier file was changed";
        EXPECT_EQ(names(), std::vector<std::string>{file.filename()});
        fs::remove(file);
    }
    // A new file in a folder the user may not write: refused, saying so.
    ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
        const Error error = writers().front().write(dir / "新.daimo", "1");
        ::_exit(!error ? 1 : error->find("文件夹") == std::string::npos ? 4 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: written, 4: another message";
    EXPECT_EQ(names(), std::vector<std::string>{});
}

// A replaced file keeps its mode, group and (for root) owner.
TEST_F(Writers, TheReplacedFileKeepsModeAndGroup) {
    for (const Writer& w : writers()) {
        SCOPED_TRACE(w.name);
        const fs::path file = dir / (std::string("权限") + w.ext);
        ASSERT_EQ(w.write(file, "1"), std::nullopt);
        ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
        const bool root = ::geteuid() == 0;
        if (root) {
            ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
        }
        ASSERT_EQ(w.write(file, "2"), std::nullopt);
        struct stat st {};
        ::stat(file.c_str(), &st);
        EXPECT_EQ(st.st_mode & 07777, 0640u);
        if (root) {
            EXPECT_EQ(st.st_gid, 65534u);
            EXPECT_EQ(st.st_uid, 65534u);
        }
        fs::remove(file);
    }
}

// Every writer follows a link: the file it names is written, the link stays; also a link to
// a file not there yet, and a chain of relative links.
TEST_F(Writers, LinksAreFollowed) {
    fs::create_directories(dir / "real");
    for (const Writer& w : writers()) {
        SCOPED_TRACE(w.name);
        const std::string ext = w.ext;
        const fs::path target = dir / "real" / ("目标" + ext);
        const fs::path link = dir / ("链接" + ext), chain = dir / ("链" + ext);
        ASSERT_EQ(w.write(target, "1"), std::nullopt);
        const std::string first = contents(target);
        fs::create_symlink("real/目标" + ext, link);
        fs::create_symlink("链接" + ext, chain);
        ASSERT_EQ(w.write(chain, "2"), std::nullopt);
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_TRUE(fs::is_symlink(chain));
        EXPECT_TRUE(contents(target) != first);
        EXPECT_TRUE(contents(link) == contents(target));
        fs::remove(target);
        // Dangling: the file the link names is made.
        ASSERT_EQ(w.write(link, "3"), std::nullopt);
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
        EXPECT_EQ(names(dir / "real"), std::vector<std::string>{target.filename()});
        fs::remove(target);
        fs::remove(link);
        fs::remove(chain);
    }
    // A loop is refused.
    fs::create_symlink("环b.txt", dir / "环a.txt");
    fs::create_symlink("环a.txt", dir / "环b.txt");
    EXPECT_TRUE(book((dir / "环a.txt").string(), "1"));
    EXPECT_TRUE(fs::is_symlink(dir / "环a.txt"));
}

// In a folder anyone may write and only its owner's files remove (/tmp), a link another user
// put there is not followed, as the kernel does not follow it: no one makes the program write
// where they point.
TEST_F(Writers, AnotherUsersLinkInASharedFolderIsNotFollowed) {
    if (::geteuid() != 0) GTEST_SKIP() << "takes root, to own the link by another user";
    fs::create_directories(dir / "shared");
    ASSERT_EQ(::chmod((dir / "shared").c_str(), 01777), 0);
    std::ofstream(dir / "mine.txt") << "mine";
    for (const Writer& w : writers()) {
        if (std::string(w.name) == "cli --save") continue; // reads the file first: no project
        SCOPED_TRACE(w.name);
        const fs::path link = dir / "shared" / (std::string("链接") + w.ext);
        fs::create_symlink(dir / "mine.txt", link);
        ASSERT_EQ(::lchown(link.c_str(), 65534, 65534), 0);
        const Error error = w.write(link, "1");
        ASSERT_TRUE(error);
        EXPECT_NE(error->find("符号链接"), std::string::npos) << *error;
        EXPECT_EQ(contents(dir / "mine.txt"), "mine");
        // The user's own link there is followed.
        ASSERT_EQ(::lchown(link.c_str(), 0, 0), 0);
        EXPECT_EQ(w.write(link, "1"), std::nullopt);
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_NE(contents(dir / "mine.txt"), "mine");
        std::ofstream(dir / "mine.txt") << "mine";
        fs::remove(link);
    }
}

// What is not a regular file is not replaced by one.
TEST_F(Writers, OnlyRegularFilesAreReplaced) {
    const fs::path fifo = dir / "管道.daimo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const Writer& w : writers()) {
        SCOPED_TRACE(w.name);
        const fs::path target = dir / (std::string("管道") + w.ext);
        if (!fs::exists(fs::symlink_status(target))) {
            ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0);
        }
        EXPECT_TRUE(w.write(target, "1"));
        EXPECT_TRUE(fs::is_fifo(target));
    }
}

// A run killed half-way leaves nothing beside the file.
TEST_F(Writers, AKilledWriteLeavesNothing) {
    const fs::path file = dir / "工程.daimo";
    std::ofstream(file) << "earlier";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        replaceFile(file, [](const std::string& temporary) -> Error {
            std::ofstream(temporary, std::ios::binary) << std::string(100000, 'x');
            ::kill(::getpid(), SIGKILL);
            return std::nullopt;
        });
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(contents(file), "earlier");
    EXPECT_EQ(names(), std::vector<std::string>{"工程.daimo"});
}

// Where the file system has no unnamed files: a hidden name of fixed length, held while it is
// written; one that a killed run left is removed by the next write, one held by a run still
// going stays.
TEST_F(Writers, NamedTemporariesWhereThereIsNoUnnamedFile) {
    allowUnnamedTemporaries(false);
    const fs::path file = dir / "工程.daimo";
    std::ofstream(file) << "earlier";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        replaceFile(file, [](const std::string& temporary) -> Error {
            std::ofstream(temporary, std::ios::binary) << "half";
            ::kill(::getpid(), SIGKILL);
            return std::nullopt;
        });
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    std::vector<std::string> left = names();
    ASSERT_EQ(left.size(), 2u);
    const std::string stale = left[0] == "工程.daimo" ? left[1] : left[0];
    EXPECT_EQ(stale.size(), 19u) << stale;
    EXPECT_EQ(stale.rfind(".daimo-", 0), 0u) << stale;
    // One a run is writing: held.
    const std::string held = ".daimo-0000heLd.tmp", running = ".daimo-00000000.tmp";
    std::ofstream(dir / running) << "being written";
    const int fd = ::open((dir / running).c_str(), O_RDONLY);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    std::ofstream(dir / held) << "not ours: a capital letter";
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const auto& n : {stale, running, held}) fs::last_write_time(dir / n, old);
    for (const Writer& w : writers()) {
        SCOPED_TRACE(w.name);
        const fs::path target = dir / (std::string("结果") + w.ext);
        ASSERT_EQ(w.write(target, "1"), std::nullopt);
        ASSERT_EQ(w.write(target, "2"), std::nullopt);
        EXPECT_TRUE(fs::is_regular_file(target));
        fs::remove(target);
    }
    ::close(fd);
    allowUnnamedTemporaries(true);
    EXPECT_EQ(contents(file), "earlier");
    EXPECT_EQ(names(), (std::vector<std::string>{running, held, "工程.daimo"}));
}

// Temporaries that earlier runs of the program left beside a file are removed by the next write
// of that file; those of a run still going, and other files, stay.
TEST_F(Writers, TemporariesOfEarlierRunsAreRemoved) {
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string dead = std::to_string(gone), alive = std::to_string(::getpid());
    for (const Writer& w : writers()) {
        SCOPED_TRACE(w.name);
        const std::string name = std::string("工程") + w.ext;
        const std::vector<std::string> stale = {"." + name + ".tmp" + dead + "-0",
                                                name + ".tmp-" + dead + "-1"};
        const std::vector<std::string> kept = {
            "." + name + ".tmp" + alive + "-0", name + ".tmp-" + alive + "-3", name + ".tmp",
            "other" + std::string(w.ext) + ".tmp-" + dead + "-1"};
        for (const auto& n : stale) std::ofstream(dir / n) << "half";
        for (const auto& n : kept) std::ofstream(dir / n) << "half";
        // Old enough to be no run's that is still going.
        const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
        for (const auto& n : stale) fs::last_write_time(dir / n, old);
        ASSERT_EQ(w.write(dir / name, "1"), std::nullopt);
        std::vector<std::string> expected = kept;
        expected.push_back(name);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names(), expected);
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
}

// A name of up to 255 bytes, the most the file system takes (85 Chinese characters).
TEST_F(Writers, TheLongestNamesAreWritten) {
    for (const Writer& w : writers()) {
        SCOPED_TRACE(w.name);
        std::string name;
        while (name.size() + 3 + std::strlen(w.ext) <= 255) name += "墙";
        while (name.size() + std::strlen(w.ext) < 255) name += "a";
        name += w.ext;
        ASSERT_EQ(name.size(), 255u);
        EXPECT_EQ(w.write(dir / name, "1"), std::nullopt);
        EXPECT_EQ(w.write(dir / name, "2"), std::nullopt);
        EXPECT_EQ(names(), std::vector<std::string>{name});
        fs::remove(dir / name);
    }
}

} // namespace
} // namespace daimo::project
