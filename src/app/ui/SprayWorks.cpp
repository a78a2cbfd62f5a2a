/*
 * Runs the window's long tasks through one queue: measuring, adding, importing, building and
 * deleting. Tasks with visible progress go through runWithProgress, which creates a
 * WorkProgressDialog only when the task is due and deletes it once the result arrives. The work
 * captures that dialog's progress reporters and cancel token. Open windows and the file chooser
 * pause the queue and resume it with their answer, so nothing queued starts while they are up.
 * stop drops waiting work and asks running work to stop; stopForGood also cancels the prompt and
 * waits for the running work to end.
 */
#include "app/ui/SprayWorks.h"

#include "app/core/AnimationImport.h"

#include "app/ui/WorkProgressDialog.h"
#include "import/ImportFolder.h"

#include <QWidget>

namespace tavrix::app {

namespace {

void deleteEach(fileops::FileOperation& files, const std::vector<std::string>& paths) {
    for (const std::string& path : paths)
        files.Delete(path);
}

} // namespace

SprayWorks::SprayWorks(const Session& session, WindowPrompt& boxes, QWidget* window)
    : session_(session), prompt_(boxes, scheduler_), window_(window),
      importCounter_(import::lastImportNumber(session.programDirectory())) {
    // Passes the queue's busy changes on as the busyChanged signal.
    queue_.onBusyChanged([this](bool busy) { emit busyChanged(busy); });
}

SprayWorks::~SprayWorks() {
    stopForGood();
}

void SprayWorks::stop() {
    // Waiting work is dropped before the open window is rejected, because rejecting it emits
    // finished and so resumes the queue.
    queue_.dropWaiting();
    if (askingWindow_)
        askingWindow_->reject();
    if (progress_)
        progress_->requestStop();
}

void SprayWorks::stopForGood() {
    stop();
    // The prompt is cancelled before waiting, since the window can no longer answer a question the
    // running work asks. waitForRunning then blocks until that work has ended.
    prompt_.cancel();
    queue_.waitForRunning();
}

void SprayWorks::open(QDialog* window, std::function<void(int)> answered) {
    askingWindow_ = window;
    window->setAttribute(Qt::WA_DeleteOnClose);
    // A single-shot connection runs answered once, inside resume. The window deletes itself when
    // closed.
    connect(
        window, &QDialog::finished, this,
        [this, answered = std::move(answered)](int result) {
            queue_.resume([&] { answered(result); });
        },
        Qt::SingleShotConnection);
    // open returns at once without waiting for an answer. The queue is paused after it so that no
    // queued work starts while the window is up.
    window->open();
    queue_.pause();
}

template <typename MakeWork, typename Result>
void SprayWorks::runWithProgress(WorkProgressDialog::Kind kind, MakeWork makeWork,
                                 Done<Result> done) {
    queue_.startWhenDue(
        [this, kind, makeWork = std::move(makeWork)] {
            // The progress dialog is made only when the work is due. makeWork returns the function
            // that will run, with the dialog's reporters captured in it.
            progress_ = new WorkProgressDialog(kind, session_.languageReader(), window_);
            return makeWork(*progress_);
        },
        [this, done = std::move(done)](Result result) {
            // The progress dialog is deleted before done runs.
            delete progress_;
            done(std::move(result));
        });
}

void SprayWorks::choose(FileChooser& chooser, const OpenFileRequest& request,
                        Done<std::vector<std::string>> chosen) {
    // Paused so that no queued work starts while the chooser is open.
    queue_.pause();
    // The dialog may outlive the window, whose queue then has gone.
    chooser.chooseFiles(request, [works = QPointer<SprayWorks>(this), chosen = std::move(chosen)](
                                     std::optional<std::vector<std::string>> paths) {
        // The QPointer is null once SprayWorks is gone, and then the answer is dropped. A
        // cancelled chooser (nullopt) becomes an empty list.
        if (works)
            works->queue_.resume([&] { chosen(paths.value_or(std::vector<std::string>{})); });
    });
}

void SprayWorks::measure(std::string path, Done<MappedSize> done) {
    // Measuring goes through the queue without a progress dialog.
    queue_.start([path = std::move(path)] { return readMappedSize(path); }, std::move(done));
}

void SprayWorks::measureSides(std::vector<std::string> paths,
                              Done<std::vector<SizedPicture>> done) {
    queue_.start([paths = std::move(paths)] { return sizedPictures(paths); }, std::move(done));
}

void SprayWorks::add(std::vector<std::string> paths, Done<AddedPictures> done) {
    const auto makeWork = [this, paths = std::move(paths)](WorkProgressDialog& progress) {
        return [this, paths, told = progress.addProgress(), cancel = &progress.cancelToken()] {
            AddedPictures added{walkAddedPictures(paths, session_.languageReader(), told, *cancel),
                                {}};
            // A walk stopped by the cancel token gets no messages.
            if (!added.walk.stopped)
                added.messages = addWalkMessages(session_.languageReader(), added.walk);
            return added;
        };
    };
    runWithProgress(WorkProgressDialog::Kind::Adding, makeWork, std::move(done));
}

void SprayWorks::importGif(std::string path, Done<import::GifImport> done) {
    const auto makeWork = [this, path = std::move(path)](WorkProgressDialog& progress) {
        progress.startImport(path);
        return [this, path, told = progress.importProgress(), cancel = &progress.cancelToken()] {
            // askAboutLongClip runs inside the work, so the question is asked through prompt_ when
            // the import runs rather than when it is queued.
            const AnimationImportChoice choice{
                std::nullopt, false, askAboutLongClip(prompt_, session_.languageReader(), path)};
            return importAnimation(path, session_.programDirectory(), importCounter_, choice, told,
                                   *cancel);
        };
    };
    runWithProgress(WorkProgressDialog::Kind::GifImport, makeWork, std::move(done));
}

void SprayWorks::importSpray(std::string path, Done<import::ImportResult> done) {
    const auto makeWork = [this, path = std::move(path)](WorkProgressDialog& progress) {
        progress.startImport(path);
        return [this, path, cancel = &progress.cancelToken()] {
            return import::importHalfLifeSpray(path, session_.programDirectory(), importCounter_,
                                               prompt_, *cancel, &session_.languageReader());
        };
    };
    runWithProgress(WorkProgressDialog::Kind::SprayImport, makeWork, std::move(done));
}

void SprayWorks::build(spray::BuildRequest request, bool animated, Done<spray::BuildReport> done) {
    const auto makeWork = [this, request = std::move(request),
                           animated](WorkProgressDialog& progress) {
        return [this, request, animated, told = progress.buildProgress(),
                cancel = &progress.cancelToken()] {
            const config::IniFile& texts = session_.languageReader();
            // The animated flag picks one animated spray or single sprays. Both report through
            // told and stop on the cancel token.
            return animated ? spray::createAnimatedSpray(request, texts, prompt_, told, *cancel)
                            : spray::createSingleSprays(request, texts, prompt_, told, *cancel);
        };
    };
    const auto kind =
        animated ? WorkProgressDialog::Kind::Animation : WorkProgressDialog::Kind::Sprays;
    runWithProgress(kind, makeWork, std::move(done));
}

void SprayWorks::deleteFiles(std::vector<std::string> paths,
                             fileops::FileOperation::ReadOnlyQuestion question,
                             std::function<void()> done) {
    queue_.start(
        [this, paths = std::move(paths), question = std::move(question)] {
            fileops::FileOperation files(prompt_, question);
            deleteEach(files, paths);
            // The count only gives the queue a result to carry; the finishing callback ignores it.
            return paths.size();
        },
        [done = std::move(done)](std::size_t) {
            // done may be empty, and then nothing is called.
            if (done)
                done();
        });
}

void SprayWorks::deleteFilesNow(const std::vector<std::string>& paths) {
    // On the window's thread the prompt answers every question with Cancel.
    fileops::FileOperation files(prompt_);
    // Deletes at once on the calling thread instead of going through the queue like deleteFiles.
    deleteEach(files, paths);
}

} // namespace tavrix::app
