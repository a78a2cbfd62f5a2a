/*
 * Runs the vtex command: the parsed command line is dispatched to a compile, info or decode
 * request, and each ends as done, a failure or a usage error. A compile finds the frame paths,
 * loads any far picture before the first frame, gives the builder the far levels once the first
 * frame's size is known, adds every frame and only then writes the output file atomically. runVtex
 * turns the ending into one prompt message and an exit code.
 */
#include "compiler/Vtex.h"

#include "compiler/CommandLine.h"
#include "compiler/FadeLevels.h"
#include "compiler/FrameSource.h"
#include "compiler/MipChain.h"
#include "compiler/OutputFolder.h"
#include "compiler/OutputPath.h"
#include "compiler/TargaLoader.h"
#include "compiler/TextureBuilder.h"
#include "compiler/VtfTools.h"
#include "platform/FileWriting.h"
#include "platform/Paths.h"

#include <optional>
#include <variant>

namespace tavrix::compiler {

namespace {

constexpr const char* kCaption = "vtex";

// How a request ended: done, failed, or a command line that does not fit its input.
using Ending = std::variant<std::monostate, platform::Failure, UsageError>;

// A failed outcome keeps its failure; success becomes done.
Ending ending(platform::Outcome failure) {
    if (failure.failed())
        return failure.failure();
    return std::monostate{};
}

// The far picture of a fading spray, read before any frame so that a bad one stops the build
// before work is done.
struct FarPicture {
    std::string path;
    Image picture;
    int level = 0;
};

// Gives the builder the far picture's levels for a spray whose first frame is `first`.
Ending startFade(TextureBuilder& builder, FarPicture& far, const std::string& firstPath,
                 const Image& first) {
    // Checked before the fade level is compared with the level count, so a bad first frame is
    // reported by its size, with its path, rather than as a -fadelevel problem.
    if (platform::Outcome refused = checkTextureSize(first); refused.failed())
        return platform::Failure{firstPath, refused->reason};
    // Levels are numbered from 0, so the smallest is the count minus one: if a spray has 9 levels,
    // -fadelevel 8 is the largest allowed.
    const int smallest = mipLevelCount(first.width, first.height) - 1;
    if (far.level > smallest) {
        return UsageError{"-fadelevel " + std::to_string(far.level) +
                          " is beyond the smallest level of this " + std::to_string(first.width) +
                          " x " + std::to_string(first.height) + " spray; the largest allowed is " +
                          std::to_string(smallest)};
    }
    // far.picture is moved from here, so this may run only once, for the first frame, as compile
    // arranges.
    auto levels = fadeLevels(std::move(far.picture), first.width, first.height, far.level);
    if (!levels.ok())
        return platform::Failure{far.path, levels.failure().reason};
    builder.fadeTo(far.level, std::move(levels.value()));
    return std::monostate{};
}

platform::Result<FarPicture> loadFarPicture(const FadeRequest& fade) {
    const std::string path = withPlatformSeparators(fade.picture);
    auto picture = loadTarga(path);
    if (!picture.ok())
        return picture.failure();
    return FarPicture{path, std::move(picture.value()), fade.level};
}

Ending compile(const CompileRequest& request) {
    const std::string input = withPlatformSeparators(request.input);
    // The frame paths are found before the far picture is loaded, so a bad input is reported
    // first.
    const auto paths = framePathsFor(input);
    if (!paths.ok())
        return paths.failure();
    std::optional<FarPicture> far;
    if (request.fade) {
        auto loaded = loadFarPicture(*request.fade);
        if (!loaded.ok())
            return loaded.failure();
        far = std::move(loaded.value());
    }

    TextureBuilder builder;
    builder.storeAs(request.format);
    for (const std::string& path : paths.value()) {
        auto frame = loadTarga(path);
        if (!frame.ok())
            return frame.failure();
        // fadeTo must come before the first addFrame, and the fade needs the first frame's size,
        // so it runs after that frame loads and before it is added.
        if (far && builder.frameCount() == 0) {
            if (Ending refused = startFade(builder, *far, path, frame.value());
                !std::holds_alternative<std::monostate>(refused))
                return refused;
        }
        if (platform::Outcome refused = builder.addFrame(std::move(frame.value()));
            refused.failed())
            return platform::Failure{path, refused->reason};
    }
    // The whole file is built in memory before the output folder is touched, so a failing frame
    // leaves nothing written.
    const std::vector<std::byte> file = builder.finish();

    const std::string output = outputPathFor(input);
    if (auto failure =
            prepareFolder(std::string(platform::beforeLastSeparator(output)), request.makeFolders);
        failure.failed())
        return failure.failure();
    // A compiler replaces its earlier output, as any compiler does.
    return ending(platform::writeFileAtomically(output, file, platform::ExistingFile::Replace));
}

// One overload per alternative of the parsed command line; a usage error passes through unchanged
// so that runVtex shows it with the usage text.
struct Dispatch {
    std::FILE* out;

    Ending operator()(const CompileRequest& request) const { return compile(request); }
    Ending operator()(const InfoRequest& request) const {
        return ending(printVtfInfo(request.file, out));
    }
    Ending operator()(const DecodeRequest& request) const {
        return ending(decodeVtfToPicture(request.file, request.picture));
    }
    Ending operator()(const UsageError& usage) const { return usage; }
};

} // namespace

int runVtex(const std::vector<std::string>& arguments, platform::Prompt& prompt, std::FILE* out) {
    const Ending end = std::visit(Dispatch{out}, parseCommandLine(arguments));
    // A usage error shows its reason followed by kUsage and returns kVtexUsage; a failure shows
    // its line and returns kVtexFailed.
    if (const auto* usage = std::get_if<UsageError>(&end)) {
        prompt.show({usage->reason + "; " + kUsage, kCaption, platform::MessageIcon::Error});
        return kVtexUsage;
    }
    if (const auto* failure = std::get_if<platform::Failure>(&end)) {
        prompt.show({failure->line(), kCaption, platform::MessageIcon::Error});
        return kVtexFailed;
    }
    return kVtexOk;
}

} // namespace tavrix::compiler
