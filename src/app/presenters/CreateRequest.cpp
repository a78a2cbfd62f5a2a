/*
 * Combines the player's Create choice with the session's program directory, compiler and target
 * folders into one build request, moving the lists out of the choice it takes by value.
 */
#include "app/presenters/CreateRequest.h"

namespace tavrix::app {

spray::BuildRequest createRequest(const Session& session, CreateChoice choice) {
    // Read once, so the game folder and the logo folder come from the same selection.
    const steam::TargetFolders target = session.targetFolders();
    spray::BuildRequest request;
    request.programDirectory = session.programDirectory();
    request.compiler = session.compilerPath();
    request.gameFolder = target.gameFolder;
    request.logoFolder = target.logoFolder;
    request.framePaths = std::move(choice.framePaths);
    request.fades = std::move(choice.fades);
    request.chosenFrameSize = choice.chosenFrameSize;
    request.frameStep = choice.frameStep;
    request.sizeLimit = choice.limit;
    request.asIs = std::move(choice.asIs);
    request.format = choice.format;
    return request;
}

} // namespace tavrix::app
