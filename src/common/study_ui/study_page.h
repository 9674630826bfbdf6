#pragma once

#include <concepts>
#include <deque>
#include <optional>

#include "common/report_content.h"
#include "common/study/sweep.h"
#include "platform/ui/controls.h"
#include "platform/ui/panel.h"

class CPlanBase;

/// How a kind of number is entered.
struct FieldStyle {
    ui::NumberFormat format;
    const char* unit = "(m)";
    const char* prefix = "";  ///< Stands before the field, like the "1:" of a gradient.
};

inline constexpr FieldStyle kCoordinateField{{.decimals = 3, .min = -999.999, .max = 9999.999}};
inline constexpr FieldStyle kPitchField{{.min = 0.0, .max = 999.999}};

/// The tab page of one study. Its fields are bound to the conditions in the dialog's working copy, so a page is little
/// more than its layout:
///
///     SetConditionLayout(ui::Row{ui::Grid{FieldRow("法高", conditions.height, kHeightField),
///                                         SweepRow("基面高変化", conditions.sweep, kCoordinateField),
///                                         FieldRow("ピッチ", conditions.sweep.pitch, kPitchField)},
///                                m_figure});
///
/// Controls that a handler needs are members, and are bound with `Bind`.
class CStudyPage : public ui::Page {
public:
    /// The study whose conditions the page shows; null for a page that is not a study's tab.
    const CPlanBase* GetStudy() const { return m_study; }

    /// The conditions as the page shows them, for a printout: each row of the layout that has a say at present.
    ReportTable GetConditionTable() const;

    /// The dialog's answer to NotifyColumnsChanged.
    void OnColumnsChange(ui::Handler handler) { m_onColumnsChange = std::move(handler); }

protected:
    CStudyPage() = default;
    /// The page of a study's tab: the dialog puts it at the study's place.
    explicit CStudyPage(const CPlanBase& study) : m_study(&study) {}

    /// SetLayout for a page whose conditions are printed.
    void SetConditionLayout(const ui::Item& layout);

    /// Tells the dialog that a choice on this page calls for other result columns.
    void NotifyColumnsChanged() const { m_onColumnsChange(); }

    /// A new field that the page owns and exchanges with `value`.
    ui::NumberField& Field(double& value, const ui::NumberFormat& format);

    // Rows of a ui::Grid, whose columns are caption, prefix, field and unit.

    ui::Row FieldRow(const char* caption, double& value, const FieldStyle& style);
    /// Start "～" end. The pitch has a row of its own.
    ui::Row SweepRow(const char* caption, Sweep& sweep, const FieldStyle& style);

private:
    const CPlanBase* m_study = nullptr;
    /// Has one width whatever its range, so that the fields of a page line up.
    struct EvenField : ui::NumberField {
        explicit EvenField(const ui::NumberFormat& format) : NumberField(format) { SetWidth(8); }
    };

    std::deque<EvenField> m_fields;
    std::optional<ui::Item> m_layout;
    ui::Handler m_onColumnsChange = [] {};
};

/// The page of one study, made from its family's page with the study and fixed texts or tables, so that each page is
/// one line:
///
///     inline constexpr char kStart[] = "開始距離";
///     using CKuihaniXDlg = PageOf<CKuihaniDlgBase, CKuihaniX, kStart, kEnd>;
///
/// The page takes only its own study, so a tab and the study that it shows cannot part.
template <std::derived_from<CStudyPage> Family, class Study, const auto&... given>
class PageOf : public Family {
public:
    explicit PageOf(Study& study) : Family(study, given...) {}
};
