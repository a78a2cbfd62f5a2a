#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tavrix::testing {

// The built texture compiler.
std::string realCompiler();

// Writes a picture of width x height in the format its extension names: a colour gradient, so
// that every picture's pixels differ.
void writePicture(const std::filesystem::path& path, int width, int height);

// A program directory as the build leaves it: settings.ini, a language.ini with short texts,
// and the work tree with the real compiler as convt/vtex.
void prepareProgramDirectory(const std::filesystem::path& program);

// A portable copy of the program `tavrix` in a program directory made as above, with the decoder
// it starts beside it: its own folder is its program directory.
void preparePortableProgram(const std::filesystem::path& program,
                            const std::filesystem::path& tavrix);

// Puts a shell script in the compiler's place, run in convt with the compiler's arguments.
void useStandInCompiler(const std::filesystem::path& program, const std::string& script);

// A stand-in compiler that writes its process id to `pidFile` (complete, by renaming) and hangs.
void useHangingCompiler(const std::filesystem::path& program, const std::filesystem::path& pidFile);

// A stand-in compiler that makes a 100-byte spray the first time and hangs every time after: it
// writes its process id to `pidFile` (complete, by renaming) and sleeps. `firstDone` marks the
// first run.
void useHangingSecondCompiler(const std::filesystem::path& program,
                              const std::filesystem::path& pidFile,
                              const std::filesystem::path& firstDone);

// A stand-in compiler that writes its process id to `pidFile` and then waits until `release`
// exists before it makes a spray of `bytes` bytes.
void useCompilerHeldUntil(const std::filesystem::path& program,
                          const std::filesystem::path& pidFile,
                          const std::filesystem::path& release, int bytes);

// Waits until `file` exists, with a generous ceiling for slow builds; false when it never came.
bool appears(const std::filesystem::path& file);

// A Steam tree of 2008's layout under home, English, with account "alice" and Counter-Strike:
// Source; gives the game folder.
std::filesystem::path prepareSteamTree(const std::filesystem::path& home);

// What `vtex --info` prints for a texture; empty when it cannot read it.
std::string textureInfo(const std::filesystem::path& vtf);

// The files left below the work tree's input and output folders.
std::vector<std::string> workTreeFiles(const std::filesystem::path& program);

} // namespace tavrix::testing
