/*
 * Carries out the main dialog's decisions. Frame edits go to the frame list model, and imported
 * files are recorded beside them so that removing an entry or closing hands them back for
 * deletion. Account and game choices go to the session and are remembered. The animation settings
 * written here feed the gauge, the fit request and the build request. The busy flag holds the
 * gauge and the controls, and postpones closing until the work ends.
 */
#include "app/presenters/DialogPresenter.h"

#include "app/core/GifImportMessage.h"
#include "app/core/SprayDoneMessage.h"
#include "app/presenters/AnimationFitting.h"
#include "app/presenters/AnimationSize.h"
#include "app/presenters/CreateRequest.h"
#include "app/presenters/ImportRequests.h"
#include "platform/ProgramName.h"
#include "spray/BuildSummary.h"

#include <utility>

namespace tavrix::app {

void DialogPresenter::addFading(std::string near, spray::FadeChoice fade) {
    frames_.addFading(std::move(near), std::move(fade));
}

// The imported-frames record gets a copy of the path before the path is moved into the list.
void DialogPresenter::addImportedFrame(std::string path, std::optional<std::uint16_t> delay) {
    importedFrames_.add(path, delay);
    frames_.add(std::move(path));
}

void DialogPresenter::addGifFrames(const import::GifImport& result) {
    // frameDelays.at throws if the import gave fewer delays than written paths.
    for (std::size_t i = 0; i < result.writtenPaths.size(); ++i)
        addImportedFrame(result.writtenPaths[i], result.frameDelays.at(i));
    // Without frames the next Create must stay as it was.
    if (!result.writtenPaths.empty())
        settings_.animationMode = true;
}

std::optional<platform::Message> DialogPresenter::gifImported(const import::GifImport& result,
                                                              const std::string& path) {
    addGifFrames(result);
    // The frames are added either way; only a failure yields a message.
    if (!result.failure.failed())
        return std::nullopt;
    return gifImportMessage(session_.languageReader(), result, path);
}

void DialogPresenter::addSprayFrames(const import::ImportResult& result) {
    // Only a successful import's frames are added, each as an imported frame with no delay.
    if (!result.ok())
        return;
    for (const std::string& frame : result.value())
        addImportedFrame(frame);
}

std::optional<std::vector<std::string>> DialogPresenter::removeSelected() {
    const std::optional<std::string> removed = frames_.removeSelected();
    if (!removed)
        return std::nullopt;
    // The removed entry's path picks which imported files come back for deleting.
    return importedFrames_.takeMatching(*removed);
}

DroppedFiles DialogPresenter::routeDropped(const std::vector<std::string>& paths) const {
    DroppedFiles routed;
    for (const std::string& path : paths)
        (isHalfLifeSprayFile(path) ? routed.sprays : routed.pictures).push_back(path);
    return routed;
}

std::vector<std::string> DialogPresenter::selectAccount(const std::string& account) {
    session_.selectAccount(account);
    rememberChoice();
    return session_.games();
}

void DialogPresenter::selectGame(const std::string& game) {
    session_.selectGame(game);
    // The limit follows the new game at once; olderGamesLimit is kept, so a chosen 120 KB still
    // wins through chosenLimit.
    settings_.gameLimit = session_.selectedGameLimit();
    rememberChoice();
}

void DialogPresenter::rememberChoice() {
    RememberedChoices choices = session_.remembered();
    // Writes only when the account or game differs from what is stored, so choosing the same pair
    // again costs no file write.
    if (choices.account == session_.selectedAccount() && choices.game == session_.selectedGame())
        return;
    choices.account = session_.selectedAccount();
    choices.game = session_.selectedGame();
    // A settings file that cannot be written costs only the next start this memory.
    (void)session_.remember(choices);
}

FitRequest DialogPresenter::fitRequest(bool fromCreate, MappedSize firstFrame) const {
    FitRequest request;
    request.entries = frames_.list().entries();
    // The plan the window compares its lines with is built from the same settings Create would
    // use.
    request.asIs = currentAnimation(request.entries, settings_, firstFrame);
    request.asIsStep = settings_.frameStep;
    request.delays = importedFrames_.delaysOf(request.entries);
    request.gameLimit = settings_.gameLimit;
    request.olderGamesLimit = settings_.olderGamesLimit;
    request.offerBuildAsIs = fromCreate;
    return request;
}

bool DialogPresenter::animationNeedsFit(MappedSize firstFrame) const {
    // The whole list's count goes in; the step and chosen size come from the settings inside
    // animationSize.
    return animationSize(settings_, static_cast<int>(frames_.size()),
                         {firstFrame.width, firstFrame.height})
        .overLimit();
}

std::optional<SingleFitModel>
DialogPresenter::singleFitPage(std::vector<SizedPicture> pictures) const {
    SingleFitModel page(session_.languageReader(), std::move(pictures), settings_.gameLimit,
                        settings_.olderGamesLimit);
    // The page measures every picture and is kept only when at least one is over the limit.
    if (!page.anyOverLimit())
        return std::nullopt;
    return page;
}

FitOutcome DialogPresenter::fitWindowClosed(const FitWindowModel& window, FitEnding ending,
                                            int selectedRow) {
    // fitOutcome also stores the limit chosen in the window, whatever the ending.
    const FitOutcome outcome = fitOutcome(window, ending, selectedRow, settings_);
    // A line is a choice for the animation.
    if (outcome == FitOutcome::LineUsed)
        settings_.animationMode = true;
    return outcome;
}

spray::BuildRequest DialogPresenter::buildRequest(std::vector<bool> asIs) const {
    // Entries and fades are copied from the list; the format stays Standard, as CreateChoice
    // defaults it.
    return createRequest(session_, {frames_.list().entries(), frames_.list().fades(),
                                    settings_.chosenFrameSize, settings_.frameStep,
                                    chosenLimit(settings_), std::move(asIs)});
}

std::optional<platform::Message> DialogPresenter::createEnded(const spray::BuildReport& report,
                                                              bool animated) const {
    // All three must hold. One failure among ten frames, or a stopped run, falls to the summary
    // instead.
    if (report.failures.empty() && !report.installed.empty() && !report.stopped)
        return sprayDoneMessage(session_, report, animated);
    std::string summary = spray::buildSummary(report, session_.languageReader());
    if (summary.empty())
        return std::nullopt;
    return platform::Message{std::move(summary), platform::programName(),
                             platform::MessageIcon::Exclamation, platform::Owner::MainWindow};
}

std::optional<int> DialogPresenter::setBusy(bool busy) {
    busy_ = busy;
    if (busy)
        return std::nullopt;
    // Ending the work hands over the waiting close result once and clears it, so a second call
    // gives nothing.
    return std::exchange(closeWhenDone_, std::nullopt);
}

Closing DialogPresenter::close(int result) {
    // While busy, the result is parked; a later setBusy(false) returns it.
    if (busy_) {
        closeWhenDone_ = result;
        return {Closing::Step::AfterWork, {}};
    }
    if (importedFrames_.paths().empty())
        return {};
    // The files go first, while the window can still ask about a read-only one.
    closeWhenDone_ = result;
    return {Closing::Step::AfterDeletingImports, importedFrames_.takeAll()};
}

void DialogPresenter::updateGauge(const std::function<MappedSize()>& firstFrame) {
    if (busy_)
        return;
    // firstFrame is captured by reference and converted to sides only if the gauge calls for it.
    gauge_.update(static_cast<int>(frames_.size()), [&firstFrame] {
        const MappedSize first = firstFrame();
        return sizing::PictureSides{first.width, first.height};
    });
}

DialogControls DialogPresenter::controls() const {
    DialogControls shown;
    // Create and Remove need frames and no running work; editing needs only no running work.
    const bool hasFrames = !frames_.empty();
    shown.editingEnabled = !busy_;
    shown.createEnabled = hasFrames && !busy_;
    shown.removeEnabled = hasFrames && !busy_;
    shown.animationChecked = settings_.animationMode;
    const GaugeState& gauge = gauge_.state();
    // The gauge shows whenever the box is ticked, even with an empty list; its value is the
    // gauge's last update.
    shown.gaugeShown = settings_.animationMode;
    shown.gaugeValue = gauge.value;
    shown.markerShown = gauge.markerShown;
    return shown;
}

} // namespace tavrix::app
