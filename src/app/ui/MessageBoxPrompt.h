#pragma once

#include "config/IniFile.h"
#include "platform/Prompt.h"

class QWidget;

namespace tavrix::app {

// The dialog's prompt: message boxes owned by the main window, or by no window.
class MessageBoxPrompt : public platform::Prompt {
public:
    explicit MessageBoxPrompt(QWidget* mainWindow = nullptr) : mainWindow_(mainWindow) {}
    void setMainWindow(QWidget* mainWindow) { mainWindow_ = mainWindow; }
    // The buttons' texts come from this language file from now on; before, Qt's own.
    void setLanguageReader(const config::IniFile* texts) { texts_ = texts; }

    void show(const platform::Message& message) override;
    platform::Answer ask(const platform::Message& question) override;

private:
    QWidget* owner(platform::Owner owner) const;

    QWidget* mainWindow_;
    const config::IniFile* texts_ = nullptr;
};

} // namespace tavrix::app
