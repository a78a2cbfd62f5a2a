/*
 * Tests readDecoderReply, which turns the bytes a decoder sends back into either an image or a
 * failure that names the picture. A well-formed picture reply comes back with its exact pixels.
 * Every malformed reply, whatever is wrong with it, becomes the same fixed failure line. Reasons
 * are flattened onto one line. Reasons built from language keys reach failureLine so they can be
 * shown in German, or in English when the language file lacks the text. A last suite checks that
 * every DECODER key yields an English sentence rather than its bare key.
 */
#include "picture/DecoderReply.h"
#include "config/PictureKeys.h"
#include "config/ReaderTexts.h"
#include "picture/DecoderReasons.h"

#include <gtest/gtest.h>

#include <string>

namespace tavrix::picture {
namespace {

std::vector<std::byte> bytesOf(const std::string& text) {
    const auto* first = reinterpret_cast<const std::byte*>(text.data());
    return {first, first + text.size()};
}

std::string textOf(const std::vector<std::byte>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Builds the reply a decoder would send for the image: the header followed by the raw RGBA bytes.
std::string pictureReplyOf(const compiler::Image& image) {
    return textOf(pictureReplyHeader(image)) +
           std::string(reinterpret_cast<const char*>(image.rgba.data()), image.rgba.size());
}

TEST(DecoderReply, APictureAndAReasonComeBackAsTheyWereWritten) {
    compiler::Image image(3, 2);
    // Each byte holds i·7, so a shifted or reordered copy would not compare equal.
    for (std::size_t i = 0; i < image.rgba.size(); ++i)
        image.rgba[i] = static_cast<std::uint8_t>(i * 7);
    const auto picture = readDecoderReply(bytesOf(pictureReplyOf(image)), "p.png");
    ASSERT_TRUE(picture.ok()) << picture.failure().line();
    EXPECT_EQ(picture.value().width, 3);
    EXPECT_EQ(picture.value().height, 2);
    EXPECT_EQ(picture.value().rgba, image.rgba);

    const auto failure = readDecoderReply(failureReply("the PSD picture is cut"), "p.psd");
    ASSERT_FALSE(failure.ok());
    // The failure line is the picture's file name, a colon, and the reason.
    EXPECT_EQ(failure.failure().line(), "p.psd: the PSD picture is cut");
}

// Whatever a broken or taken-over decoder writes is refused as one clear failure of the picture.
TEST(DecoderReply, EveryBrokenReplyIsRefusedNamingThePicture) {
    compiler::Image image(2, 2);
    const std::string good = pictureReplyOf(image);
    std::string claimsHuge = good;
    // The 8 bytes from offset 8 are all set to 0xFF, and the next case zeroes 4 bytes at the same
    // offset.
    claimsHuge.replace(8, 8, std::string("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 8));
    std::string claimsZero = good;
    claimsZero.replace(8, 4, std::string(4, '\0'));
    std::string unknownKind = good;
    unknownKind[4] = '\x07';
    // Built as raw bytes with an explicit length so that the embedded zeros survive.
    const std::string longReason =
        std::string("TXDR\x02\0\0\0\xFF\xFF\0\0", 12) + std::string(0xFFFF, 'x');
    const std::string cutReason = std::string("TXDR\x02\0\0\0\x10\0\0\0", 12) + "short";
    const std::string broken[] = {
        "",
        "TXD",
        "PNG?" + good.substr(4),
        good.substr(0, good.size() - 1), // one byte short
        good + "x",                      // one byte too many
        claimsHuge,
        claimsZero,
        unknownKind,
        longReason,
        cutReason,
    };
    for (const std::string& reply : broken) {
        SCOPED_TRACE(reply.substr(0, 16));
        const auto result = readDecoderReply(bytesOf(reply), "p.png");
        ASSERT_FALSE(result.ok());
        // Every flaw, from an empty reply to one byte too many, must produce this one identical
        // line.
        EXPECT_EQ(result.failure().line(),
                  "p.png: the picture cannot be read: its decoder gave back a broken picture");
    }
}

TEST(DecoderReply, AReasonIsShownOnOneLine) {
    const auto failure = readDecoderReply(failureReply("line one\nline two\x1B[31m"), "p.gif");
    ASSERT_FALSE(failure.ok());
    // The newline becomes a space and the escape byte is dropped, so "line one\nline two\x1B[31m"
    // becomes "line one line two [31m".
    EXPECT_EQ(failure.failure().reason, "line one line two [31m");
}

// The decoder names its reasons by their language texts: the side that shows them reads them in
// the player's language, with the values it gave; without the text there, in English.
TEST(DecoderReply, TheDecodersOwnReasonsReachThePlayerInHisLanguage) {
    namespace lang = config::lang;
    const config::IniFile german(std::string(TAVRIX_SOURCE_DIR) +
                                 "/resources/languages/german.ini");
    // An empty IniFile supplies no texts, which forces the English fallback.
    const config::IniFile none;
    const struct {
        platform::Failure failure;
        std::string english, german;
    } cases[] = {
        {decoderFailure({}, lang::kDecoderNoPixels), "the picture has no pixels",
         "das Bild hat keine Pixel"},
        {decoderFailure({}, lang::kDecoderHeifUnreadable, {"Invalid input\nbox"}),
         "the HEIF picture cannot be read: Invalid input box",
         "das HEIF-Bild kann nicht gelesen werden: Invalid input box"},
        {decoderFailure({}, lang::kDecoderSignal, {"11", "Segmentation fault"}),
         "the picture cannot be read: its decoder stopped on signal 11 (Segmentation fault)",
         "das Bild kann nicht gelesen werden: sein Decoder brach mit Signal 11 ab "
         "(Segmentation fault)"},
        // The header readers' reasons, which the decoder meets before decoding.
        {config::keyedFailure({}, lang::kReaderBmpDepth,
                              "the BMP picture's depth of %1 bits is not known", {"7"}),
         "the BMP picture's depth of 7 bits is not known",
         "die Farbtiefe von 7 Bit des BMP-Bildes ist unbekannt"},
        {config::keyedFailure({}, lang::kReaderBmpTruncated, "the BMP picture is truncated"),
         "the BMP picture is truncated", "das BMP-Bild ist abgeschnitten"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.english);
        // Each failure goes the full way, reasonReplyText into failureReply into readDecoderReply,
        // before it is rendered.
        const auto reply = failureReply(reasonReplyText(c.failure));
        const auto result = readDecoderReply(reply, "p.heic");
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.failure().reason, c.english);
        EXPECT_EQ(config::failureLine(german, result.failure()), "p.heic: " + c.german);
        EXPECT_EQ(config::failureLine(none, result.failure()), "p.heic: " + c.english);
    }
    // A reason that names no text of the decoder's is shown as it came.
    const auto plain = readDecoderReply(failureReply("NoPixelsAtAll\n1"), "p.png");
    ASSERT_FALSE(plain.ok());
    EXPECT_EQ(config::failureLine(german, plain.failure()), "p.png: NoPixelsAtAll 1");
}

} // namespace
} // namespace tavrix::picture

namespace tavrix::picture {
namespace {

// Every reason a decoder can give has an English text of its own for a reply or a log, never
// its bare key.
TEST(DecoderReasons, EveryDecoderReasonHasItsEnglishText) {
    for (const config::LanguageKey& key : config::lang::kPictureKeys) {
        // Only keys in the DECODER section are checked; other picture keys are skipped.
        if (key.section != std::string_view("DECODER"))
            continue;
        const platform::Failure failure = decoderFailure("x.png", key, {"1", "2"});
        // A bare key such as NoPixelsAtAll has no space, so a space in the reason shows that a
        // sentence was produced; the values "1" and "2" fill any placeholders.
        EXPECT_NE(failure.reason.find(' '), std::string::npos) << key.key << ": " << failure.reason;
    }
}

} // namespace
} // namespace tavrix::picture
