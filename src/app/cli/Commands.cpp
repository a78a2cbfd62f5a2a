/*
 * Builds the table of subcommands that the command line dispatches on, each entry pairing a name
 * with its usage forms and the function that runs it. The forms are compile-time arrays of a usage
 * line and the language key of its help text. The table is a function-local static, so it is built
 * on the first call and the returned span stays valid for the rest of the run.
 */
#include "app/cli/Command.h"

#include "app/cli/CreateCommand.h"
#include "app/cli/ImportCommands.h"
#include "app/cli/ListCommand.h"
#include "app/cli/SpraysCommand.h"

#include <array>

namespace tavrix::app {

namespace {

namespace lang = config::lang;

constexpr std::array kListForms{CommandForm{"list [--account NAME]", lang::kCliHelpList}};
// Create gets five forms because its option groups rule one another out, and each group has its
// own help text.
constexpr std::array kCreateForms{
    CommandForm{"create [--as-is | --fit-limit BYTES] [--account NAME] [--game NAME] FILE...",
                lang::kCliHelpCreate},
    CommandForm{"create --animated [--frame-size N] FILE...", lang::kCliHelpCreateAnimated},
    CommandForm{"create --animated --fit [--fit-limit BYTES] FILE...", lang::kCliHelpCreateFit},
    CommandForm{"create --fade FAR [--fade-level N] [--animated] FILE...",
                lang::kCliHelpCreateFade},
    CommandForm{"create --dry-run [OPTION...] FILE...", lang::kCliHelpCreateDryRun},
};
constexpr std::array kImportGifForms{CommandForm{
    "import-gif [--from S] [--to S] [--all] [--by-time] FILE", lang::kCliHelpImportGif}};
constexpr std::array kImportWadForms{CommandForm{"import-wad FILE", lang::kCliHelpImportWad}};
constexpr std::array kSpraysForms{CommandForm{
    "sprays [--account NAME] [--game NAME] [--remove NAME | --use NAME]", lang::kCliHelpSprays}};

} // namespace

// The entries of the returned span keep the order in which they are listed here.
std::span<const Command> allCommands() {
    // Each command is defined in a file of its own and listed here.
    static const std::array commands{
        Command{"list", kListForms, runListCommand},
        Command{"create", kCreateForms, runCreateCommand},
        Command{"import-gif", kImportGifForms, runImportGifCommand},
        Command{"import-wad", kImportWadForms, runImportWadCommand},
        Command{"sprays", kSpraysForms, runSpraysCommand},
    };
    return commands;
}

} // namespace tavrix::app
