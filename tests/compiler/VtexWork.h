#pragma once

#include "ChildProcess.h"
#include "TargaBytes.h"
#include "TempDir.h"
#include "compiler/Image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tavrix::compiler {

// The input folder of a work tree laid out like convt, and the texture vtex writes there.
inline constexpr const char* kSource = "hl2/materialsrc/animated/";
inline constexpr const char* kOutput = "hl2/materials/animated/spray.vtf";

// The real vtex program run in a work folder of its own, as the spray builders run it.
class VtexWork : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(work.path() / kSource); }

    tavrix::testing::ProgramRun vtex(const std::vector<std::string>& arguments) {
        return tavrix::testing::runProgram(TAVRIX_VTEX, arguments, work.str());
    }
    void writeSource(const std::string& name, const std::string& bytes) {
        tavrix::testing::writeFile(work.path() / kSource / name, bytes);
    }
    void
    writeFrame(const std::string& name, const Image& picture,
               tavrix::testing::TargaOrigin origin = tavrix::testing::TargaOrigin::BottomLeft) {
        writeSource(name, tavrix::testing::targaBytes(picture, origin));
    }

    tavrix::testing::TempDir work;
};

} // namespace tavrix::compiler
