#include "cli/cli.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <iostream>
#include <unistd.h>

namespace {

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
    try {
        return daimo::runCli(args, std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "daimo-cli: " << e.what() << "\n";
        return 2;
    }
}
