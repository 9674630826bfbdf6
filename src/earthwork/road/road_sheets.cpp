#include "earthwork/road/road_sheets.h"

#include "platform/base/text.h"

namespace {

using ui::CellRange;
using ui::CellType;

constexpr int kKeptDecimals = 4;
constexpr COLORREF kHeadingBack = RGB(236, 240, 245);

/// The two entries of a "方向" cell, for the codes 0 and 1.
struct Directions {
    const char* names[2];

    CellType Type() const { return CellType::List({names[0], names[1]}); }
    template <class Code>
    const char* NameOf(Code code) const {
        return names[static_cast<int>(code)];
    }
    template <class Code>
    Code Read(const CSpreadSheet7& sheet, int col, int row) const {
        return static_cast<Code>(sheet.GetTextStr(col, row) == names[1] ? 1 : 0);
    }
};

namespace formation_sheet {

enum Column { kLeft = 1, kRight };
enum Line { kWidth = 1, kCrossFall, kSense };

constexpr Directions kSenses{{"右上がり", "右下がり"}};

}  // namespace formation_sheet

namespace slope_sheet {

constexpr int kTiersPerSide = std::tuple_size_v<SlopeTiers>;
constexpr int kColumns = 2 * kTiersPerSide;

/// The rows of a block, counted from its heading.
enum Line { kGradient = 1, kHeight, kBermWidth, kBermCrossFall, kRepeatCount, kDirection };
constexpr int kCutHeading = 0;
constexpr int kFillHeading = kDirection + 1;
constexpr int kRows = kFillHeading + kDirection;

constexpr Directions kDirections{{"下り", "上り"}};

/// The heading of a row and what its cells take.
struct LineStyle {
    const char* heading;
    CellType type;
};

std::vector<LineStyle> BlockLines() {
    const CellType length = CellType::Number(3, 0.0, 99.999);
    return {{"法勾配(1:n)", length},
            {"法高(m)", length},
            {"小段幅(m)", length},
            {"小段勾配(%)", CellType::Number(2, -99.99, 99.99)},
            {"繰り返し回数（回）", CellType::Number(0, 0, 999)},
            {"方向", kDirections.Type()}};
}

template <class Pair>
auto& TierAt(Pair& slopes, int col) {
    return (col <= kTiersPerSide ? slopes.left : slopes.right)[static_cast<size_t>((col - 1) % kTiersPerSide)];
}

}  // namespace slope_sheet

}  // namespace

CFormationSheet::CFormationSheet()
    : CSpreadSheet7({.columns = {{.heading = "道路左側", .minChars = 11}, {.heading = "道路右側", .minChars = 11}},
                     .rowHeadings = {"幅(m)", "横断勾配(%)", "方向"}}) {
    using namespace formation_sheet;
    SetCellType({kLeft, kWidth, kRight, kWidth}, CellType::Number(3, 0.0, 999.999));
    SetCellType({kLeft, kCrossFall, kRight, kCrossFall}, CellType::Number(2, 0.0, 99.99));
    SetCellType({kLeft, kSense, kRight, kSense}, kSenses.Type());
}

void CFormationSheet::LoadSpreadData(const RoadFormation& formation) {
    using namespace formation_sheet;
    for (const auto& [col, half] : {std::pair{kLeft, formation.left}, {kRight, formation.right}}) {
        SetText(col, kWidth, half.width, kKeptDecimals);
        SetText(col, kCrossFall, half.crossFall, kKeptDecimals);
        SetText(col, kSense, kSenses.NameOf(half.sense));
    }
}

void CFormationSheet::TakeCell(int col, int row, RoadFormation& formation) {
    using namespace formation_sheet;
    RoadHalf& half = col == kLeft ? formation.left : formation.right;
    if (row == kSense) {
        half.sense = kSenses.Read<FallSense>(*this, col, row);
        SetText(col, row, kSenses.NameOf(half.sense));
    } else {
        double& value = row == kWidth ? half.width : half.crossFall;
        value = GetText(col, row, 0.0);
        SetText(col, row, value, kKeptDecimals);
    }
}

