#include <random>

#include <gmock/gmock.h>

#include "platform/cad/dxf_save.h"
#include "platform/drawing/shape_drawing.h"
#include "platform/input/model/stored_section.h"
#include "platform/input/view/view_inf.h"
#include "platform/ui/drawing/image.h"
#include "support/round_trip.h"
#include "support/sections.h"

namespace {

using testing::IsSupersetOf;

ViewInf WholeView(const CConditionList& list, const ui::Image& image) {
    return {list.GetExtent(), CRect(0, 0, image.Width(), image.Height()).Deflated(20, 20)};
}

TEST(SectionRecord, DamageIsRefusedOrLeavesASectionThatCanBeUsed) {
    StoredSection section{test::LoadExample("loaded_slope")};
    const std::string bytes = test::StoredBytes(section);
    for (size_t length = 0; length < bytes.size(); length += 7) {
        StoredSection cut;
        EXPECT_THROW(test::LoadBytes(cut, bytes.substr(0, length)), ArchiveError) << length;
    }

    std::mt19937 random(1);
    ui::Image image(120, 60);
    for (int trial = 0; trial < 1000; ++trial) {
        std::string damaged = bytes;
        damaged[random() % damaged.size()] = static_cast<char>(random());
        StoredSection back;
        try {
            test::LoadBytes(back, damaged);
        } catch (const ArchiveError&) {
            continue;
        }
        const CCase& cracked = back.cases.GetAt(2);
        CDxfSave dxf;
        DrawCase(image.GetDC(), WholeView(back.conditions, image), back.conditions, cracked);
        back.conditions.DXFSave(dxf, ViewInf(), cracked);
        EXPECT_NO_THROW(test::StoredBytes(back));
    }
}

TEST(SectionDrawing, ShowsWhatTheCaseUsesAndNothingElse) {
    const test::Section section = test::LoadExample("loaded_slope");
    const CConditionList& list = section.conditions;
    ui::Image cracked(940, 420);
    const ViewInf view = WholeView(list, cracked);
    DrawCase(cracked.GetDC(), view, list, section.Case("亀裂"));

    const CPoint inClay = view.ToDevice({55, 6});
    EXPECT_EQ(cracked.GetPixel(static_cast<int>(inClay.x), static_cast<int>(inClay.y)), list.GetStratumProp(1).color);
    EXPECT_GT(cracked.CountPixels(kMagenta, CRect::Around(view.ToDevice({46, 19}), 10)), 10);
    EXPECT_THAT(cracked.GetTexts(), IsSupersetOf({"q=10.00 kN/m2", "Q=30.0 kN/m", "Q=60.0 kN/m", "B-1"}));

    ui::Image unloaded(940, 420);
    DrawCase(unloaded.GetDC(), view, list, section.Case("無載荷"));
    EXPECT_EQ(unloaded.CountPixels(kMagenta), 0);
    EXPECT_THAT(unloaded.GetTexts(), testing::ElementsAre("B-1"));
}

}  // namespace
