#pragma once
// A file written whole or not at all. Every writer of a file the user names (project save,
// calculation book, batch results) goes through replaceFile:
//
// - a link is followed, also one to a file not there yet: the file it names is written and
//   the link stays;
// - only a regular file is replaced, and only one the user could open for writing (one
//   without any write permission is refused for root too, as editors do); the new file keeps
//   the mode, group and, where the user may give it, the owner of the old one;
// - the contents go into an unnamed file in the target's folder (O_TMPFILE; where the file
//   system has none, a hidden name of fixed length), are flushed, checked and synced, and the
//   file is then renamed over the target: the target holds its old contents or the whole new
//   ones, and a killed run leaves nothing beside it. A temporary that an earlier, killed run
//   left there is removed.
//
// The error texts are short Chinese sentences without the path: the caller names the file.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace daimo::project {

// Fills the temporary file it is given (a path that opens it; it may be truncated and written
// from the start); the error text when it could not.
using FileWriter = std::function<std::optional<std::string>(const std::string& temporary)>;

// Which file a path held when it was read or written: a changed stamp means someone wrote it.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    bool operator==(const FileStamp& o) const {
        return device == o.device && inode == o.inode && size == o.size &&
               modifiedNs == o.modifiedNs;
    }
    bool operator!=(const FileStamp& o) const { return !(*this == o); }
};

// The stamp of the file path names (links followed); nothing when there is none.
std::optional<FileStamp> fileStamp(const std::string& path);

// Replaces the file at path with what write puts into the temporary file; the error text
// when it could not (the old file is then as it was). written, when given, receives the stamp
// of the new file.
std::optional<std::string> replaceFile(const std::string& path, const FileWriter& write,
                                       FileStamp* written = nullptr);
// The same with the whole contents at hand.
std::optional<std::string> replaceFile(const std::string& path, std::string_view bytes,
                                       FileStamp* written = nullptr);

// Writes bytes into file (truncated first) and flushes them to disk.
std::optional<std::string> writeWhole(const std::string& file, std::string_view bytes);

// Whether replaceFile may use an unnamed temporary where the file system has one (true); the
// tests turn it off to run the named one.
void allowUnnamedTemporaries(bool allow);

// The system's error as a short Chinese text ("磁盘空间不足").
std::string systemErrorText(int error);

// Held by a run that reads a file, changes it and writes it back, from before the reading to
// after the writing, so that two such runs on one file (a daimo-cli --save beside another, or
// beside the program's 保存) do not lose each other's change: an advisory lock on the folder
// the file is in, which every such writer takes. Blocks until it is held; where the folder
// cannot be locked, the run goes on without.
class UpdateLock {
public:
    explicit UpdateLock(const std::string& path);
    ~UpdateLock();
    UpdateLock(const UpdateLock&) = delete;
    UpdateLock& operator=(const UpdateLock&) = delete;

private:
    int fd_ = -1;
};

} // namespace daimo::project
