#include "app/presenters/DialogPresenter.h"

#include "app/core/AnimationFitting.h"

#include <utility>

namespace tavrix::app {

void DialogPresenter::addFading(std::string near, spray::FadeChoice fade) {
    frames_.addFading(std::move(near), std::move(fade));
}

void DialogPresenter::addImportedFrame(std::string path, std::optional<std::uint16_t> delay) {
    importedFrames_.add(path, delay);
    frames_.add(std::move(path));
}

void DialogPresenter::addGifFrames(const import::GifImport& result) {
    for (std::size_t i = 0; i < result.writtenPaths.size(); ++i)
        addImportedFrame(result.writtenPaths[i], result.frameDelays.at(i));
    // Without frames the next Create must stay as it was.
    if (!result.writtenPaths.empty())
        settings_.animationMode = true;
}

std::optional<std::vector<std::string>> DialogPresenter::removeSelected() {
    const std::optional<std::string> removed = frames_.removeSelected();
    if (!removed)
        return std::nullopt;
    return importedFrames_.takeMatching(*removed);
}

std::vector<std::string> DialogPresenter::selectAccount(const std::string& account) {
    session_.selectAccount(account);
    return session_.games();
}

void DialogPresenter::selectGame(const std::string& game) {
    session_.selectGame(game);
    settings_.gameLimit = session_.selectedGameLimit();
}

void DialogPresenter::fitWindowClosed(bool olderGamesLimit,
                                      const std::optional<sizing::FitLine>& usedLine) {
    settings_.olderGamesLimit = olderGamesLimit;
    if (usedLine)
        useFitLine(settings_, *usedLine);
}

std::optional<int> DialogPresenter::setBusy(bool busy) {
    busy_ = busy;
    if (busy)
        return std::nullopt;
    return std::exchange(closeWhenDone_, std::nullopt);
}

Closing DialogPresenter::close(int result) {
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
    gauge_.update(static_cast<int>(frames_.size()), [&firstFrame] {
        const MappedSize first = firstFrame();
        return sizing::PictureSides{first.width, first.height};
    });
}

DialogControls DialogPresenter::controls() const {
    DialogControls shown;
    const bool hasFrames = !frames_.empty();
    shown.editingEnabled = !busy_;
    shown.createEnabled = hasFrames && !busy_;
    shown.removeEnabled = hasFrames && !busy_;
    shown.animationChecked = settings_.animationMode;
    const GaugeState& gauge = gauge_.state();
    shown.gaugeShown = settings_.animationMode;
    shown.gaugeValue = gauge.value;
    shown.markerShown = gauge.markerShown;
    return shown;
}

} // namespace tavrix::app
