#pragma once

#include "app/presenters/BoxQueue.h"
#include "app/presenters/WindowPrompt.h"
#include "config/IniFile.h"
#include "platform/Prompt.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace tavrix::app {

// The dialog's boxes: message boxes owned by the main window, or by no window, shown one at a
// time as the box queue says. Each is opened without an event loop of its own; its answer
// arrives through its closing.
class MessageBoxPrompt : public WindowPrompt, private BoxView {
public:
    explicit MessageBoxPrompt(QWidget* mainWindow = nullptr) : mainWindow_(mainWindow) {}
    // A box still open goes without an answer.
    ~MessageBoxPrompt() override;
    MessageBoxPrompt(const MessageBoxPrompt&) = delete;
    MessageBoxPrompt& operator=(const MessageBoxPrompt&) = delete;

    void setMainWindow(QWidget* mainWindow) { mainWindow_ = mainWindow; }
    // The buttons' texts come from this language file from now on; before, Qt's own.
    void setLanguageReader(const config::IniFile* texts) { texts_ = texts; }

    void show(const platform::Message& message, std::function<void()> closed = {}) override {
        queue_.show(message, std::move(closed));
    }
    void ask(const platform::Message& question, Answered answered) override {
        queue_.ask(question, std::move(answered));
    }
    void cancelAll() override { queue_.cancelAll(); }

    // The box shown now, if any.
    QMessageBox* openBox() const { return open_; }

private:
    void openBox(const platform::Message& message, bool question, Closed closed) override;
    void closeBox() override;

    QPointer<QWidget> mainWindow_;
    const config::IniFile* texts_ = nullptr;
    QPointer<QMessageBox> open_;
    BoxQueue queue_{*this};
};

// Boxes that wait for their answer in an event loop of their own, owned by no window: only for
// start-up, before the window's loop runs, where no loop is nested in another.
class StartUpPrompt : public platform::Prompt {
public:
    void show(const platform::Message& message) override;
    platform::Answer ask(const platform::Message& question) override;
};

} // namespace tavrix::app
