#include "app/ui/MessageBoxPrompt.h"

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

} // namespace

QWidget* MessageBoxPrompt::owner(platform::Owner owner) const {
    return owner == platform::Owner::MainWindow ? mainWindow_ : nullptr;
}

void MessageBoxPrompt::show(const platform::Message& message) {
    QMessageBox box(boxIcon(message.icon), QString::fromStdString(message.caption),
                    QString::fromStdString(message.text), QMessageBox::Ok, owner(message.owner));
    box.exec();
}

platform::Answer MessageBoxPrompt::ask(const platform::Message& question) {
    QMessageBox box(boxIcon(question.icon), QString::fromStdString(question.caption),
                    QString::fromStdString(question.text),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    owner(question.owner));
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
