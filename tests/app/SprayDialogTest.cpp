#include "app/ui/SprayDialog.h"

#include "ScriptedPrompt.h"
#include "TempDir.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace tavrix::app {
namespace {

class NoRegistry : public platform::Registry {
public:
    bool canOpen(platform::Hive, std::string_view) const override { return true; }
    std::optional<std::string> value(platform::Hive, std::string_view,
                                     std::string_view name) const override {
        if (name == "Language")
            return "english";
        return std::nullopt;
    }
};

TEST(SprayDialog, IsTitledByTheProgramAndSteamsLanguage) {
    int argc = 1;
    char name[] = "tavrix";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    testing::TempDir dir;
    testing::ScriptedPrompt prompt;
    SprayDialog dialog(Session::start(prompt, NoRegistry(), dir.str()));
    EXPECT_EQ(dialog.windowTitle(), "Tavrix v1.0  [STEAM: english]");
    EXPECT_TRUE(prompt.shown().empty());
}

} // namespace
} // namespace tavrix::app
