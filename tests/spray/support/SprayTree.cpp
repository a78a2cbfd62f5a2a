/*
 * Helpers that lay out the files the spray build tests run against: a program directory whose
 * convt work tree links the real texture compiler, generated pictures, and a Steam tree under a
 * test HOME. The useXCompiler functions replace convt/vtex with shell scripts that record their
 * process id through writePid, so a test can wait for that file with appears() before it cancels
 * or releases a build. textureInfo and workTreeFiles inspect what a build left behind.
 * prepareProgramDirectory must run before any useXCompiler call, because those remove the
 * convt/vtex link it makes.
 */
#include "SprayTree.h"

#include "ChildProcess.h"
#include "TempDir.h"

#include <FreeImage.h>

#include <array>
#include <chrono>
#include <memory>
#include <stdexcept>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace tavrix::testing {

namespace fs = std::filesystem;

// The path comes from the TAVRIX_VTEX macro, so it is fixed when the tests are built.
std::string realCompiler() {
    return TAVRIX_VTEX;
}

// Each row is written through its scan line, three bytes per pixel, at FreeImage's colour offsets.
// Red rises with x and green with y, from 0 up to at most 254, and blue holds (width + height) %
// 256 for the whole picture. For example, 64 x 64 gives blue 128, and x = 3 of width 4 gives red
// 765 / 4 = 191.
void writePicture(const fs::path& path, int width, int height) {
    const std::unique_ptr<FIBITMAP, void (*)(FIBITMAP*)> bitmap(
        FreeImage_Allocate(width, height, 24), FreeImage_Unload);
    for (int y = 0; y < height; ++y) {
        BYTE* row = FreeImage_GetScanLine(bitmap.get(), y);
        for (int x = 0; x < width; ++x) {
            row[3 * x + FI_RGBA_RED] = static_cast<BYTE>(255 * x / width);
            row[3 * x + FI_RGBA_GREEN] = static_cast<BYTE>(255 * y / height);
            row[3 * x + FI_RGBA_BLUE] = static_cast<BYTE>((width + height) % 256);
        }
    }
    // The folder is made before saving, so a name may include subfolders below the pictures
    // folder.
    fs::create_directories(path.parent_path());
    // The format comes from the extension alone. If FreeImage does not know the extension, the
    // save returns false and this throws.
    const FREE_IMAGE_FORMAT format = FreeImage_GetFIFFromFilename(path.c_str());
    if (!FreeImage_Save(format, bitmap.get(), path.c_str(), 0))
        throw std::runtime_error("cannot write " + path.string());
}

void prepareProgramDirectory(const fs::path& program) {
    // The settings file holds only an empty [DEBUG] section.
    writeFile(program / "settings.ini", "[DEBUG]\n");
    // Short texts the tests name, before the shipped English ones (the first of a key wins).
    writeFile(program / "language.ini",
              "[ERROR]\n"
              "WrongSprayfileSize=The spray is too big.\n"
              "WrongAnifileSize=The animation is too big.\n"
              "[STATUS]\n"
              "SpraysDone=Sprays done.\n"
              "AniSprayDone=Animation done.\n"
              "SprayNames=Names:\n" +
                  readFile(fs::path(TAVRIX_SOURCE_DIR) / "resources/language.ini"));
    // These are the compiler's input and output folders for animations and its import folder.
    // workTreeFiles lists what is left below hl2.
    for (const char* folder : {"hl2/materialsrc/animated", "hl2/materials/animated", "imports"})
        fs::create_directories(program / "convt" / folder);
    // The compiler in convt is a link to the built one. create_symlink throws if convt/vtex
    // already exists, so each program directory is prepared only once.
    fs::create_symlink(realCompiler(), program / "convt/vtex");
}

// copy_file throws if the target exists. The decoder is linked from the same folder as the given
// binary.
void preparePortableProgram(const fs::path& program, const fs::path& tavrix) {
    prepareProgramDirectory(program);
    fs::copy_file(tavrix, program / "tavrix");
    fs::create_symlink(tavrix.parent_path() / "tavrix-decode", program / "tavrix-decode");
}

// The script runs with the compiler's arguments, in convt as its working directory.
void useStandInCompiler(const fs::path& program, const std::string& script) {
    const fs::path compiler = program / "convt/vtex";
    // remove deletes the link itself, not the real compiler it points to.
    fs::remove(compiler);
    writeFile(compiler, "#!/bin/sh\n" + script + "\n");
    // owner_all replaces the mode with read, write and execute for the owner, so the shell line
    // can run the script.
    fs::permissions(compiler, fs::perms::owner_all);
}

