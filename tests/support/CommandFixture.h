#pragma once

#include "ScriptedPrompt.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix::testing {

// A program directory and a HOME of their own under one temporary folder, for running a
// command the way a user starts a portable copy: from its folder, its printout captured.
class CommandFixture : public ::testing::Test {
protected:
    using Arguments = std::vector<std::string>;
    using CommandFunction = int (*)(const Arguments&, std::FILE*, platform::Prompt&);

    CommandFixture()
        : home(makeFolder("home")), program(makeFolder("program")), homeVariable("HOME", home) {}

    // A new folder below the temporary root, by its real path.
    std::filesystem::path makeFolder(std::string_view name) {
        std::filesystem::create_directories(root.path() / name);
        return std::filesystem::canonical(root.path() / name);
    }

    // Runs the command from the program directory, as a program that lies there; what it prints
    // lands in `output`.
    int run(CommandFunction command, const Arguments& arguments) {
        const ScopedCurrentDir inProgram(program);
        const ScopedInstallation installedThere(program);
        int status = 0;
        output = captureOutput([&](std::FILE* out) { status = command(arguments, out, prompt); });
        return status;
    }

    TempDir root;
    std::filesystem::path home;
    std::filesystem::path program;
    ScopedEnv homeVariable;
    ScriptedPrompt prompt;
    std::string output;
};

} // namespace tavrix::testing
