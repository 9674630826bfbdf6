#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/text.h"
#include "platform/base/text_align.h"
#include "platform/input/model/fs_pr.h"
#include "platform/input/units/unit_filter.h"

class CCase;

/// What one row shows in one column. As it is made, it is blank.
struct ResultCell {
    CString text = {};
    /// The field in the clipboard text. A line that has no further field ends after the next tab.
    std::optional<CString> clipboard = {};
    COLORREF color = kBlack;
    ui::HAlign align = ui::HAlign::Right;
    std::optional<COLORREF> background = {};  ///< The column's own when none.
};

/// The heading of a column. On the clipboard it is the same without its line breaks, unless another is given.
struct ResultHeading {
    ResultHeading(const char* onSheet) : ResultHeading(CString(onSheet)) {}
    ResultHeading(const CString& onSheet) : ResultHeading(onSheet, ReplaceAll(onSheet, "\n", "")) {}
    ResultHeading(CString onSheet, CString onClipboard)
        : sheet(std::move(onSheet)), clipboard(std::move(onClipboard)) {}

    CString sheet;
    CString clipboard;
};

/// One column of a result table. The functions below make the usual ones.
struct ResultColumn {
    ResultHeading heading;
    std::function<ResultCell(int row)> cell;  ///< Rows count from 0, like trials.
    bool applicable = true;                   ///< If not, the column is grey and blank.
    CString group = {};                       ///< An upper heading, shared with the neighbours that have the same.

    ResultCell GetCell(int row) const { return applicable ? cell(row) : ResultCell{}; }
};

/// The results of a study, one row per trial, for the sheet and the clipboard alike. It holds no values: its columns
/// read them from the study, which must outlive it.
struct ResultTable {
    int rowCount = 0;
    std::vector<ResultColumn> columns = {};

    void Add(ResultColumn column) { columns.push_back(std::move(column)); }
    void Add(const std::vector<ResultColumn>& more) { columns.insert(columns.end(), more.begin(), more.end()); }

    /// A line of headings and a numbered line for each row, separated by tabs.
    CString GetClipboardText() const;
};

/// The value of a row: empty where the row has no results, not set where its calculation gave none.
using RowValue = std::function<std::optional<double>(int row)>;

/// What stands for a value that is not set.
struct Placeholder {
    CString sheet = "---";
    CString clipboard = "-";
};

/// A length, coordinate or angle of the trials, which is blank while it is not set.
ResultColumn DimensionColumn(ResultHeading heading, std::function<double(int row)> value);

/// A result, rounded and converted by its unit kind.
ResultColumn QuantityColumn(ResultHeading heading, UnitKind unit, RowValue value, Placeholder notSet = {});

/// A safety factor, in its FsColor.
ResultColumn FsColumn(ResultHeading heading, RowValue fs, double plannedFs);

/// How the clipboard heads the first Fs column.
enum class FsClipboardHeading {
    Plain,       ///< "常時Fs"
    AfterBlank,  ///< " 常時Fs"
};

/// What the clipboard gives for a seismic Pr that the sheet does not show.
enum class HiddenSeismicPr {
    Dash,     ///< "-", as for any value that is not set
    Nothing,  ///< an empty field
};

/// Which planned safety factor must be set for the seismic Pr to be shown.
enum class SeismicPrShownBy {
    SeismicPlannedFs,
    NormalPlannedFs,  ///< The normal one: the seismic Pr stands and falls with the normal Pr.
};

/// When the columns of the normal condition apply.
enum class NormalColumns {
    ByCase,  ///< when the case has that condition
    Always,  ///< also for a case of the seismic condition alone
};

/// Where the Fs and Pr columns of the studies differ. Spreadsheets that take in the clipboard text rely on the exact
/// fields, so each dialog keeps its own named style below.
struct StabilityColumnStyle {
    FsClipboardHeading fsHeading = FsClipboardHeading::Plain;
    HiddenSeismicPr hiddenSeismicPr = HiddenSeismicPr::Dash;
    SeismicPrShownBy seismicPrShownBy = SeismicPrShownBy::SeismicPlannedFs;
    NormalColumns normalColumns = NormalColumns::ByCase;
};

/// Pile kick-up and groundwater by observation date.
inline constexpr StabilityColumnStyle kPlainStabilityColumns{};
/// Soil removal.
inline constexpr StabilityColumnStyle kSoilRemovalColumns{.fsHeading = FsClipboardHeading::AfterBlank,
                                                          .hiddenSeismicPr = HiddenSeismicPr::Nothing,
                                                          .seismicPrShownBy = SeismicPrShownBy::NormalPlannedFs};
/// Counterweight fill.
inline constexpr StabilityColumnStyle kCounterweightFillColumns{.fsHeading = FsClipboardHeading::AfterBlank};
/// Road cut and fill.
inline constexpr StabilityColumnStyle kRoadColumns{.hiddenSeismicPr = HiddenSeismicPr::Nothing};
/// Groundwater lowering.
inline constexpr StabilityColumnStyle kGroundwaterLoweringColumns{.fsHeading = FsClipboardHeading::AfterBlank,
                                                                  .normalColumns = NormalColumns::Always};

/// Fs and Pr of the normal and then of the seismic condition, grey where the case lacks the condition. Pr is shown only
/// while its planned Fs is set. `results` gives null for a row without results.
std::vector<ResultColumn> StabilityColumns(const CCase& analysisCase, const ConditionPair& plannedFs,
                                           const std::function<const FsPr*(int row)>& results,
                                           const StabilityColumnStyle& style = kPlainStabilityColumns);
