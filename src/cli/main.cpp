#include "cli/cli.h"

#include <iostream>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        return daimo::runCli(args, std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "daimo-cli: " << e.what() << "\n";
        return 2;
    }
}
