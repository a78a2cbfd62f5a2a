/*
 * Turns platform messages into Qt message boxes. MessageBoxPrompt opens one box without a nested
 * loop and keeps a guarded pointer to it. When the box finishes, its handler reads the clicked
 * button, clears that pointer, schedules the box's deletion and only then reports the answer.
 * closeBox rejects the open box, which ends through the same handler. StartUpPrompt shows the same
 * boxes with exec and reads the answer once exec returns.
 */
#include "app/ui/MessageBoxPrompt.h"

#include "config/LanguageTexts.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QString>

#include <memory>
#include <utility>

namespace tavrix::app {

namespace {

QMessageBox::Icon boxIcon(platform::MessageIcon icon) {
    switch (icon) {
    case platform::MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case platform::MessageIcon::Error:
        return QMessageBox::Critical;
    case platform::MessageIcon::Question:
        return QMessageBox::Question;
    case platform::MessageIcon::None:
        break;
    }
    // None, and any value not returned above, gives a box without an icon.
    return QMessageBox::NoIcon;
}

// Names the box's buttons in the player's language.
void nameButtons(QMessageBox& box, const config::IniFile* texts) {
    // Without a language file the buttons keep Qt's own texts.
    if (texts == nullptr)
        return;
    namespace lang = config::lang;
    const std::pair<QMessageBox::StandardButton, config::LanguageKey> names[] = {
        {QMessageBox::Ok, lang::kButtonOk},
        {QMessageBox::Yes, lang::kButtonYes},
        {QMessageBox::No, lang::kButtonNo},
        {QMessageBox::Cancel, lang::kButtonCancel}};
    for (const auto& [which, key] : names) {
        // Only buttons the box has are renamed; a plain message has Ok alone.
        if (QAbstractButton* button = box.button(which))
            button->setText(QString::fromStdString(config::languageText(*texts, key)));
    }
}

std::unique_ptr<QMessageBox> makeBox(const platform::Message& message, bool question,
                                     QWidget* owner, const config::IniFile* texts) {
    // A question offers Yes, No and Cancel; any other message only Ok.
    const QMessageBox::StandardButtons buttons =
        question ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel : QMessageBox::Ok;
    auto box = std::make_unique<QMessageBox>(boxIcon(message.icon),
                                             QString::fromStdString(message.caption),
                                             QString::fromStdString(message.text), buttons, owner);
    nameButtons(*box, texts);
    return box;
}

// Closed without a click on Yes or No (Cancel, Escape, the window's close button, cancelAll):
// Cancel.
platform::Answer answerOf(const QMessageBox& box) {
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes:
        return platform::Answer::Yes;
    case QMessageBox::No:
        return platform::Answer::No;
    default:
        return platform::Answer::Cancel;
    }
}

} // namespace

MessageBoxPrompt::~MessageBoxPrompt() {
    if (open_) {
        // The finished handler holds this and the closed callback; it is cut off before the box is
        // deleted, so no answer is given.
        QObject::disconnect(open_, nullptr, nullptr, nullptr);
        delete open_.data();
    }
}

void MessageBoxPrompt::openBox(const platform::Message& message, bool question, Closed closed) {
    QWidget* owner = message.owner == platform::Owner::MainWindow ? mainWindow_.data() : nullptr;
    // Released from the unique_ptr: the box is freed by deleteLater when it finishes, or by the
    // destructor while still open.
    QMessageBox* box = makeBox(message, question, owner, texts_).release();
    open_ = box;
    QObject::connect(box, &QDialog::finished, box, [this, box, closed = std::move(closed)] {
        const platform::Answer answer = answerOf(*box);
        // Cleared before closed runs, so a box that closed opens is the one open_ holds
        // afterwards.
        open_ = nullptr;
        box->deleteLater();
        closed(answer);
    });
    // open returns at once; the answer comes only through finished.
    box->open();
}

void MessageBoxPrompt::closeBox() {
    // Rejecting ends the box through finished, so its callback still runs, with Cancel since no
    // button was clicked.
    if (open_)
        open_->reject();
}

void StartUpPrompt::show(const platform::Message& message) {
    makeBox(message, false, nullptr, nullptr)->exec();
}

platform::Answer StartUpPrompt::ask(const platform::Message& question) {
    // exec waits in its own loop until the box closes; the box is kept until its clicked button
    // has been read.
    const std::unique_ptr<QMessageBox> box = makeBox(question, true, nullptr, nullptr);
    box->exec();
    return answerOf(*box);
}

} // namespace tavrix::app
