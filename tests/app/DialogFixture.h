#pragma once

#include "app/presenters/FileChooser.h"
#include "app/presenters/WindowPrompt.h"
#include "app/ui/SprayDialog.h"
#include "info/CstInfoPopup.h"
#include "platform/Registry.h"

#include "ScriptedPrompt.h"
#include "TempDir.h"

#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tavrix::testing {

// Answers open dialogs from a script and keeps what each was asked. A dialog is answered at
// once, or, once holdNext was called, kept open until closeHeld.
class ScriptedFileChooser : public app::FileChooser {
public:
    using Choice = std::optional<std::vector<std::string>>;

    void addChoice(Choice choice) { choices_.push_back(std::move(choice)); }
    const std::vector<app::OpenFileRequest>& requests() const { return requests_; }

    void chooseFiles(const app::OpenFileRequest& request, Chosen chosen) override;

    // The next dialog stays open until closeHeld.
    void holdNext() { holdNext_ = true; }
    bool holding() const { return static_cast<bool>(held_); }
    // Closes the dialog held open with the script's next choice.
    void closeHeld();

private:
    Choice nextChoice();

    std::deque<Choice> choices_;
    std::vector<app::OpenFileRequest> requests_;
    bool holdNext_ = false;
    Chosen held_;
};

// The window's boxes answered at once by a prompt of the core, as by a player who closes each
// box as it comes.
class AnsweringAtOnce : public app::WindowPrompt {
public:
    explicit AnsweringAtOnce(platform::Prompt& inner) : inner_(inner) {}

    void show(const platform::Message& message, std::function<void()> closed) override;
    void ask(const platform::Message& question, Answered answered) override;
    void cancelAll() override {}

private:
    platform::Prompt& inner_;
};

// Waits until the dialog's work, and any work a drop just handed to it, has ended and told its
// result.
void waitForWork(const app::SprayDialog& dialog);

// A registry that knows only Steam's language: no Steam folder to list.
class LanguageOnlyRegistry : public platform::Registry {
public:
    bool canOpen(platform::Hive, std::string_view) const override { return true; }
    std::optional<std::string> value(platform::Hive, std::string_view,
                                     std::string_view name) const override;
};

// The main dialog on a program directory of its own, with a scripted prompt and file choices.
class DialogFixture : public ::testing::Test {
protected:
    DialogFixture();

    // Made at first use, so that a test can change the program directory before.
    app::SprayDialog& dialog();
    void closeDialog() { dialog_.reset(); }

    template <typename Widget> Widget* control(const char* name) {
        auto* widget = dialog().findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void click(const char* button) { control<QPushButton>(button)->click(); }
    QListWidget* listBox() { return control<QListWidget>("frameList"); }
    // The texts the list box shows, top to bottom.
    std::vector<std::string> shownEntries();
    void selectRow(int row);
    int selectedRow();
    // Right-clicks the first entry, as a player opens its information popup, and gives the popup.
    QPointer<info::CstInfoPopup> rightClickFirstEntry();

    // Waits until the gauge has measured its picture and shows what it measured.
    void settleGauge();

    void waitForWork() { testing::waitForWork(dialog()); }

    // Chooses these files in the next Add, clicks Add and waits for it.
    void addThroughDialog(std::vector<std::string> paths);
    std::string picture(const std::string& name, int width, int height);

    TempDir root;
    std::filesystem::path program;
    ScriptedPrompt prompt;
    AnsweringAtOnce boxes{prompt};
    ScriptedFileChooser chooser;

private:
    std::unique_ptr<app::SprayDialog> dialog_;
};

} // namespace tavrix::testing
