/*
 * Defines the two input sheets of a road and their printed forms. Each sheet edits a vector of
 * records, so the road's own structures are spread into columns for it and gathered again
 * afterwards. The carriageway is written back at each change, but the slope shape only when
 * GetSpreadData is called. For printing, a temporary sheet is filled in the same way as on screen.
 */
#include "earthwork/road/road_sheets.h"

#include <array>

namespace {

// More than the sheets show, which is at most three decimals.
constexpr int kKeptDecimals = 4;
constexpr COLORREF kHeadingBack = RGB(236, 240, 245);

std::vector<InputColumn<RoadHalf>> FormationColumns() {
    const auto dimension = [](const char* heading, double RoadHalf::*member, const ui::NumberFormat& format) {
        return NumberColumn(heading, member, format).EmptyAs(0.0).Keeping(kKeptDecimals);
    };
    // The cross fall has no sign here, because the direction column says which way it goes. The
    // choices follow the values of FallSense, 0 and then 1.
    return {dimension("幅(m)", &RoadHalf::width, {.decimals = 3, .min = 0.0, .max = 999.999}),
            dimension("横断勾配(%)", &RoadHalf::crossFall, {.decimals = 2, .min = 0.0, .max = 99.99}),
            ChoiceColumn("方向", &RoadHalf::sense, {"右上がり", "右下がり"})};
}

namespace slope_sheet {

constexpr int kTiersPerSide = std::tuple_size_v<SlopeTiers>;
constexpr int kColumns = 2 * kTiersPerSide;
// Must grow with SlopeTiers: with too few texts the remaining entries would be null pointers.
constexpr const char* kTierNumbers[kTiersPerSide] = {"１", "２", "３"};

/// The fields of a tier, below a heading of the block.
void AddTierFields(std::vector<InputColumn<SlopeTierColumn>>& fields, CKiriMoriNoriKeijou SlopeTierColumn::*tier) {
    using Column = SlopeTierColumn;
    using Tier = CKiriMoriNoriKeijou;
    // Joins two member pointers into one accessor from a column to a field of its tier. The result
    // is const for a const column, so the same accessor can read and write. Both pointers are
    // captured by value because the accessors outlive this call.
    const auto of = [tier](auto Tier::*member) {
        return [ tier, member ](auto& column) -> auto& {
            return (column.*tier).*member;
        };
    };
    const ui::NumberFormat length{.decimals = 3, .min = 0.0, .max = 99.999};
    fields.push_back(NumberColumn<Column>("法勾配(1:n)", of(&Tier::gradient), length).Keeping(kKeptDecimals));
    fields.push_back(NumberColumn<Column>("法高(m)", of(&Tier::height), length).Keeping(kKeptDecimals));
    fields.push_back(NumberColumn<Column>("小段幅(m)", of(&Tier::bermWidth), length).Keeping(kKeptDecimals));
    // Unlike the other dimensions this may be negative, for a berm that slopes against its faces.
    fields.push_back(
        NumberColumn<Column>("小段勾配(%)", of(&Tier::bermCrossFall), {2, -99.99, 99.99}).Keeping(kKeptDecimals));
    fields.push_back(NumberColumn<Column>("繰り返し回数（回）", of(&Tier::repeatCount), {0, 0, 999}));
    // In the order of SlopeDirection: Falling is 0 and Rising is 1.
    fields.push_back(ChoiceColumn<Column>("方向", of(&Tier::direction), {"下り", "上り"}));
}

std::vector<InputColumn<SlopeTierColumn>> Fields() {
    std::vector<InputColumn<SlopeTierColumn>> fields;
    AddTierFields(fields, &SlopeTierColumn::cut);
    // A locked row that separates the blocks. It serves as the fill's heading, as the record
    // headings name only the cut.
    fields.push_back(ShownColumn("盛土", &SlopeTierColumn::fillHeading,
                                 {.locked = true, .align = ui::HAlign::Center, .backColor = kHeadingBack}));
    AddTierFields(fields, &SlopeTierColumn::fill);
    return fields;
}

ui::RecordSheetSetup Layout() {
    ui::RecordSheetSetup layout{.recordsAcross = true, .recordMinChars = 9, .corner = "切土"};
    for (int col = 0; col < kColumns; ++col) {
        // Columns 0 to 5 are numbered １, ２, ３, １, ２, ３; the first three belong to the left side.
        layout.recordHeadings.push_back(CString("切土") + kTierNumbers[col % kTiersPerSide]);
        layout.recordGroups.push_back(col < kTiersPerSide ? "左側" : "右側");
    }
    return layout;
}

template <class Pair>
auto& TierAt(Pair& slopes, int col) {
    // Column 4 is right[1], the second tier on the right. As a template this serves both the const
    // shape that is shown and the new one that is filled.
    return (col < kTiersPerSide ? slopes.left : slopes.right)[static_cast<size_t>(col % kTiersPerSide)];
}

std::vector<SlopeTierColumn> ColumnsOf(const SlopeShape& shape) {
    std::vector<SlopeTierColumn> columns;
    for (int col = 0; col < kColumns; ++col) {
        columns.push_back(
            {CString("盛土") + kTierNumbers[col % kTiersPerSide], TierAt(shape.cut, col), TierAt(shape.fill, col)});
    }
    return columns;
}

}  // namespace slope_sheet

}  // namespace