CSlopeShapeSheet::CSlopeShapeSheet()
    : CSpreadSheet7(
          {.columns = std::vector(slope_sheet::kColumns, ui::SheetColumn{.minChars = 9}), .rows = slope_sheet::kRows}) {
    using namespace slope_sheet;
    SetColumnGroup(1, kTiersPerSide, "左側");
    SetColumnGroup(kTiersPerSide + 1, kColumns, "右側");
    SetUpBlock(kCutHeading, "切土");
    SetUpBlock(kFillHeading, "盛土");

    const CellRange fillHeading{1, kFillHeading, kColumns, kFillHeading};
    SetLock(fillHeading, true);
    SetBackColor(fillHeading, kHeadingBack);
    SetTextAlign(fillHeading, ui::HAlign::Center);
}

void CSlopeShapeSheet::SetUpBlock(int headingRow, const char* name) {
    using namespace slope_sheet;
    constexpr const char* kTierNumbers[kTiersPerSide] = {"１", "２", "３"};
    SetText(0, headingRow, name);
    for (int col = 1; col <= kColumns; ++col) {
        SetText(col, headingRow, CString(name) + kTierNumbers[(col - 1) % kTiersPerSide]);
    }
    int row = headingRow;
    for (const LineStyle& line : BlockLines()) {
        SetText(0, ++row, line.heading);
        SetCellType({1, row, kColumns, row}, line.type);
    }
}

void CSlopeShapeSheet::LoadSpreadData(const SlopeShape& shape) {
    using namespace slope_sheet;
    for (int col = 1; col <= kColumns; ++col) {
        ShowTier(col, kCutHeading, TierAt(shape.cut, col));
        ShowTier(col, kFillHeading, TierAt(shape.fill, col));
    }
}

SlopeShape CSlopeShapeSheet::GetSpreadData() const {
    using namespace slope_sheet;
    SlopeShape shape;
    for (int col = 1; col <= kColumns; ++col) {
        TierAt(shape.cut, col) = ReadTier(col, kCutHeading);
        TierAt(shape.fill, col) = ReadTier(col, kFillHeading);
    }
    return shape;
}

void CSlopeShapeSheet::ShowTier(int col, int headingRow, const CKiriMoriNoriKeijou& tier) {
    using namespace slope_sheet;
    SetText(col, headingRow + kGradient, tier.gradient, kKeptDecimals);
    SetText(col, headingRow + kHeight, tier.height, kKeptDecimals);
    SetText(col, headingRow + kBermWidth, tier.bermWidth, kKeptDecimals);
    SetText(col, headingRow + kBermCrossFall, tier.bermCrossFall, kKeptDecimals);
    SetText(col, headingRow + kRepeatCount, tier.repeatCount);
    SetText(col, headingRow + kDirection, kDirections.NameOf(tier.direction));
}

CKiriMoriNoriKeijou CSlopeShapeSheet::ReadTier(int col, int headingRow) const {
    using namespace slope_sheet;
    return {.gradient = GetText(col, headingRow + kGradient),
            .height = GetText(col, headingRow + kHeight),
            .bermWidth = GetText(col, headingRow + kBermWidth),
            .bermCrossFall = GetText(col, headingRow + kBermCrossFall),
            .repeatCount = GetTextInt(col, headingRow + kRepeatCount),
            .direction = kDirections.Read<SlopeDirection>(*this, col, headingRow + kDirection)};
}

bool CSlopeShapeSheet::MoveToNextEntry() {
    using namespace slope_sheet;
    const auto [col, row] = GetActiveLocation();
    if (row < kRows) {
        SetActiveLocation(col, row + 1 == kFillHeading ? row + 2 : row + 1);
    } else if (col < kColumns) {
        SetActiveLocation(col + 1, kCutHeading + kGradient);
    } else {
        return false;
    }
    return true;
}