namespace {

// Shell lines that write the script's process id to `pidFile`, appearing only complete.
std::string writePid(const fs::path& pidFile) {
    // The id is written to a .part file first and then renamed. appears() watches for IN_MOVED_TO,
    // so it wakes on the rename and never sees a half-written file.
    return "echo $$ > '" + pidFile.string() + ".part'; mv '" + pidFile.string() + ".part' '" +
           pidFile.string() + "'\n";
}

} // namespace

void useHangingCompiler(const fs::path& program, const fs::path& pidFile) {
    // exec keeps the shell's process id, so the id in pidFile is the id of the sleeping process a
    // test then has to stop.
    useStandInCompiler(program, writePid(pidFile) + "exec sleep 60");
}

void useHangingSecondCompiler(const fs::path& program, const fs::path& pidFile,
                              const fs::path& firstDone) {
    // On the first run firstDone is absent, so the script skips the if, touches firstDone and
    // writes 100 zero bytes to the output spray. Every later run finds firstDone, writes its id
    // and sleeps without ever reaching touch. firstDone must not exist before the first build.
    useStandInCompiler(program, "if [ -e '" + firstDone.string() + "' ]; then\n" +
                                    writePid(pidFile) + "exec sleep 60\nfi\ntouch '" +
                                    firstDone.string() +
                                    "'\nhead -c 100 /dev/zero > hl2/materials/animated/spray.vtf");
}

void useCompilerHeldUntil(const fs::path& program, const fs::path& pidFile, const fs::path& release,
                          int bytes) {
    // The script checks for the release file every 10 ms. Only then does it write `bytes` zero
    // bytes as the spray.
    useStandInCompiler(program, writePid(pidFile) + "while [ ! -e '" + release.string() +
                                    "' ]; do sleep 0.01; done\nhead -c " + std::to_string(bytes) +
                                    " /dev/zero > hl2/materials/animated/spray.vtf");
}

bool appears(const fs::path& file) {
    // Woken by the folder's own events, so the wait ends as the file is made; the ceiling only
    // keeps a broken test from hanging.
    const int events = ::inotify_init1(IN_CLOEXEC);
    // If inotify is unavailable, the function makes a single check with no waiting.
    if (events < 0)
        return fs::exists(file);
    ::inotify_add_watch(events, file.parent_path().c_str(), IN_CREATE | IN_MOVED_TO);
    const auto ceiling = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!fs::exists(file) && std::chrono::steady_clock::now() < ceiling) {
        pollfd ready{events, POLLIN, 0};
        // The 1000 ms timeout makes the loop re-check at least once a second, even if no event
        // arrives.
        if (::poll(&ready, 1, 1000) > 0) {
            // Reading empties the queued events so the next poll blocks again. What the events
            // contain is never looked at.
            std::array<char, 4096> drained{};
            (void)::read(events, drained.data(), drained.size());
        }
    }
    ::close(events);
    return fs::exists(file);
}

fs::path prepareSteamTree(const fs::path& home) {
    // The file holds only the user block with the language, so there is no InstallPath. Steam has
    // to be found by its ~/.local/share/Steam folder.
    writeFile(home / ".steam/registry.vdf",
              "\"Registry\" { \"HKCU\" { \"Software\" { \"Valve\" { \"Steam\" {\n"
              "\"language\" \"english\" } } } } }\n");
    // With an English client the game folder is the bare cstrike subfolder, with no language
    // suffix.
    const fs::path game = home / ".local/share/Steam/steamapps/alice/counter-strike source/cstrike";
    fs::create_directories(game);
    return game;
}

std::string textureInfo(const fs::path& vtf) {
    // The compiler runs with / as its working directory. Any nonzero exit gives an empty string,
    // the same result as empty output.
    const ProgramRun run = runProgram(realCompiler(), {"--info", vtf.string()}, "/");
    return run.exitCode == 0 ? run.out : std::string();
}

std::vector<std::string> workTreeFiles(const fs::path& program) {
    std::vector<std::string> files;
    // recursive_directory_iterator throws if convt/hl2 is missing. The order of the names follows
    // the directory walk, not sorting.
    for (const auto& entry : fs::recursive_directory_iterator(program / "convt/hl2")) {
        if (!entry.is_directory())
            files.push_back(fs::relative(entry.path(), program / "convt").string());
    }
    return files;
}

} // namespace tavrix::testing
