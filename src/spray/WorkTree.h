#pragma once

#include "sizing/AnimationFit.h"

#include <string>
#include <string_view>

namespace tavrix::spray {

// The compiler's command lines: its input below the work tree, written as the compiler expects.
inline constexpr std::string_view kSingleCompilerParameters =
    "-nopause -mkdir -shader LightmappedGeneric hl2\\materialsrc\\animated\\spray.tga";
inline constexpr std::string_view kAnimatedCompilerParameters =
    "-nopause -mkdir -shader LightmappedGeneric hl2\\materialsrc\\animated\\spray.txt";
// A fading spray's far picture, as the compiler is told it.
inline constexpr std::string_view kFarPictureParameter = "hl2\\materialsrc\\animated\\far.tga";

// The files of the work tree convt below the program directory.
class WorkTree {
public:
    explicit WorkTree(std::string_view programDirectory);

    // convt itself, which one build at a time holds.
    const std::string& root() const { return root_; }
    std::string singleSource() const { return source("spray.tga"); }
    std::string frameRange() const { return source("spray.txt"); }
    std::string scratchFrame() const { return source("temp.tga"); }
    // A fading spray's far picture, at the spray's sides.
    std::string farPicture() const { return source("far.tga"); }
    // spray001.tga for frame 1; 1 to sizing::kMostAnimationFrames.
    std::string frame(int number) const;
    std::string compiledTexture() const { return output("spray.vtf"); }
    std::string compiledMaterial() const { return output("spray.vmt"); }

private:
    std::string source(std::string_view name) const;
    std::string output(std::string_view name) const;

    std::string root_;
    std::string sourceFolder_;
    std::string outputFolder_;
};

} // namespace tavrix::spray
