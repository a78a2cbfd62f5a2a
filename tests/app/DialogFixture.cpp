/*
 * Gives the dialog tests scripted file choices, boxes answered at once, a registry that knows only
 * the language, and a fixture that builds the SprayDialog on its own program directory. A test
 * queues choices with addChoice before it clicks Add, and each open dialog takes the front one.
 * Running past the queue is recorded as a test failure and answered as cancelled. waitForWork lets
 * the event loop turn once, then polls the dialog's busy flag.
 */
#include "DialogFixture.h"

#include "SprayTree.h"

#include "app/core/Session.h"
#include "info/FrameListBox.h"

#include <QCoreApplication>
#include <QTest>

#include <utility>

namespace tavrix::testing {

void ScriptedFileChooser::chooseFiles(const app::OpenFileRequest& request, Chosen chosen) {
    requests_.push_back(request);
    // The flag is cleared as it is read, so only the one dialog after holdNext stays open; its
    // callback waits in held_ until closeHeld.
    if (std::exchange(holdNext_, false)) {
        held_ = std::move(chosen);
        return;
    }
    chosen(nextChoice());
}

void ScriptedFileChooser::closeHeld() {
    ASSERT_TRUE(held_) << "no open dialog is held";
    // held_ is emptied before the callback runs, so holding() is false inside it and a second
    // closeHeld fails the assertion.
    std::exchange(held_, nullptr)(nextChoice());
}

ScriptedFileChooser::Choice ScriptedFileChooser::nextChoice() {
    if (choices_.empty()) {
        ADD_FAILURE() << "an open dialog beyond the script";
        return std::nullopt;
    }
    // Taken apart, since GCC takes a moved optional vector for one used uninitialized.
    const bool cancelled = !choices_.front().has_value();
    // A queue of {paths}, {nullopt} answers paths first, then a cancelled dialog.
    std::vector<std::string> paths = cancelled ? std::vector<std::string>{} : *choices_.front();
    choices_.pop_front();
    if (cancelled)
        return std::nullopt;
    return paths;
}

void AnsweringAtOnce::show(const platform::Message& message, std::function<void()> closed) {
    // The inner prompt records the box; closed then runs at once, so the caller goes on as if the
    // player closed it.
    inner_.show(message);
    if (closed)
        closed();
}

void AnsweringAtOnce::ask(const platform::Message& question, Answered answered) {
    answered(inner_.ask(question));
}

void waitForWork(const app::SprayDialog& dialog) {
    // A drop is taken once the event loop comes round.
    QCoreApplication::processEvents();
    // Polls for at most 120000 ms before the expectation fails.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.busy(); }, 120000));
}

std::optional<std::string> LanguageOnlyRegistry::value(platform::Hive, std::string_view,
                                                       std::string_view name) const {
    if (name == "Language")
        return "english";
    return std::nullopt;
}

DialogFixture::DialogFixture() : program(root.path() / "program") {
    std::filesystem::create_directories(program);
    std::filesystem::copy_file(std::filesystem::path(TAVRIX_SOURCE_DIR) / "resources/language.ini",
                               program / "language.ini");
}

app::SprayDialog& DialogFixture::dialog() {
    if (!dialog_) {
        // With only the language known and a portable installation at program, the session finds
        // no Steam accounts to list.
        dialog_ = std::make_unique<app::SprayDialog>(
            *app::Session::start(prompt, LanguageOnlyRegistry(),
                                 platform::Installation::portableAt(program.string())),
            boxes, chooser);
    }
    return *dialog_;
}

std::vector<std::string> DialogFixture::shownEntries() {
    std::vector<std::string> texts;
    QListWidget* box = listBox();
    for (int row = 0; row < box->count(); ++row)
        texts.push_back(box->item(row)->text().toStdString());
    return texts;
}

void DialogFixture::selectRow(int row) {
    listBox()->setCurrentRow(row);
}

int DialogFixture::selectedRow() {
    const QList<QListWidgetItem*> selected = listBox()->selectedItems();
    // Gives -1 when no row is selected.
    return selected.isEmpty() ? -1 : listBox()->row(selected.front());
}

void DialogFixture::settleGauge() {
    EXPECT_TRUE(QTest::qWaitFor([this] { return !dialog().gaugeMeasuring(); }));
}

void DialogFixture::addThroughDialog(std::vector<std::string> paths) {
    chooser.addChoice(std::move(paths));
    click("addButton");
    waitForWork();
}

std::string DialogFixture::picture(const std::string& name, int width, int height) {
    const std::filesystem::path path = root.path() / "pictures" / name;
    writePicture(path, width, height);
    return path.string();
}

QPointer<info::CstInfoPopup> DialogFixture::rightClickFirstEntry() {
    auto* list = static_cast<info::FrameListBox*>(listBox());
    const QPoint entry = list->visualItemRect(list->item(0)).center();
    // Presses and releases at the centre of the first entry's rectangle, in viewport coordinates.
    QTest::mousePress(list->viewport(), Qt::RightButton, {}, entry);
    QTest::mouseRelease(list->viewport(), Qt::RightButton, {}, entry);
    return list->infoPopup();
}

} // namespace tavrix::testing
