#include "project/replace_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace daimo::project {

namespace {

// A new, empty file beside path that no other run uses.
std::optional<std::string> reserveTemporary(const std::string& path, std::string& error) {
    static int serial = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name =
            path + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(++serial);
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            close(fd);
            return name;
        }
        if (errno != EEXIST) break;
    }
    error = std::strerror(errno);
    return std::nullopt;
}

} // namespace

std::optional<std::string> replaceFile(const std::string& path, const FileWriter& write) {
    std::string why;
    const std::optional<std::string> temporary = reserveTemporary(path, why);
    if (!temporary) return why;
    std::optional<std::string> error = write(*temporary);
    if (!error && std::rename(temporary->c_str(), path.c_str()) != 0)
        error = std::string(std::strerror(errno));
    if (error) std::remove(temporary->c_str());
    return error;
}

std::optional<std::string> writeWhole(const std::string& file, std::string_view bytes) {
    const int fd = open(file.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) return std::string(std::strerror(errno));
    std::optional<std::string> error;
    std::size_t done = 0;
    while (done < bytes.size() && !error) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0)
            error = std::strerror(errno);
        else
            done += static_cast<std::size_t>(n);
    }
    if (!error && fsync(fd) != 0) error = std::strerror(errno);
    if (close(fd) != 0 && !error) error = std::strerror(errno);
    return error;
}

} // namespace daimo::project
