#pragma once

#include "app/cli/CreateCommand.h"

#include "CommandFixture.h"
#include "PictureMaking.h"
#include "SprayTree.h"

#include <filesystem>
#include <string>

namespace tavrix::testing {

// Runs `tavrix create` in a prepared program directory with the real compiler, and a Steam tree
// under a temporary HOME.
class CreateCommandFixture : public CommandFixture {
protected:
    CreateCommandFixture() {
        prepareProgramDirectory(program);
        logoFolder = prepareSteamTree(home) / "materials/vgui/logos";
    }

    std::string picture(const std::string& name, int width, int height) {
        const std::filesystem::path path = root.path() / "pictures" / name;
        writePicture(path, width, height);
        return path.string();
    }

    int run(const Arguments& arguments) {
        return CommandFixture::run(
            [](const Arguments& a, std::FILE* out, platform::Prompt& p) {
                return app::createCommand(a, out, p);
            },
            arguments);
    }

    std::string spray(const std::string& name) const { return (logoFolder / name).string(); }

    std::filesystem::path logoFolder;
};

} // namespace tavrix::testing
