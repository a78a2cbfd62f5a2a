#include "compiler/Vtex.h"

#include "compiler/CommandLine.h"
#include "compiler/FrameSource.h"
#include "compiler/OutputFolder.h"
#include "compiler/OutputPath.h"
#include "compiler/TargaLoader.h"
#include "compiler/TextureBuilder.h"
#include "compiler/VtfTools.h"
#include "platform/FileWriting.h"
#include "platform/Paths.h"

namespace tavrix::compiler {

namespace {

constexpr const char* kCaption = "vtex";

platform::Outcome compile(const CompileRequest& request) {
    const std::string input = withPlatformSeparators(request.input);
    const auto paths = framePathsFor(input);
    if (!paths.ok())
        return paths.failure();

    TextureBuilder builder;
    for (const std::string& path : paths.value()) {
        auto frame = loadTarga(path);
        if (!frame.ok())
            return frame.failure();
        if (platform::Outcome refused = builder.addFrame(std::move(frame.value())))
            return platform::Failure{path, refused->reason};
    }
    const std::vector<std::byte> file = builder.finish();

    const std::string output = outputPathFor(input);
    if (auto failure =
            prepareFolder(std::string(platform::beforeLastSeparator(output)), request.makeFolders))
        return failure;
    // A compiler replaces its earlier output, as any compiler does.
    return platform::writeFileAtomically(output, file, platform::ExistingFile::Replace);
}

struct Dispatch {
    std::FILE* out;

    platform::Outcome operator()(const CompileRequest& request) const { return compile(request); }
    platform::Outcome operator()(const InfoRequest& request) const {
        return printVtfInfo(request.file, out);
    }
    platform::Outcome operator()(const DecodeRequest& request) const {
        return decodeVtfToPicture(request.file, request.picture);
    }
    platform::Outcome operator()(const UsageError&) const { return std::nullopt; }
};

} // namespace

int runVtex(const std::vector<std::string>& arguments, platform::Prompt& prompt, std::FILE* out) {
    const Request request = parseCommandLine(arguments);
    if (const auto* usage = std::get_if<UsageError>(&request)) {
        prompt.show({usage->reason + "; " + kUsage, kCaption, platform::MessageIcon::Error});
        return kVtexUsage;
    }
    const platform::Outcome failure = std::visit(Dispatch{out}, request);
    if (failure) {
        prompt.show({failure->line(), kCaption, platform::MessageIcon::Error});
        return kVtexFailed;
    }
    return kVtexOk;
}

} // namespace tavrix::compiler
