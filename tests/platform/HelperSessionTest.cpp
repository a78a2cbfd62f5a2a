/*
 * Runs the echo helper through HelperSession and checks each way an exchange can end: Done with a
 * reply, Ended when the helper crashes, TimedOut at the deadline and Cancelled by the token. It
 * also checks that starting a missing program fails. After each abnormal end the session is ended
 * and started again before the next exchange.
 */
#include "platform/HelperSession.h"

#include <gtest/gtest.h>

#include <array>
#include <csignal>

namespace tavrix::platform {
namespace {

using Clock = std::chrono::steady_clock;

// The reply begins with one 4-byte part, the length prefix that replyLength reads.
constexpr std::array<std::size_t, 1> kPrefix = {4};

// Reads the prefix as a little-endian count and adds the 4 prefix bytes; for the echo reply 04 00
// 00 00 this gives 4 + 4 = 8, the size checked below.
std::optional<std::uint64_t> replyLength(Bytes start) {
    std::uint64_t length = 0;
    for (int i = 0; i < 4; ++i)
        length |= std::uint64_t{std::to_integer<std::uint8_t>(start[i])} << (8 * i);
    return 4 + length;
}

HelperStep ask(HelperSession& session, char request, std::vector<std::byte>& reply,
               std::chrono::milliseconds limit = std::chrono::seconds(30)) {
    const std::byte bytes[1] = {static_cast<std::byte>(request)};
    const std::array<Bytes, 1> parts = {Bytes(bytes)};
    return session.exchange(parts, kPrefix, replyLength, reply, Clock::now() + limit,
                            CancelToken::never());
}

// A helper answers request after request; one that crashes costs its answer and is started
// again; one that hangs is ended at the deadline; a cancelled wait ends it too.
TEST(HelperSession, AnswersAndSurvivesWhatItsHelperDoes) {
    HelperSession session(TAVRIX_HELPER_ECHO);
    ASSERT_FALSE(session.start().failed());
    for (int i = 0; i < 3; ++i) {
        std::vector<std::byte> reply;
        ASSERT_EQ(ask(session, 'e', reply), HelperStep::Done);
        EXPECT_EQ(reply.size(), 8u);
    }

    std::vector<std::byte> reply;
    EXPECT_EQ(ask(session, 'c', reply), HelperStep::Ended);
    // After a crash, end(false) reports the signal that stopped the helper, here SIGSEGV.
    const HelperEnd crashed = session.end(false);
    EXPECT_EQ(crashed.kind, HelperEnd::Kind::Signalled);
    EXPECT_EQ(crashed.code, static_cast<std::uint32_t>(SIGSEGV));
    EXPECT_FALSE(session.running());

    ASSERT_FALSE(session.start().failed());
    reply.clear();
    // The 'w' request is never answered, so a 200 ms deadline is enough to see TimedOut without a
    // long wait.
    EXPECT_EQ(ask(session, 'w', reply, std::chrono::milliseconds(200)), HelperStep::TimedOut);
    EXPECT_EQ(session.end(true).kind, HelperEnd::Kind::Signalled);

    ASSERT_FALSE(session.start().failed());
    CancelToken cancelled;
    // The token is cancelled before the exchange starts, so the 30-second deadline is never
    // reached.
    cancelled.cancel();
    const std::byte wait[1] = {std::byte{'w'}};
    const std::array<Bytes, 1> parts = {Bytes(wait)};
    reply.clear();
    EXPECT_EQ(session.exchange(parts, kPrefix, replyLength, reply,
                               Clock::now() + std::chrono::seconds(30), cancelled),
              HelperStep::Cancelled);
    (void)session.end(true);

    HelperSession missing("/nonexistent/helper");
    const Outcome failed = missing.start();
    ASSERT_TRUE(failed.failed());
    EXPECT_NE(failed->error, 0);
}

} // namespace
} // namespace tavrix::platform
