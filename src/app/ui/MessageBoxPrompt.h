#pragma once

#include "platform/Prompt.h"

class QWidget;

namespace tavrix::app {

// The dialog's prompt: message boxes owned by the main window, or by no window.
class MessageBoxPrompt : public platform::Prompt {
public:
    explicit MessageBoxPrompt(QWidget* mainWindow = nullptr) : mainWindow_(mainWindow) {}
    void setMainWindow(QWidget* mainWindow) { mainWindow_ = mainWindow; }

    void show(const platform::Message& message) override;
    platform::Answer ask(const platform::Message& question) override;

private:
    QWidget* owner(platform::Owner owner) const;

    QWidget* mainWindow_;
};

} // namespace tavrix::app
