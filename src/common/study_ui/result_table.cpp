#include "common/study_ui/result_table.h"

#include "common/planned_fs.h"
#include "common/value_format.h"
#include "platform/input/model/case.h"

namespace {

constexpr int kDimensionDecimals = 4;

ResultCell QuantityCell(std::optional<double> value, UnitKind unit, const Placeholder& notSet) {
    if (!value) {
        return {};
    }
    if (!isvalids(*value)) {
        return {.text = notSet.sheet, .clipboard = notSet.clipboard, .align = ui::HAlign::Center};
    }
    const CString text = CUnitFilter::ValidValStr(*value, unit);
    return {text, text};
}

CString ClipboardLine(const ResultTable& table, int row) {
    CString line = Format("%d\t", row + 1);
    size_t usedLength = line.size();
    for (const ResultColumn& column : table.columns) {
        const std::optional<CString> field = column.GetCell(row).clipboard;
        line += field.value_or("") + (&column == &table.columns.back() ? "" : "\t");
        if (field) {
            usedLength = line.size();
        }
    }
    return line.substr(0, usedLength) + "\n";
}

ResultHeading PrHeading(const CString& condition) {
    const CString unit = CUnitFilter::UnitCaption(UnitKind::RestrainingForce);
    return {condition + " Pr\n" + unit, condition + "Pr" + unit};
}

}  // namespace

CString ResultTable::GetClipboardText() const {
    CString text = "No. ";
    for (const ResultColumn& column : columns) {
        text += "\t " + column.heading.clipboard + " ";
    }
    text += "\n";
    for (int row = 0; row < rowCount; ++row) {
        text += ClipboardLine(*this, row);
    }
    return text;
}

ResultColumn DimensionColumn(ResultHeading heading, std::function<double(int row)> value) {
    return {std::move(heading), [value = std::move(value)](int row) {
                const double exported = CUnitFilter::RoundUnit(value(row), UnitKind::FineRounding);
                return ResultCell{FormatFixed(value(row), kDimensionDecimals),
                                  GetValidValueStr(exported, UnitKind::ExportedCoordinate)};
            }};
}

ResultColumn QuantityColumn(ResultHeading heading, UnitKind unit, RowValue value, Placeholder notSet) {
    return {std::move(heading), [unit, value = std::move(value), notSet = std::move(notSet)](int row) {
                return QuantityCell(value(row), unit, notSet);
            }};
}

ResultColumn FsColumn(ResultHeading heading, RowValue fs, double plannedFs) {
    return {std::move(heading), [fs = std::move(fs), plannedFs](int row) {
                const std::optional<double> value = fs(row);
                ResultCell cell = QuantityCell(value, UnitKind::SafetyFactor, {});
                if (value && isvalids(*value)) {
                    cell.color = FsColor(*value, plannedFs);
                }
                return cell;
            }};
}

std::vector<ResultColumn> StabilityColumns(const CCase& analysisCase, const ConditionPair& plannedFs,
                                           const std::function<const FsPr*(int row)>& results,
                                           const StabilityColumnStyle& style) {
    const auto valueOf = [&results](double FsPr::*member, bool shown = true) -> RowValue {
        return [results, member, shown](int row) -> std::optional<double> {
            const FsPr* result = results(row);
            return result ? std::optional(shown ? result->*member : kNotSet) : std::nullopt;
        };
    };
    const bool showsPr = isvalids(plannedFs.normal);
    const bool showsSeismicPr =
        style.seismicPrShownBy == SeismicPrShownBy::NormalPlannedFs ? showsPr : isvalids(plannedFs.seismic);

    std::vector<ResultColumn> columns = {
        FsColumn({"常時 Fs", style.fsHeading == FsClipboardHeading::AfterBlank ? " 常時Fs" : "常時Fs"},
                 valueOf(&FsPr::fs), plannedFs.normal),
        QuantityColumn(PrHeading("常時"), UnitKind::RestrainingForce, valueOf(&FsPr::pr, showsPr)),
        FsColumn({"地震時 Fs", "地震時Fs"}, valueOf(&FsPr::fsSeismic), plannedFs.seismic),
        QuantityColumn(PrHeading("地震時"), UnitKind::RestrainingForce, valueOf(&FsPr::prSeismic, showsSeismicPr),
                       {.clipboard = style.hiddenSeismicPr == HiddenSeismicPr::Dash ? "-" : ""}),
    };
    columns[0].applicable = columns[1].applicable =
        style.normalColumns == NormalColumns::Always || analysisCase.HasNormalCondition();
    columns[2].applicable = columns[3].applicable = analysisCase.HasSeismicCondition();
    return columns;
}
