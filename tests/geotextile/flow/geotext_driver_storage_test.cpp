#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/document_version.h"
#include "platform/calc/anchor/anchor_driver.h"
#include "platform/input/anchor/anchor_areas.h"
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

/// A design of one range with two layers as the placement, material and design-condition steps leave them.
CGeotextDriver DriverWithLayers() {
    CGeotextDriver driver = DriverWithKeys();
    CAnchorHaitiArea area;
    area.count = 2;
    area.firstOffset = 1.0;
    area.spacing = 2.5;
    CAnchor layer;
    layer.offset = 1.0;
    layer.lengthFree = 6.0;
    layer.alpha1 = 0.8;
    layer.alpha2 = 1.0;
    layer.pullOutFsNormal = 2.0;
    layer.pullOutFsSeismic = 1.2;
    layer.taNormal = 30.0;
    layer.taSeismic = 45.0;
    layer.geotext.tMax = 60.0;
    area.anchors.push_back(layer);
    layer.offset = 3.5;
    layer.spacing = 2.5;
    area.anchors.push_back(layer);
    driver.data.areas.Add(area);
    return driver;
}

CAnchor& SecondLayer(CGeotextDriver& driver) {
    return driver.data.areas.GetAt(0)->anchors[1];
}

// What a step refuses is refused on loading; what a step takes, such as a layer placed below its reference point by
// a negative offset or spacing, loads as it was saved.
TEST(GeotextDriverStorage, AValueThatNoStepTakesIsRefusedAndWhatTheyTakeLoads) {
    struct Case {
        const char* field;
        void (*damage)(CGeotextDriver&);
    };
    const Case refused[] = {
        {"laying length -1", [](CGeotextDriver& d) { SecondLayer(d).lengthFree = -1; }},
        {"α1 -1e300", [](CGeotextDriver& d) { SecondLayer(d).alpha1 = -1e300; }},
        {"pull-out Fs 0", [](CGeotextDriver& d) { SecondLayer(d).pullOutFsNormal = 0; }},
        {"pull-out Fs -1", [](CGeotextDriver& d) { SecondLayer(d).pullOutFsSeismic = -1; }},
        {"TA -1", [](CGeotextDriver& d) { SecondLayer(d).taNormal = -1; }},
        {"TA 1e300", [](CGeotextDriver& d) { SecondLayer(d).taSeismic = 1e300; }},
        {"offset 1e300", [](CGeotextDriver& d) { SecondLayer(d).offset = 1e300; }},
        {"p.Fs -1", [](CGeotextDriver& d) { d.fixPlannedFs.normal = -1; }},
        {"p.Fs 1e300", [](CGeotextDriver& d) { d.fixPlannedFs.seismic = 1e300; }},
    };
    for (const Case& c : refused) {
        CGeotextDriver driver = DriverWithLayers();
        c.damage(driver);
        const std::string bytes = StoredBytes(driver);
        CGeotextDriver target;
        EXPECT_THAT([&] { LoadBytes(target, bytes); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr("数値が範囲外です")))
            << c.field;
    }
    const Case taken[] = {
        {"offset -1", [](CGeotextDriver& d) { SecondLayer(d).offset = -1; }},
        {"spacing -2.5", [](CGeotextDriver& d) { SecondLayer(d).spacing = -2.5; }},
        {"range's first offset -1", [](CGeotextDriver& d) { d.data.areas.GetAt(0)->firstOffset = -1; }},
        {"p.Fs 0", [](CGeotextDriver& d) { d.fixPlannedFs.normal = 0; }},
        {"pull-out Fs 0.01", [](CGeotextDriver& d) { SecondLayer(d).pullOutFsNormal = 0.01; }},
    };
    for (const Case& c : taken) {
        CGeotextDriver driver = DriverWithLayers();
        c.damage(driver);
        const std::string bytes = StoredBytes(driver);
        CGeotextDriver target;
        EXPECT_NO_THROW(LoadBytes(target, bytes)) << c.field;
        EXPECT_EQ(StoredBytes(target), bytes) << c.field;
    }
}

}  // namespace