CFormationSheet::CFormationSheet()
    : InputTable(FormationColumns(),
                 {.recordsAcross = true, .recordHeadings = {"道路左側", "道路右側"}, .recordMinChars = 11}) {}

void CFormationSheet::Bind(RoadFormation& formation, std::function<void()> changed) {
    // The table edits this copy, in the order left, right, that the record headings and the
    // handler below expect.
    m_halves = {formation.left, formation.right};
    // The handler keeps a reference to the formation, which must therefore live as long as the
    // sheet can report changes.
    OnRecordChanged([this, &formation, changed = std::move(changed)](int, int) {
        formation.left = m_halves[0];
        formation.right = m_halves[1];
        ui::Call(changed);
    });
    // Qualified because this class's own Bind hides the one of the base.
    InputTable::Bind(m_halves);
}

ReportTable CFormationSheet::Printed(const RoadFormation& formation) {
    // Bind needs a formation that it may write to, so a copy is shown. It is declared before the
    // sheet and so outlives it.
    RoadFormation shown = formation;
    CFormationSheet sheet;
    sheet.Bind(shown);
    return sheet.GetPrintedTable("道路形状");
}

CSlopeShapeSheet::CSlopeShapeSheet() : InputTable(slope_sheet::Fields(), slope_sheet::Layout()) {}

void CSlopeShapeSheet::LoadSpreadData(const SlopeShape& shape) {
    m_tiers = slope_sheet::ColumnsOf(shape);
    Bind(m_tiers);
}

SlopeShape CSlopeShapeSheet::GetSpreadData() const {
    using namespace slope_sheet;
    // Brings the four dimensions to the kept decimals, including any that the user did not touch;
    // the count and the direction pass unchanged.
    const auto kept = [](CKiriMoriNoriKeijou tier) {
        for (double* value : {&tier.gradient, &tier.height, &tier.bermWidth, &tier.bermCrossFall}) {
            *value = AsKept(*value, kKeptDecimals);
        }
        return tier;
    };
    SlopeShape shape;
    // The six columns cover all twelve tiers, so none of the defaults of the new shape remain.
    for (int col = 0; col < kColumns; ++col) {
        TierAt(shape.cut, col) = kept(m_tiers[static_cast<size_t>(col)].cut);
        TierAt(shape.fill, col) = kept(m_tiers[static_cast<size_t>(col)].fill);
    }
    return shape;
}

ReportTable CSlopeShapeSheet::Printed(const SlopeShape& shape) {
    CSlopeShapeSheet sheet;
    sheet.LoadSpreadData(shape);
    return sheet.GetPrintedTable("法形状");
}
