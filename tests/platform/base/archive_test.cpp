#include "platform/base/archive.h"

#include <gtest/gtest.h>

#include "platform/base/calendar_time.h"
#include "support/round_trip.h"

using namespace std::string_literals;

namespace {

enum class Side { Left, Right };

struct Record {
    int number = 0;
    double value = 0;
    CString name;
    bool flag = false;
    Side side = Side::Left;
    std::vector<int> items;
    std::optional<CTime> time;

    void Serialize(CArchive& ar) {
        ar.Exchange(number, value, name, flag);
        ar.ExchangeCode(side, Side::Left, Side::Right);
        ar.Exchange(items, time);
    }
    bool operator==(const Record&) const = default;
};

const std::string kRecordBytes =
    "\xFE\xFF\xFF\xFF"
    "\0\0\0\0\0\0\xF8\x3F"
    "\x03\x93\x79\x41"
    "\1\0\0\0"
    "\1\0\0\0"
    "\1\0\0\0\7\0\0\0"
    "\1\0\0\0\0\1\0\0"s;

TEST(Archive, KeepsTheDocumentedLayout) {
    Record record{-2, 1.5, "土A", true, Side::Right, {7}, CTime(256)};
    EXPECT_EQ(test::StoredBytes(record), kRecordBytes);

    Record loaded{.items = {1, 2, 3}};
    test::LoadBytes(loaded, kRecordBytes);
    EXPECT_EQ(loaded, record);
}

TEST(Archive, EscapesToLongerStringLengths) {
    const std::pair<size_t, std::string> cases[] = {
        {254, "\xFE"s}, {255, "\xFF\xFF\0"s}, {65535, "\xFF\xFF\xFF\xFF\xFF\0\0"s}};
    for (const auto& [length, prefix] : cases) {
        const CString text(length, 'a');
        CArchive ar = CArchive::ForStoring();
        ar.Store(text);
        EXPECT_EQ(ar.Bytes(), prefix + text);
        EXPECT_EQ(CArchive::ForLoading(ar.Bytes()).Load<CString>(), text);
    }
}

TEST(Archive, RefusesShortAndAbsurdRecords) {
    Record record;
    for (size_t length = 0; length < kRecordBytes.size(); ++length) {
        EXPECT_THROW(test::LoadBytes(record, kRecordBytes.substr(0, length)), ArchiveError) << length;
    }
    const std::pair<size_t, char> damages[] = {
        {11, '\x7F'},  // not a number
        {20, '\x02'},  // unknown code
        {27, '\x7F'},  // two thousand million items
        {27, '\xFF'},  // negative count
    };
    for (const auto& [position, byte] : damages) {
        std::string bytes = kRecordBytes;
        bytes[position] = byte;
        EXPECT_THROW(test::LoadBytes(record, bytes), ArchiveError) << position;
    }
}

TEST(Archive, RefusesToStoreWhatWouldNotComeBack) {
    EXPECT_THROW(CArchive::ForStoring().Store(CTime(2040, 1, 1)), ArchiveError);
    EXPECT_THROW(CArchive::ForStoring().Store(CString("é")), EncodingError);
}

}  // namespace
