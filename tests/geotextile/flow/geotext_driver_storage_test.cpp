#include <random>

#include <gtest/gtest.h>

#include "platform/base/document_version.h"
#include "platform/reinforcement/anchor_driver.h"
#include "support/round_trip.h"

namespace {

using test::LoadBytes;
using test::StoredBytes;

CGeotextDriver DriverWithKeys() {
    CGeotextDriver driver;
    driver.repeatKey.emplace();
    driver.repeatKey->key.plannedFs.normal = 1.3;
    driver.repeatKey->key.kh = 0.15;
    driver.crackKey.weakSoil = 2;
    driver.fixPlannedFs = {1.25, 1.05};
    return driver;
}

TEST(GeotextDriverStorage, TheCheckKeepsItsSearchConditionsAndOlderDocumentsHaveNone) {
    CGeotextDriver driver = DriverWithKeys();
    const std::string bytes = StoredBytes(driver);
    CGeotextDriver loaded;
    LoadBytes(loaded, bytes);
    ASSERT_TRUE(loaded.repeatKey.has_value());
    EXPECT_EQ(*loaded.repeatKey, *driver.repeatKey);
    EXPECT_EQ(loaded.crackKey.weakSoil, 2);
    EXPECT_EQ(loaded.fixPlannedFs, (ConditionPair{1.25, 1.05}));
    EXPECT_EQ(StoredBytes(loaded), bytes);

    // A document from before the p.Fs of the check on a slip surface keeps the keys and has no such p.Fs.
    {
        const auto withKeys = UseDocVersion(kFirstVersionWithGeotextileFixPlannedFs - 1);
        const std::string keysOnly = StoredBytes(driver);
        EXPECT_EQ(keysOnly.size(), bytes.size() - 16);
        CGeotextDriver old = DriverWithKeys();
        LoadBytes(old, keysOnly);
        EXPECT_TRUE(old.repeatKey.has_value());
        EXPECT_EQ(old.fixPlannedFs, ConditionPair{});
    }

    const auto older = UseDocVersion(kFirstVersionWithGeotextileKeys - 1);
    const std::string before = StoredBytes(driver);
    EXPECT_LT(before.size(), bytes.size());
    CGeotextDriver old = DriverWithKeys();
    LoadBytes(old, before);
    EXPECT_FALSE(old.repeatKey.has_value());
    EXPECT_EQ(old.crackKey.weakSoil, -1);
}

// A record cut anywhere is refused; one with random damage is refused or loads whole.
TEST(GeotextDriverStorage, EveryTruncationIsRefusedAndDamageLoadsWholeOrNotAtAll) {
    CGeotextDriver driver = DriverWithKeys();
    const std::string bytes = StoredBytes(driver);
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        CGeotextDriver target;
        EXPECT_THROW(LoadBytes(target, bytes.substr(0, length)), DataError) << length;
    }
    std::mt19937 random(475);
    for (int round = 0; round < 300; ++round) {
        std::string damaged = bytes;
        damaged[random() % damaged.size()] = static_cast<char>(random());
        CGeotextDriver target;
        try {
            LoadBytes(target, damaged);
        } catch (const DataError&) {
            continue;
        }
        EXPECT_EQ(StoredBytes(target).size(), damaged.size()) << round;
    }
}

}  // namespace
