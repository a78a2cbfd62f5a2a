#pragma once

#include "app/ui/WindowPrompt.h"
#include "config/IniFile.h"
#include "platform/Prompt.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <deque>
#include <functional>

namespace tavrix::app {

// The dialog's boxes: message boxes owned by the main window, or by no window, one at a time in
// the order they were asked for. Each is opened without an event loop of its own; its answer
// arrives through its closing.
class MessageBoxPrompt : public WindowPrompt {
public:
    explicit MessageBoxPrompt(QWidget* mainWindow = nullptr) : mainWindow_(mainWindow) {}
    // A box still open goes without an answer.
    ~MessageBoxPrompt() override;
    MessageBoxPrompt(const MessageBoxPrompt&) = delete;
    MessageBoxPrompt& operator=(const MessageBoxPrompt&) = delete;

    void setMainWindow(QWidget* mainWindow) { mainWindow_ = mainWindow; }
    // The buttons' texts come from this language file from now on; before, Qt's own.
    void setLanguageReader(const config::IniFile* texts) { texts_ = texts; }

    void show(const platform::Message& message, std::function<void()> closed = {}) override;
    void ask(const platform::Message& question, Answered answered) override;
    void cancelAll() override;

    // The box shown now, if any.
    QMessageBox* openBox() const { return open_; }

private:
    struct Waiting {
        platform::Message message;
        bool question = false;
        Answered answered;
    };

    void enqueue(Waiting box);
    void showNext();

    QPointer<QWidget> mainWindow_;
    const config::IniFile* texts_ = nullptr;
    std::deque<Waiting> waiting_;
    QPointer<QMessageBox> open_;
};

// Boxes that wait for their answer in an event loop of their own, owned by no window: only for
// start-up, before the window's loop runs, where no loop is nested in another.
class StartUpPrompt : public platform::Prompt {
public:
    void show(const platform::Message& message) override;
    platform::Answer ask(const platform::Message& question) override;
};

} // namespace tavrix::app
