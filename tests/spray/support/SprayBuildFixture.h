#pragma once

#include "ScriptedPrompt.h"
#include "SprayTree.h"
#include "TempDir.h"
#include "config/IniFile.h"
#include "spray/SprayBuild.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tavrix::spray {

namespace fs = std::filesystem;

// A prepared program directory with the real compiler and a Steam tree under a HOME of its own,
// for running the builds through the core as the dialog and the command line do.
class SprayBuildFixture : public ::testing::Test {
protected:
    SprayBuildFixture()
        : program(root.path() / "program"), pictures(root.path() / "pictures"),
          home(root.path() / "home"), homeVariable("HOME", home.string()) {
        testing::prepareProgramDirectory(program);
        gameFolder = testing::prepareSteamTree(home);
        logoFolder = gameFolder / "materials/vgui/logos";
        languageReader.SetPath((program / "language.ini").string());
    }

    // A picture of the given size below the pictures folder; gives its full path.
    std::string picture(const std::string& name, int width, int height) {
        const fs::path path = pictures / name;
        testing::writePicture(path, width, height);
        return path.string();
    }

    // The other tests' stand-in compilers, all named vtex, are not waited for.
    BuildRequest request(const std::vector<std::string>& frames, int chosenFrameSize = 0) const {
        BuildRequest request;
        request.programDirectory = program.string();
        request.gameFolder = gameFolder.string();
        request.logoFolder = logoFolder.string();
        request.framePaths = frames;
        request.chosenFrameSize = chosenFrameSize;
        request.compiler = (program / "convt/vtex").string();
        request.otherCompilerWait = [](const platform::CancelToken&) {};
        return request;
    }

    BuildReport single(const std::vector<std::string>& frames) {
        return createSingleSprays(request(frames), languageReader, prompt);
    }
    BuildReport animated(const std::vector<std::string>& frames, int chosenFrameSize = 0) {
        return createAnimatedSpray(request(frames, chosenFrameSize), languageReader, prompt);
    }

    std::string spray(const std::string& fileName) const {
        return (logoFolder / fileName).string();
    }

    testing::TempDir root;
    fs::path program;
    fs::path pictures;
    fs::path home;
    testing::ScopedEnv homeVariable;
    fs::path gameFolder;
    fs::path logoFolder;
    config::IniFile languageReader;
    testing::ScriptedPrompt prompt;
};

// The material text with the given texture name, as the game reads it.
inline std::string expectedMaterial(const std::string& name) {
    return "\"LightmappedGeneric\"\r\n{\r\n   \"$basetexture\" \"VGUI\\logos\\" + name +
           "\"\r\n   \"$decal\" 1\r\n   \"$decalscale\" 1\r\n}";
}

} // namespace tavrix::spray
