#include "platform/base/whole_number.h"

#include <cstdint>

#include <gtest/gtest.h>

// The bounds are those of the integer types; the values beside them are the nearest doubles.
TEST(WholeNumber, FitsOnlyWhatTheTypeHolds) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        std::optional<int> truncated;
        std::optional<int> rounded;
    };
    const Case cases[] = {
        {3.99, 3, 4},
        {-3.5, -3, -4},
        {2147483647.0, 2147483647, 2147483647},
        {2147483647.4, 2147483647, 2147483647},
        {2147483647.6, 2147483647, std::nullopt},
        {2147483648.0, std::nullopt, std::nullopt},
        {-2147483648.0, -2147483648, -2147483648},
        {-2147483648.9, -2147483648, std::nullopt},
        {3e9, std::nullopt, std::nullopt},
        {1e20, std::nullopt, std::nullopt},
        {-9e32, std::nullopt, std::nullopt},
        {nan, std::nullopt, std::nullopt},
        {inf, std::nullopt, std::nullopt},
        {-inf, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TruncatedTo<int>(c.value), c.truncated) << c.value;
        EXPECT_EQ(RoundedTo<int>(c.value), c.rounded) << c.value;
    }
    // 2^63 is the first double past the largest 64-bit integer; 2^63 - 1024 is the last one below it.
    EXPECT_EQ(TruncatedTo<std::int64_t>(9223372036854775808.0), std::nullopt);
    EXPECT_EQ(TruncatedTo<std::int64_t>(9223372036854774784.0), std::int64_t{9223372036854774784});
    EXPECT_EQ(TruncatedTo<std::uint32_t>(-0.5), 0u);
    EXPECT_EQ(TruncatedTo<std::uint32_t>(-1.0), std::nullopt);
    EXPECT_EQ(TruncatedTo<std::uint32_t>(4294967295.0), 4294967295u);
    EXPECT_EQ(TruncatedTo<std::uint32_t>(4294967296.0), std::nullopt);
}
