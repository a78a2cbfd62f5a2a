// Stands in for the dialog program: prints its arguments, one a line, then its current folder.
#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    for (int i = 0; i < argc; ++i)
        std::printf("%s\n", argv[i]);
    std::printf("%s\n", std::filesystem::current_path().c_str());
    return 7;
}
