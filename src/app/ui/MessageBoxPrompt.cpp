#include "app/ui/MessageBoxPrompt.h"

#include "config/LanguageTexts.h"

#include <QAbstractButton>

#include <QMessageBox>
#include <QString>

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
    return QMessageBox::NoIcon;
}

// Names the box's buttons in the player's language.
void nameButtons(QMessageBox& box, const config::IniFile* texts) {
    if (texts == nullptr)
        return;
    namespace lang = config::lang;
    const std::pair<QMessageBox::StandardButton, config::LanguageKey> names[] = {
        {QMessageBox::Ok, lang::kButtonOk},
        {QMessageBox::Yes, lang::kButtonYes},
        {QMessageBox::No, lang::kButtonNo},
        {QMessageBox::Cancel, lang::kButtonCancel}};
    for (const auto& [which, key] : names) {
        if (QAbstractButton* button = box.button(which))
            button->setText(QString::fromStdString(config::languageText(*texts, key)));
    }
}

} // namespace

QWidget* MessageBoxPrompt::owner(platform::Owner owner) const {
    return owner == platform::Owner::MainWindow ? mainWindow_ : nullptr;
}

void MessageBoxPrompt::show(const platform::Message& message) {
    QMessageBox box(boxIcon(message.icon), QString::fromStdString(message.caption),
                    QString::fromStdString(message.text), QMessageBox::Ok, owner(message.owner));
    nameButtons(box, texts_);
    box.exec();
}

platform::Answer MessageBoxPrompt::ask(const platform::Message& question) {
    QMessageBox box(boxIcon(question.icon), QString::fromStdString(question.caption),
                    QString::fromStdString(question.text),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    owner(question.owner));
    nameButtons(box, texts_);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return platform::Answer::Yes;
    case QMessageBox::No:
        return platform::Answer::No;
    default:
        return platform::Answer::Cancel;
    }
}

} // namespace tavrix::app
