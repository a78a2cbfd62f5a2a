#include "platform/ChildProcess.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define TAVRIX_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAVRIX_TEST_ASAN 1
#endif
#endif

namespace tavrix {
namespace {

#ifdef TAVRIX_TEST_ASAN
// AddressSanitizer's shadow memory needs terabytes of address space: no limit there.
constexpr long long kAddressLimit = -1;
#else
constexpr long long kAddressLimit = 2LL << 30;
#endif

std::map<std::string, long long> probe() {
    const auto end = platform::runForOutput(TAVRIX_CONFINEMENT_PROBE, {}, std::chrono::minutes(1),
                                            platform::CancelToken::never(), 4096);
    EXPECT_TRUE(end.ok());
    std::map<std::string, long long> values;
    if (!end.ok())
        return values;
    EXPECT_EQ(end.value().kind, platform::ChildEnd::Kind::Exited);
    const std::string text(reinterpret_cast<const char*>(end.value().output.data()),
                           end.value().output.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t equals = text.find('=', at);
        const std::size_t line = text.find('\n', at);
        if (equals == std::string::npos || line == std::string::npos)
            break;
        values[text.substr(at, equals - at)] = std::stoll(text.substr(equals + 1, line - equals));
        at = line + 1;
    }
    return values;
}

// A decoder taken over by a broken picture can open no file, start no program and reach no
// network; it may still use threads, and it has its limits.
TEST(DecoderConfinement, OnlyDecodingIsLeftToTheDecoder) {
    auto values = probe();
    EXPECT_EQ(values["open"], EPERM);
    EXPECT_EQ(values["fork"], EPERM);
    EXPECT_EQ(values["socket"], EPERM);
    EXPECT_EQ(values["thread"], 1);
    EXPECT_EQ(values["cpu"], 30);
    EXPECT_EQ(values["core"], 0);
    EXPECT_EQ(values["address"], kAddressLimit);
}

} // namespace
} // namespace tavrix
