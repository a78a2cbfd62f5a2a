/*
 * Makes each failure that the program words itself really happen and checks that failureReason
 * renders it from the Russian language file. The failures come from compiler runs, logo folders,
 * KeyValues parsing, and opening, listing, writing and copying files. Each case is a lambda
 * returning a platform::Outcome, and the loop runs it, requires a failure and compares the
 * rendered reason. Where the expected text holds strerror or strsignal, the system's own words are
 * compared as they come, not translated.
 */
#include "config/LanguageTexts.h"
#include "platform/FileSystem.h"
#include "platform/FileWriting.h"
#include "platform/KeyValues.h"
#include "platform/RegularFile.h"
#include "spray/LogoFolder.h"
#include "spray/TextureCompiler.h"

#include "SprayTree.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

namespace tavrix::spray {
namespace {

namespace fs = std::filesystem;

// Tavrix's own reasons for a failed compile, logo folder, Steam file, opened, written or copied
// file are the language file's texts, with their numbers and the system's words filled in after
// the look-up.
TEST(OwnReasons, AreSaidInThePlayersLanguage) {
    const testing::TempDir program;
    // convt exists, but with a null script no vtex is written into it, so the first run finds no
    // compiler (ENOENT).
    fs::create_directories(program.path() / "convt");
    // A file at game/materials blocks both the logo folder below it and the copy onto that name.
    testing::writeFile(program.path() / "game/materials", "a file where a folder should be");
    // An existing file, which a Keep write must not replace and which serves as the copy's source.
    testing::writeFile(program.path() / "taken", "a file whose name is taken");
    const config::IniFile russian(std::string(TAVRIX_SOURCE_DIR) +
                                  "/resources/languages/russian.ini");
    const auto compile = [&program](const char* script, std::chrono::milliseconds limit,
                                    const platform::CancelToken& cancel) {
        if (script)
            testing::useStandInCompiler(program.path(), script);
        return runTextureCompiler(program.str() + "/convt/vtex", program.str(), "x.tga", limit,
                                  cancel, [](const platform::CancelToken&) {});
    };
    const auto once = [&compile](const char* script) {
        return compile(script, kCompilerTimeLimit, platform::CancelToken::never());
    };
    // Cancelled before the run, so the compiler is stopped rather than left to finish its 30 s
    // sleep.
    platform::CancelToken cancelled;
    cancelled.cancel();
    const struct {
        const char* what;
        std::function<platform::Outcome()> fail;
        std::string reason;
    } cases[] = {
        {"no compiler", [&] { return once(nullptr); },
         "не удаётся запустить компилятор текстур (" + std::string(std::strerror(ENOENT)) + ")"},
        {"an exit status", [&] { return once("exit 3"); },
         "компилятор текстур завершился с ошибкой, код 3"},
        {"a signal", [&] { return once("kill -9 $$"); },
         "компилятор текстур остановлен сигналом 9 (" + std::string(::strsignal(SIGKILL)) + ")"},
        {"stopped", [&] { return compile("exec sleep 30", kCompilerTimeLimit, cancelled); },
         "компилятор текстур остановлен"},
        {"over the time limit",
         [&] {
             // A 20 ms limit against a 30 s sleep makes the time limit end the run, and the reason
             // carries the 20.
             return compile("exec sleep 30", std::chrono::milliseconds(20),
                            platform::CancelToken::never());
         },
         "компилятор текстур не справился за 20 мс и был остановлен"},
        {"a logo folder elsewhere", [] { return ensureLogoFolders("/games/cstrike", "/logos"); },
         "находится не в папке игры /games/cstrike"},
        {"a file in the way",
         [&] {
             // game/materials is a file, so the logos folder under it cannot be made (ENOTDIR).
             return ensureLogoFolders(program.str() + "/game",
                                      program.str() + "/game/materials/vgui/logos");
         },
         "не удаётся создать (" + std::string(std::strerror(ENOTDIR)) + ")"},
        {"a broken Steam file",
         [] { return platform::Outcome(platform::parseKeyValues("\"a\" \"b\" }").failure()); },
         "это не файл KeyValues: закрывающая скобка не относится ни к одному блоку"},
        {"a missing file",
         [&] {
             return platform::Outcome(platform::openRegularFile(program.str() + "/gone").failure());
         },
         "не удаётся открыть (" + std::string(std::strerror(ENOENT)) + ")"},
        {"a missing folder",
         [&] { return platform::Outcome(platform::listFolder(program.str() + "/gone").failure()); },
         "не удаётся получить список содержимого (" + std::string(std::strerror(ENOENT)) + ")"},
        {"a file written into a missing folder",
         [&] {
             // The folder "gone" does not exist, so the write fails with ENOENT.
             return platform::writeTextAtomically(program.str() + "/gone/x.vmt", "x",
                                                  platform::ExistingFile::Replace);
         },
         "не удаётся записать (" + std::string(std::strerror(ENOENT)) + ")"},
        {"a file written over one it must keep",
         [&] {
             // Keep refuses to write over the existing file "taken", and the reason says it
             // already exists.
             return platform::writeTextAtomically(program.str() + "/taken", "x",
                                                  platform::ExistingFile::Keep);
         },
         "уже существует"},
        {"a copy onto a taken name",
         [&] {
             // Copying onto game/materials, a name already taken, fails with EEXIST, and the
             // reason names the target.
             return platform::copyFileExclusive(program.str() + "/taken",
                                                program.str() + "/game/materials");
         },
         "не удаётся скопировать в " + program.str() + "/game/materials (" +
             std::string(std::strerror(EEXIST)) + ")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const platform::Outcome failure = c.fail();
        ASSERT_TRUE(failure.failed());
        // Numbers and system words are filled in after the look-up, so the Russian text surrounds
        // them unchanged.
        EXPECT_EQ(config::failureReason(russian, failure.failure()), c.reason);
    }
}

} // namespace
} // namespace tavrix::spray
