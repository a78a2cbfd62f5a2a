// The dialog's imports: the add menu's items, the animated GIF and Half-Life 1 spray imports and
// the files dropped on the window.
#include "app/ui/SprayDialog.h"

#include "app/core/ImageFileFilter.h"
#include "app/presenters/ImportRequests.h"
#include "app/ui/AddMenu.h"
#include "app/ui/FadingSprayWindow.h"

#include <QCursor>

namespace tavrix::app {

// Opens the add menu at the mouse pointer. The chosen item comes back through onAddMenuChosen.
void SprayDialog::onAddMenu() {
    openAddMenu(this, session().languageReader(), QCursor::pos(),
                [this](AddMenuCommand command) { onAddMenuChosen(command); });
}

void SprayDialog::onAddMenuChosen(AddMenuCommand command) {
    switch (command) {
    // Nothing was chosen in the menu, so nothing happens.
    case AddMenuCommand::None:
        return;
    case AddMenuCommand::AddImages:
        onAdd();
        break;
    case AddMenuCommand::FadingSpray:
        // The fading-spray window opens straight away with the selected game's limit rather than
        // waiting in the work queue. Its result arrives through addFadingSpray.
        openFadingSprayWindow(this, session().languageReader(), fileChooser_,
                              session().selectedGameLimit(),
                              [this](const std::string& near, const spray::FadeChoice& fade) {
                                  addFadingSpray(near, fade);
                              });
        return;
    case AddMenuCommand::ImportAnimatedGif:
        // The file choice is posted to the work queue, so it waits behind running work. The import
        // it leads to is queued again in its turn.
        works_.post([this] {
            chooseOneFile(animatedGifRequest(session().languageReader()),
                          [this](const std::string& chosen) { importAnimatedGif(chosen); });
        });
        break;
    case AddMenuCommand::ImportHalfLifeSpray:
        works_.post([this] {
            chooseOneFile(halfLifeSprayRequest(session().languageReader()),
                          [this](const std::string& chosen) { importHalfLifeSpray(chosen); });
        });
        break;
    case AddMenuCommand::FitToSize:
        onFitToSize();
        break;
    }
}

void SprayDialog::chooseOneFile(const OpenFileRequest& request,
                                std::function<void(std::string)> then) {
    // A cancelled chooser gives an empty list, so then is not called. Otherwise only the first
    // chosen path is passed on.
    works_.choose(fileChooser_, request,
                  [then = std::move(then)](const std::vector<std::string>& chosen) {
                      if (!chosen.empty())
                          then(chosen.front());
                  });
}

void SprayDialog::importAnimatedGif(const std::string& path) {
    // path is captured by value because the result arrives later by callback.
    works_.importGif(path,
                     [this, path](import::GifImport result) { showGifImported(result, path); });
}

void SprayDialog::showGifImported(const import::GifImport& result, const std::string& path) {
    const std::optional<platform::Message> message = presenter_.gifImported(result, path);
    showControls();
    // The window behind the box shows the frames kept.
    if (message)
        prompt_.show(*message);
}

void SprayDialog::importHalfLifeSpray(const std::string& path) {
    works_.importSpray(path, [this](import::ImportResult result) {
        // A failure has shown its own boxes.
        presenter_.addSprayFrames(result);
        showControls();
    });
}

void SprayDialog::onFilesDropped(const std::vector<std::string>& paths) {
    // paths is copied into the work because the caller's vector may be gone by the time the queue
    // reaches it. Each spray starts its own queued import before the pictures are added as one
    // batch.
    works_.post([this, paths] {
        const DroppedFiles dropped = presenter_.routeDropped(paths);
        for (const std::string& spray : dropped.sprays)
            importHalfLifeSpray(spray);
        addImages(dropped.pictures);
    });
}

} // namespace tavrix::app
