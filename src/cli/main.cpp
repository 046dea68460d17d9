#include "cli/cli.h"
#include "project/replace_file.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <streambuf>
#include <unistd.h>

namespace {

// Standard output through write(2) with a buffer of its own, keeping the first error: a full
// disk, /dev/full or a closed descriptor must not end the run with status 0.
class OutputBuffer : public std::streambuf {
public:
    explicit OutputBuffer(int fd) : fd_(fd) { setp(buffer_, buffer_ + sizeof buffer_); }
    ~OutputBuffer() override { sync(); }
    // The first error (errno) of a write, 0 when every byte went out.
    int error() const { return error_; }
    void fail(int error) {
        if (!error_) error_ = error;
    }

protected:
    int_type overflow(int_type c) override {
        if (sync() != 0) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override {
        const char* p = pbase();
        while (p < pptr() && !error_) {
            const ssize_t n = ::write(fd_, p, static_cast<std::size_t>(pptr() - p));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0)
                fail(errno);
            else
                p += n;
        }
        setp(buffer_, buffer_ + sizeof buffer_);
        return error_ ? -1 : 0;
    }

private:
    int fd_;
    int error_ = 0;
    char buffer_[65536];
};

#ifdef DAIMO_CLI_BOOK
// A run that writes a calculation book or a spreadsheet goes on in the program beside this one
// that has the Qt and spreadsheet writers (the same command); a plain run never loads them. The
// path comes from this program's own, not from PATH.
int handOver(char** argv) {
    char self[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string book = DAIMO_CLI_BOOK;
    if (n > 0) {
        self[n] = '\0';
        const std::string path(self);
        book = path.substr(0, path.rfind('/') + 1) + DAIMO_CLI_BOOK;
    }
    argv[0] = book.data();
    execv(book.c_str(), argv);
    std::cerr << "daimo-cli: cannot start " << book
              << " to write the book: " << std::strerror(errno) << "\n";
    return 2;
}
#endif

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
#ifdef DAIMO_CLI_BOOK
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool xlsx = a == "--output" && i + 1 < args.size() && args[i + 1].size() >= 5 &&
                          args[i + 1].compare(args[i + 1].size() - 5, 5, ".xlsx") == 0;
        if (a == "--export" || xlsx) return handOver(argv);
    }
#endif
    // A closed standard descriptor is held by /dev/null, so that no file the run opens takes
    // its number; a closed standard output still fails the run.
    bool outputClosed = false;
    for (int fd = 0; fd <= 2; ++fd)
        if (::fcntl(fd, F_GETFD) < 0 && errno == EBADF) {
            if (fd == 1) outputClosed = true;
            ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        }
    // A file size limit makes a write fail (and the run say so), not end the process.
    std::signal(SIGXFSZ, SIG_IGN);
    OutputBuffer buffer(1);
    if (outputClosed) buffer.fail(EBADF);
    std::ostream out(&buffer);
    int status;
    try {
        status = daimo::runCli(args, out, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "daimo-cli: " << e.what() << "\n";
        status = 2;
    }
    out.flush();
    if (buffer.error()) {
        std::cerr << "daimo-cli：无法写入标准输出："
                  << (buffer.error() == EBADF ? std::string("标准输出已关闭")
                                              : daimo::project::systemErrorText(buffer.error()))
                  << "\n";
        return 2;
    }
    return status;
}
