#include "project/replace_file.h"

#include "app/system_error.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace daimo::project {

namespace {

// Hidden temporaries of ours: the prefix, a fixed number of random letters, the suffix. Their
// length does not depend on the target's, so a name of 255 bytes can be written too.
constexpr std::string_view tempPrefix = ".daimo-";
constexpr std::string_view tempSuffix = ".tmp";
constexpr std::size_t tempLetters = 8;
// A temporary nobody holds and that is older than this is left over from a killed run.
constexpr time_t staleSeconds = 60;

struct Fd {
    int fd = -1;
    Fd() = default;
    explicit Fd(int f) : fd(f) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

std::string dirOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string baseOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Whether the kernel would follow the link as it follows one in open(): in a sticky folder
// that anyone may write (/tmp), only a link of the user's own or of the folder's owner.
bool mayFollow(const std::string& link, const struct stat& st) {
    struct stat folder {};
    const std::string dir = dirOf(link);
    if (::stat(dir.empty() ? "." : dir.c_str(), &folder) != 0) return true;
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !shared || st.st_uid == ::geteuid() || st.st_uid == folder.st_uid;
}

// The file path names once every link on the way is followed; a link to a file that is not
// there names that file. An error for a loop, and for a link someone else put into a shared
// folder.
std::optional<std::string> followLinks(const std::string& path, std::string& target) {
    target = path;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return std::nullopt;
        if (!mayFollow(target, st)) return std::string("不跟随他人在公共文件夹中建立的符号链接");
        std::string link(std::size_t(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        for (;;) {
            const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
            if (n < 0) return std::nullopt; // gone meanwhile: the steps after it say what is there
            if (static_cast<std::size_t>(n) < link.size()) {
                link.resize(static_cast<std::size_t>(n));
                break;
            }
            link.resize(link.size() * 2);
        }
        target = !link.empty() && link[0] == '/' ? link : dirOf(target) + link;
    }
    return systemErrorText(ELOOP);
}

std::string randomName() {
    static std::mt19937_64 random(std::random_device{}() ^ static_cast<unsigned>(::getpid()));
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string name(tempPrefix);
    for (std::size_t i = 0; i < tempLetters; ++i) name += letters[random() % 36];
    name += tempSuffix;
    return name;
}

bool isOurTemporary(std::string_view name) {
    if (name.size() != tempPrefix.size() + tempLetters + tempSuffix.size()) return false;
    if (name.substr(0, tempPrefix.size()) != tempPrefix) return false;
    if (name.substr(name.size() - tempSuffix.size()) != tempSuffix) return false;
    for (char c : name.substr(tempPrefix.size(), tempLetters))
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

// The process id in "<digits>-<digits>", the tail of the temporaries earlier versions made;
// nothing for any other text.
std::optional<long> pidOfTail(std::string_view tail) {
    const std::size_t dash = tail.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash + 1 == tail.size()) return {};
    long pid = 0;
    for (std::size_t i = 0; i < tail.size(); ++i) {
        if (i == dash) continue;
        if (tail[i] < '0' || tail[i] > '9') return {};
        if (i < dash && pid < 100000000) pid = pid * 10 + (tail[i] - '0');
    }
    return pid;
}

bool processRuns(long pid) {
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

// Removes what killed runs left in the folder: temporaries of ours that no run holds, and
// those of earlier versions for this target (".NAME.tmpPID-N", "NAME.tmp-PID-N") whose
// process is gone. Only files older than a minute.
void removeStale(const std::string& dir, const std::string& base) {
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return;
    const int dfd = ::dirfd(d);
    const std::string hiddenOld = "." + base + ".tmp", visibleOld = base + ".tmp-";
    const time_t now = ::time(nullptr);
    while (const dirent* e = ::readdir(d)) {
        const std::string_view name = e->d_name;
        const bool ours = isOurTemporary(name);
        std::optional<long> pid;
        if (!ours && name.size() > hiddenOld.size() &&
            name.substr(0, hiddenOld.size()) == hiddenOld)
            pid = pidOfTail(name.substr(hiddenOld.size()));
        else if (!ours && name.size() > visibleOld.size() &&
                 name.substr(0, visibleOld.size()) == visibleOld)
            pid = pidOfTail(name.substr(visibleOld.size()));
        if (!ours && (!pid || processRuns(*pid))) continue;
        const Fd fd(::openat(dfd, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat st {};
        if (fd.fd < 0 || ::fstat(fd.fd, &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (now - st.st_mtime < staleSeconds) continue;
        if (::flock(fd.fd, LOCK_EX | LOCK_NB) != 0) continue; // a run is writing it
        ::unlinkat(dfd, e->d_name, 0);
    }
    ::closedir(d);
}

bool unnamedAllowed = true;

// An unnamed file is opened and linked through /proc/self/fd.
bool haveProcFd() {
    static const bool have = ::access("/proc/self/fd", X_OK) == 0;
    return have && unnamedAllowed;
}

std::string procPath(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

std::optional<std::string> writeAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return systemErrorText(errno);
        done += static_cast<std::size_t>(n);
    }
    return std::nullopt;
}

std::optional<std::string> replace(const std::string& path, const FileWriter* writer,
                                   std::string_view bytes, FileStamp* written) {
    std::string target;
    if (auto loop = followLinks(path, target)) return loop;
    const std::string dir = dirOf(target), base = baseOf(target);
    if (base.empty() || base == "." || base == "..") return std::string("这是一个文件夹");

    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) return systemErrorText(errno);
    if (exists) {
        if (S_ISDIR(old.st_mode)) return std::string("这是一个文件夹");
        if (!S_ISREG(old.st_mode)) return std::string("这不是普通文件，不能替换");
        // What no one may write is refused for root too; otherwise what the user could not
        // open for writing.
        if ((old.st_mode & 0222) == 0) return std::string("文件是只读的");
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
            return errno == EACCES || errno == EPERM ? std::string("没有写入此文件的权限")
                                                     : systemErrorText(errno);
    }
    const std::string folder = dir.empty() ? "." : dir;
    const Fd dirFd(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (dirFd.fd < 0) return systemErrorText(errno == ENOENT ? ENOENT : errno);
    removeStale(dir, base);

    // An unnamed file in the folder where there can be one, else a hidden name of ours; held
    // (flock) while it is written, so no other run takes it for a stale one.
    std::string name; // its name in the folder, once it has one
    Fd fd(haveProcFd() ? ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666) : -1);
    const auto cannotMake = [](int error) {
        return error == EACCES || error == EPERM ? std::string("没有在此文件夹中建立文件的权限")
                                                 : systemErrorText(error);
    };
    if (fd.fd < 0 && haveProcFd() && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        return cannotMake(errno);
    if (fd.fd < 0) {
        for (int attempt = 0; attempt < 100 && fd.fd < 0; ++attempt) {
            name = randomName();
            fd.fd = ::openat(dirFd.fd, name.c_str(),
                             O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (fd.fd < 0 && errno != EEXIST) return cannotMake(errno);
        }
        if (fd.fd < 0) return systemErrorText(EEXIST);
    }
    ::flock(fd.fd, LOCK_EX | LOCK_NB);
    const auto fail = [&](std::string why) {
        if (!name.empty()) ::unlinkat(dirFd.fd, name.c_str(), 0);
        return std::optional<std::string>(std::move(why));
    };

    std::optional<std::string> error =
        writer ? (*writer)(name.empty() ? procPath(fd.fd) : folder + "/" + name)
               : writeAll(fd.fd, bytes);
    if (error) return fail(*error);
    if (::fsync(fd.fd) != 0) return fail(systemErrorText(errno));
    if (exists) {
        // The owner where the user may give it (root), else the group where the user is in it;
        // the mode then, without the set-id bits of an owner or group not kept.
        bool ownerKept = ::fchown(fd.fd, old.st_uid, old.st_gid) == 0;
        bool groupKept = ownerKept || ::fchown(fd.fd, static_cast<uid_t>(-1), old.st_gid) == 0;
        struct stat now {};
        if (::fstat(fd.fd, &now) == 0) {
            ownerKept = now.st_uid == old.st_uid;
            groupKept = now.st_gid == old.st_gid;
        }
        mode_t mode = old.st_mode & 07777;
        if (!ownerKept) mode &= ~mode_t(S_ISUID);
        if (!groupKept) mode &= ~mode_t(S_ISGID);
        if (::fchmod(fd.fd, mode) != 0) return fail(systemErrorText(errno));
    }
    if (written) {
        struct stat st {};
        if (::fstat(fd.fd, &st) == 0)
            *written = {st.st_dev, st.st_ino, static_cast<std::int64_t>(st.st_size),
                        static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 +
                            st.st_mtim.tv_nsec};
    }
    if (name.empty()) {
        // The unnamed file gets a name only for the moment of the rename.
        for (int attempt = 0; attempt < 100 && name.empty(); ++attempt) {
            const std::string candidate = randomName();
            if (::linkat(AT_FDCWD, procPath(fd.fd).c_str(), dirFd.fd, candidate.c_str(),
                         AT_SYMLINK_FOLLOW) == 0)
                name = candidate;
            else if (errno != EEXIST)
                return systemErrorText(errno);
        }
        if (name.empty()) return systemErrorText(EEXIST);
    }
    if (::renameat(dirFd.fd, name.c_str(), dirFd.fd, base.c_str()) != 0)
        return fail(systemErrorText(errno));
    // The new name reaches the disk too.
    const Fd sync(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (sync.fd >= 0) ::fsync(sync.fd);
    return std::nullopt;
}

} // namespace

void allowUnnamedTemporaries(bool allow) {
    unnamedAllowed = allow;
}

std::optional<FileStamp> fileStamp(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return FileStamp{st.st_dev, st.st_ino, static_cast<std::int64_t>(st.st_size),
                     static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 +
                         st.st_mtim.tv_nsec};
}

std::optional<std::string> replaceFile(const std::string& path, const FileWriter& write,
                                       FileStamp* written) {
    return replace(path, &write, {}, written);
}

std::optional<std::string> replaceFile(const std::string& path, std::string_view bytes,
                                       FileStamp* written) {
    return replace(path, nullptr, bytes, written);
}

std::optional<std::string> writeWhole(const std::string& file, std::string_view bytes) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) return systemErrorText(errno);
    std::optional<std::string> error = writeAll(fd, bytes);
    if (!error && ::fsync(fd) != 0) error = systemErrorText(errno);
    if (::close(fd) != 0 && !error) error = systemErrorText(errno);
    return error;
}

std::string systemErrorText(int error) {
    return daimo::systemErrorText(error);
}

UpdateLock::UpdateLock(const std::string& path) {
    std::string target;
    followLinks(path, target);
    const std::string dir = dirOf(target);
    fd_ = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return;
    int locked;
    while ((locked = ::flock(fd_, LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (locked != 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

UpdateLock::~UpdateLock() {
    if (fd_ >= 0) ::close(fd_);
}

} // namespace daimo::project
