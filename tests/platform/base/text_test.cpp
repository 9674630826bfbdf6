#include "platform/base/text.h"

#include <gmock/gmock.h>

#include "platform/base/calendar_time.h"
#include "platform/base/cp932.h"
#include "platform/base/errors.h"
#include "platform/base/not_set.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Text, ParsesOnlyWholeFiniteNumbers) {
    EXPECT_EQ(ParseDouble(" +1.5e2 "), 150.0);
    EXPECT_EQ(ParseDouble("-.5"), -0.5);
    for (const char* text : {"", "-", "+-1", "1.5m", "1,5", "nan", "inf", "1e999"}) {
        EXPECT_FALSE(ParseDouble(text)) << text;
    }
    EXPECT_FALSE(ParseInt("1.5"));
}

TEST(Text, NeverShowsNotSetOrNegativeZero) {
    EXPECT_EQ(FormatFixed(kNotSet, 2), "");
    EXPECT_EQ(FormatFixed(-0.001, 2), "0.00");
    EXPECT_EQ(FormatFixed(-0.01, 2), "-0.01");
}

TEST(Text, SplittingKeepsEmptyFieldsAndLines) {
    EXPECT_THAT(Split("a,,b,", ','), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(SplitLines("a\r\n\nb\n"), ElementsAre("a", "", "b"));
}

TEST(Cp932, ConvertsBothWaysAndNamesWhatItLacks) {
    EXPECT_EQ(ToCp932("表ｱ㎡"), "\x95\x5C\xB1\x87\x75");
    EXPECT_EQ(FromCp932("\x95\x5C\xB1\x87\x75"), "表ｱ㎡");
    EXPECT_EQ(ToCp932(FromCp932(std::string(3000, '\xB1'))), std::string(3000, '\xB1'));
    EXPECT_EQ(FromCp932("a\xFF-\x95"), "a?-?");
    EXPECT_EQ(Cp932Length("表ｱéa"), 6u);
    EXPECT_EQ(FindUnencodable("土é"), "é");
    EXPECT_THAT([] { ToCp932("土é"); }, ThrowsMessage<EncodingError>(HasSubstr("「é」")));
}

TEST(Time, CarriesOverAndRoundsDayCountsToTheSecond) {
    EXPECT_EQ(CTime(2023, 2, 31).Format(), "2023/03/03 00:00");
    EXPECT_EQ(CTime(2038, 4, 1).GetYear(), 2038);
    // Day 36526 is 2000-01-01; the fraction lies just below 10:20.
    EXPECT_EQ(CTime::FromDayCount(36526.4305555)->Format(), "2000/01/01 10:20");
    EXPECT_FALSE(CTime::FromDayCount(1e300));
}
