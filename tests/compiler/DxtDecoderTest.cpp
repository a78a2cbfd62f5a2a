// The compiler's own DXT decoder gives what libsquish, the reference it replaced, gives: every
// colour mode and alpha mode, partial blocks at the picture's edge included.
#include "compiler/DxtDecoder.h"

#include <gtest/gtest.h>

#include <random>
#include <squish.h>

namespace tavrix::compiler {
namespace {

TEST(DxtDecoder, DecodesAsTheReferenceDecoder) {
    std::mt19937 random(36);
    for (const BlockFormat format : {BlockFormat::Dxt1, BlockFormat::Dxt5}) {
        for (const auto& [width, height] : {std::pair{64, 64}, {6, 10}, {1, 1}}) {
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
            std::vector<std::byte> blocks(blockDataSize(width, height, format));
            for (std::byte& b : blocks)
                b = std::byte(random());
            // Random end points give both colour orders; every other block has DXT5's alpha ends
            // equal too, the six-value mode.
            const std::size_t step = format == BlockFormat::Dxt1 ? 8 : 16;
            for (std::size_t at = 0; at < blocks.size(); at += step * 2)
                blocks[at] = blocks[at + 1];
            Image ours(width, height);
            decodeBlocks(blocks, ours, format);
            Image reference(width, height);
            squish::DecompressImage(reference.rgba.data(), width, height, blocks.data(),
                                    format == BlockFormat::Dxt1 ? squish::kDxt1 : squish::kDxt5);
            EXPECT_EQ(ours.rgba, reference.rgba);
        }
    }
}

} // namespace
} // namespace tavrix::compiler
