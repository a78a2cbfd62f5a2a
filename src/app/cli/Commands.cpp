#include "app/cli/Command.h"

#include "app/cli/CreateCommand.h"
#include "app/cli/ImportCommands.h"
#include "app/cli/ListCommand.h"

#include <array>

namespace tavrix::app {

std::span<const Command> allCommands() {
    // Each command is defined in a file of its own and listed here.
    static const std::array commands{
        Command{"list", "list [--account NAME] print the folders, accounts and games found",
                runListCommand},
        Command{
            "create",
            "create [--as-is | --fit-limit BYTES] [--account NAME] [--game NAME] FILE...\n"
            "                        one spray per picture, fitted to the game's limit\n"
            "                        (--fit-limit 122880: 120 KB, older games) unless --as-is\n"
            "  create --animated [--frame-size N] FILE...\n"
            "                        one animated spray of all pictures\n"
            "  create --animated --fit [--fit-limit BYTES] FILE...\n"
            "                        one animated spray, its frame size and step chosen to fit\n"
            "  create --fade FAR [--fade-level N] [--animated] FILE...\n"
            "                        fading sprays: from mip level N on (default 2, a quarter\n"
            "                        of the size) the game shows FAR",
            runCreateCommand},
        Command{"import-gif", "import-gif FILE       split an animated GIF into frame files",
                runImportGifCommand},
        Command{"import-wad", "import-wad FILE       turn a Half-Life 1 spray into a PCX file",
                runImportWadCommand},
    };
    return commands;
}

} // namespace tavrix::app
