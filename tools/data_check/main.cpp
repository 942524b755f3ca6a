// lumbaroka-data-check [DIR]: checks the catalog files in DIR (by default the source tree's data/
// folder) and prints one line per problem. Exit status 0 when the catalog is clean, 1 otherwise.

#include <cstdio>
#include <cstring>
#include <string>

#include "data_checker.h"

int main(int argc, char** argv) {
    if (argc > 2 || (argc == 2 && (!std::strcmp(argv[1], "-h") || !std::strcmp(argv[1], "--help")))) {
        std::fprintf(stderr, "usage: lumbaroka-data-check [DIR]\n"
                             "Checks the catalog files in DIR (default: %s/data).\n", LUMBAROKA_SOURCE_DIR);
        return argc > 2 ? 2 : 0;
    }
    const std::string dir = argc == 2 ? std::string(argv[1]) : std::string(LUMBAROKA_SOURCE_DIR) + "/data";
    const auto problems = datacheck::check_dir(dir);
    for (const auto& p : problems) std::printf("%s\n", datacheck::format(p).c_str());
    if (problems.empty()) {
        std::fprintf(stderr, "%s: %zu files, no problems\n", dir.c_str(), datacheck::catalog_files().size());
        return 0;
    }
    std::fprintf(stderr, "%s: %zu problem(s)\n", dir.c_str(), problems.size());
    return 1;
}
