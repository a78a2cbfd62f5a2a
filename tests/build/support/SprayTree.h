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

// Puts a shell script in the compiler's place, run in convt with the compiler's arguments.
void useStandInCompiler(const std::filesystem::path& program, const std::string& script);

// A Steam tree of 2008's layout under home, English, with account "alice" and Counter-Strike:
// Source; gives the game folder.
std::filesystem::path prepareSteamTree(const std::filesystem::path& home);

// What `vtex --info` prints for a texture; empty when it cannot read it.
std::string textureInfo(const std::filesystem::path& vtf);

// The files left below the work tree's input and output folders.
std::vector<std::string> workTreeFiles(const std::filesystem::path& program);

} // namespace tavrix::testing
