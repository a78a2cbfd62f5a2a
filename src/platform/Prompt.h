#pragma once

#include <string>

namespace tavrix::platform {

enum class MessageIcon { None, Exclamation, Error, Question };

// Who a box belongs to: the main window, or no window at all.
enum class Owner { None, MainWindow };

enum class Answer { Yes, No, Cancel };

struct Message {
    std::string text;
    std::string caption;
    MessageIcon icon = MessageIcon::None;
    Owner owner = Owner::None;
};

// Every message box and question of the core goes through this interface, so that the dialog,
// the command line and the tests can each answer it their own way.
class Prompt {
public:
    virtual ~Prompt() = default;

    // Shows a message with a single OK button.
    virtual void show(const Message& message) = 0;

    // Asks a Yes/No/Cancel question.
    virtual Answer ask(const Message& question) = 0;
};

} // namespace tavrix::platform
