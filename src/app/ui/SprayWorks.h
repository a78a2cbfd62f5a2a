#pragma once

#include "app/core/AddWalk.h"
#include "app/core/PictureSize.h"
#include "app/core/Session.h"
#include "app/presenters/FileChooser.h"
#include "app/presenters/SingleFitModel.h"
#include "app/presenters/WindowThreadPrompt.h"
#include "app/presenters/WorkQueue.h"
#include "app/ui/QtWorkScheduler.h"
#include "app/ui/WorkProgressDialog.h"
#include "fileops/FileOperation.h"
#include "import/ImportCounter.h"
#include "import/ImportFlow.h"
#include "spray/SprayBuild.h"

#include <QDialog>
#include <QObject>
#include <QPointer>

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace tavrix::app {

// What Add's measuring found, with the boxes to show for it.
struct AddedPictures {
    AddWalk walk;
    std::vector<platform::Message> messages;
};

// The main window's background works: measuring, adding, importing and building, one at a time
// off the window's thread, each with its progress window where it has one. Every result comes
// back to the window's thread through the function given; nothing waits in an event loop.
class SprayWorks : public QObject {
    Q_OBJECT

public:
    template <typename Result> using Done = std::function<void(Result)>;

    // `window` owns the progress windows; `boxes` shows the boxes of the works.
    SprayWorks(const Session& session, WindowPrompt& boxes, QWidget* window);
    // Stops the work and waits until it has ended.
    ~SprayWorks() override;

    // Runs `step` on the window's thread once the works before it have ended.
    void post(std::function<void()> step) { queue_.post(std::move(step)); }

    // Opens `window` and hands it with its result to `answered` once the player closed it; what
    // is posted meanwhile waits.
    template <typename Window, typename Answered> void ask(Window* window, Answered answered) {
        open(window, [window, answered = std::move(answered)](int result) mutable {
            answered(*window, result);
        });
    }

    // Lets the player choose files with `chooser`; `chosen` gets the paths, none when the dialog
    // was cancelled. What is posted meanwhile waits.
    void choose(FileChooser& chooser, const OpenFileRequest& request,
                Done<std::vector<std::string>> chosen);

    void measure(std::string path, Done<MappedSize> done);
    // The sides of the pictures, from their headers, for the single sprays' fit page.
    void measureSides(std::vector<std::string> paths, Done<std::vector<SizedPicture>> done);
    void add(std::vector<std::string> paths, Done<AddedPictures> done);
    void importGif(std::string path, Done<import::GifImport> done);
    void importSpray(std::string path, Done<import::ImportResult> done);
    void build(spray::BuildRequest request, bool animated, Done<spray::BuildReport> done);
    // Deletes files of the program's own, asking with `question` before a read-only one goes;
    // `done` runs once all are deleted or kept. A failed delete is not reported.
    void deleteFiles(std::vector<std::string> paths,
                     fileops::FileOperation::ReadOnlyQuestion question,
                     std::function<void()> done = {});
    // The same at once on the window's thread, for a window that goes: nobody can be asked any
    // more, so a read-only file stays.
    void deleteFilesNow(const std::vector<std::string>& paths);

    bool busy() const { return queue_.busy(); }
    // Asks the running work to stop, cancels a window that asks and forgets the works waiting.
    void stop();
    // As stop, and also ends the waits of boxes not shown yet, then waits for the work to end:
    // the window is going.
    void stopForGood();

signals:
    void busyChanged(bool busy);

private:
    void open(QDialog* window, std::function<void(int)> answered);

    // Runs the work that `makeWork` makes for its progress window once its turn has come.
    template <typename MakeWork, typename Result>
    void runWithProgress(WorkProgressDialog::Kind kind, MakeWork makeWork, Done<Result> done);

    const Session& session_;
    QtWorkScheduler scheduler_;
    WindowThreadPrompt prompt_;
    QWidget* window_;
    // Numbers the imports so that their files never share a name, going on after any files a
    // run that ended without cleaning up left in the import folder.
    import::ImportCounter importCounter_;
    QPointer<WorkProgressDialog> progress_;
    QPointer<QDialog> askingWindow_;
    WorkQueue queue_{scheduler_};
};

} // namespace tavrix::app
