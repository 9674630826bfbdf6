#include "piles/pile_range/kuihani_result_table.h"

#include "piles/pile_range/kuihani_data.h"
#include "platform/input/model/case.h"

namespace {

/// The number of the columns of Pr, which come last.
constexpr size_t kPrColumns = 2;

/// One of the two conditions, as the table names and reads it.
struct Condition {
    CString onSheet;
    CString onClipboard;
    bool namesCheckOnClipboard;
    bool (CCase::*applies)() const;
    double ConditionPair::*reference;
    double FsPr::*fs;
    double FsPr::*pr;

    ResultHeading Heading(const CString& check, const CString& quantity) const {
        return {onSheet + " " + quantity,
                (namesCheckOnClipboard ? check : "") + onClipboard + ReplaceAll(quantity, "\n", "")};
    }
};

const Condition kConditions[] = {
    {"常時", "常時", true, &CCase::HasNormalCondition, &ConditionPair::normal, &FsPr::fs, &FsPr::pr},
    {"地震", "地震時", false, &CCase::HasSeismicCondition, &ConditionPair::seismic, &FsPr::fsSeismic, &FsPr::prSeismic},
};

void AddFsColumns(ResultTable& table, const CKuihaniData& data, const char* title, PileCheck CKuihani::*check,
                  const ConditionPair& plannedFs) {
    for (const Condition& condition : kConditions) {
        const RowValue fs = [&study = data.Selected(), check, &condition](int row) {
            const PileCheck& checked = study.GetArrayKuihani(row).*check;
            return checked.face ? std::optional(checked.result.*condition.fs) : std::nullopt;
        };
        ResultColumn column = FsColumn(condition.Heading(title, "Fs"), fs, plannedFs.*condition.reference);
        column.group = title;
        column.applicable = (data.Context().workingCase->*condition.applies)();
        table.Add(std::move(column));
    }
}

/// Blue where the soil above needs no more force than the whole slide, otherwise red.
ResultColumn PrColumn(const CKuihaniData& data, const Condition& condition) {
    constexpr char kTitle[] = "杭上方";
    const RowValue pr = [&study = data.Selected(), &condition](int row) {
        const CKuihani& trial = study.GetArrayKuihani(row);
        const bool shown = trial.kickUp.face && trial.soilAbove.face;
        return shown ? std::optional(trial.soilAbove.result.*condition.pr) : std::nullopt;
    };
    const CString quantity = "Pr\n" + CUnitFilter::UnitCaption(UnitKind::RestrainingForce);
    ResultColumn column = QuantityColumn(condition.Heading(kTitle, quantity), UnitKind::RestrainingForce, pr);
    column.cell = [plain = column.cell, pr, before = data.prBeforePiles.*condition.reference](int row) {
        ResultCell cell = plain(row);
        if (const double value = pr(row).value_or(kNotSet); isvalids(value)) {
            cell.color = value > before ? kRed : kBlue;
        }
        return cell;
    };
    column.group = kTitle;
    column.applicable = data.checks.showsSoilAbove && (data.Context().workingCase->*condition.applies)();
    return column;
}

}  // namespace

ResultTable MakeKuihaniTable(const CKuihaniData& data) {
    const CKuihaniBase& study = data.Selected();
    ResultTable table{.rowCount = study.GetKuihaniDataSize()};
    table.Add(DimensionColumn({"距離\nX (m)", "距離X(m)"},
                              [&study](int row) { return study.GetArrayKuihani(row).pileHead.x; }));
    table.Add(DimensionColumn({"標高\nY (m)", "標高Y(m)"},
                              [&study](int row) { return study.GetArrayKuihani(row).pileHead.y; }));
    AddFsColumns(table, data, "はね上げ", &CKuihani::kickUp, data.checks.kickUpPlannedFs);
    AddFsColumns(table, data, "杭下方", &CKuihani::lower, data.checks.lowerPlannedFs);
    for (const Condition& condition : kConditions) {
        table.Add(PrColumn(data, condition));
    }
    return table;
}

CString GetKuihaniClipboardText(const CKuihaniData& data) {
    const ResultTable table = MakeKuihaniTable(data);
    CString text = ResultTable{.columns = table.columns}.GetClipboardText();
    for (int row = 0; row < table.rowCount; ++row) {
        CStringArray fields = {Format("%d", row + 1)};
        for (const ResultColumn& column : table.columns) {
            fields.push_back(column.GetCell(row).clipboard.value_or(""));
        }
        if (!data.checks.showsSoilAbove || !data.Selected().GetArrayKuihani(row).kickUp.face) {
            fields.resize(fields.size() - kPrColumns);
            fields.emplace_back();
        }
        text += Join(fields, "\t") + "\n";
    }
    return text;
}
