#include "anchor/workflow/anc_option_tendon_dlg.h"

#include <algorithm>

#include "anchor/batch/tendon_batch_dlg.h"
#include "anchor/batch/tendon_columns.h"
#include "anchor/dictionary/anchor_dic_list_dlg.h"
#include "anchor/reference/reference_dlgs.h"
#include "anchor/workflow/anc_option_ta_detail_dlg.h"
#include "anchor/workflow/workflow_input.h"
#include "common/value_format.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/host_messages.h"

namespace {

using Row = CAnchor*;

constexpr COLORREF kShownYellow = 0xC0FFFF;
constexpr int kRankB = 2;
constexpr auto kReach = [](auto& row) -> auto& {
    return *row;
};

enum class Reference { PullOut, Bond, Friction };

// The fields of the table, by the column that shows them less one.
constexpr int kNameField = 1;
constexpr int kTysOnField = 2;
constexpr int kTaubOnField = 3;
constexpr int kLambdaField = 4;
constexpr int kTusField = 5;
constexpr int kTysField = 6;  // follows "Tys\n考慮"
constexpr int kUField = 7;    // follows "τb\n考慮"
constexpr int kDaField = 8;
constexpr int kTaubField = 9;  // follows "τb\n考慮"
constexpr int kTauField = 10;
constexpr int kFieldCount = 12;

/// A tendon force as its cell shows it.
ui::CellValue ShownForce(double value) {
    return isvalids(value) ? ui::CellValue(CUnitFilter::ToShown(value, UnitKind::AnchorForce)) : ui::CellValue();
}

ui::CellValue Number(double value) {
    return isvalids(value) ? ui::CellValue(value) : ui::CellValue();
}

}  // namespace

std::vector<InputColumn<Row>> CAncOptionTendonDlg::Columns() {
    using namespace tendon_columns;
    using tendon_columns::kLockedGrey;
    // While the allowable force is not used the whole table is grey and takes nothing.
    const auto whileUsed = [this](InputColumn<Row> column) {
        auto locked = column.lockedWhen;
        auto dressed = column.dressOf;
        column.lockedWhen = [this, locked](const Row& row) {
            return !m_useAllowable.GetValue() || (locked && locked(row));
        };
        column.dressOf = [this, dressed](const Row& row) {
            if (!m_useAllowable.GetValue()) {
                return ui::CellDress{.backColor = kLockedGrey};
            }
            return dressed ? dressed(row) : ui::CellDress{.backColor = kWhite};
        };
        return column;
    };
    const CString unit = "(" + CUnitFilter::ForceUnitText() + ")";
    return {
        InputColumn<Row>{.field = {input_table::Look("使\n用", ui::CellType::Check(), {.backColor = kShownYellow})},
                         .get = [](const Row& a) { return ui::CellValue(a->use != 0); }},
        whileUsed(Text<Row>("規格名", kReach)),
        whileUsed(Considered<Row>("Tys\n考慮", kReach, &TendonSettings::tysOff)),
        whileUsed(Considered<Row>("τb\n考慮", kReach, &TendonSettings::taubOff)),
        whileUsed(Setting<Row>("許容\n係数\nλ", kReach, &TendonSettings::allowFactor, 2)),
        whileUsed(Force<Row>("テンドン\n極限引張\nTus", kReach, &CAnchorElement::tus)),
        whileUsed(Force<Row>("テンドン\n降伏引張\nTys", kReach, &CAnchorElement::tys, &TendonSettings::tysOff)),
        whileUsed(Standard<Row>("見かけ\nの周長\nU (mm)", kReach, &CAnchorElement::u, 1, &TendonSettings::taubOff)),
        whileUsed(Standard<Row>("削孔径\ndA\n(mm)", kReach, &CAnchorElement::dA, 1)),
        whileUsed(Setting<Row>("許容付着\n(テンドン)\nτb(N/mm2)", kReach, &TendonSettings::taub, 2,
                               &TendonSettings::taubOff)),
        whileUsed(Setting<Row>("周面摩擦\n(アンカー体)\nτ (N/mm2)", kReach, &TendonSettings::tau, 2)),
        ShownColumn<Row>("許容\nアンカー力\nTa " + unit,
                         [](const Row& a) {
                             const double ta = CUnitFilter::ToShown(a->GetTa(), UnitKind::AnchorForce);
                             return isvalids(ta) ? FormatFixed(ta, 2) : CString();
                         },
                         {.backColor = kShownYellow}),
    };
}

CAncOptionTendonDlg::CAncOptionTendonDlg(CWnd* parent, CAnchorDriver& driver)
    : CAncOptionStepDlg(parent, "テンドン・アンカー体", driver),
      m_sheet(Columns(), {.visibleRows = 10}),
      m_copy(ui::Icon::Clipboard, "データをクリップボードにコピー", [this] { SetClipboardText(ClipboardText()); }) {
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk});
    SetResizableLayout(
        ui::Column{
            ui::Row{m_useAllowable, ui::Stretch{}},
            ui::Row{ui::Column{m_rankCaption, m_rank[0], m_rank[1]},
                    ui::Grid{{m_tusCaption, "", m_kTus, m_tusUnit, ""},
                             {m_tysCaption, "", m_kTys, m_tysUnit, ""},
                             {m_fsCaption, m_fsName, m_fs, "", m_fsReference}},
                    ui::Stretch{}},
            ui::Row{m_batch, m_dictionary, m_register, m_talvex, m_linkProgress, ui::Stretch{}, "τb", m_bondReference,
                    "τ", m_frictionReference},
        },
        m_sheet,
        ui::Column{
            ui::Row{"(※) アンカー力を直接入力する場合は設定不要です。", ui::Stretch{}, m_details, m_copy},
            ui::Row{ui::Stretch{}, m_aboutFactor, OkButton("OK"), CancelButton("ｷｬﾝｾﾙ")},
        },
        Resizing::HeightOnly);
    m_linkProgress.ShowWindow(false);
    m_useAllowable.OnChange([this] { UpdateEnableState(); });
    m_rank.OnChange([this] { OnRank(); });
    for (ui::NumberField* field : {&m_kTus, &m_kTys, &m_fs}) {
        field->OnKillFocus([this] {
            ApplyFactorsToAnchors();
            FillAllRows();
        });
    }
    m_sheet.OnRecordChanged([this](int record, int) { FillRow(record); });
    m_sheet.OnRecordsEdited([this] { FillAllRows(); });
    m_sheet.OnFieldEntered([this](int, int) {
        HighlightActiveAnchor();
        RepaintView();
    });
    m_fsReference.OnClick([this] { OnReference(static_cast<int>(Reference::PullOut)); });
    m_bondReference.OnClick([this] { OnReference(static_cast<int>(Reference::Bond)); });
    m_frictionReference.OnClick([this] { OnReference(static_cast<int>(Reference::Friction)); });
    m_batch.OnClick([this] { OnBatch(); });
    m_dictionary.OnClick([this] { OnDictionary(); });
    m_register.OnClick([this] { OnRegister(); });
    m_talvex.OnClick([this] { OnTalvex(); });
    m_details.OnClick([this] { OnDetails(); });
    m_aboutFactor.OnClick([this] { CAboutAllowFactorDlg(this).DoModal(); });
}

void CAncOptionTendonDlg::LoadFromDriver() {
    const CAnchorData& data = Driver().data;
    const TendonSettings& design = data.model.tendonSettings;
    m_useAllowable.SetValue(data.designLoad == 1);
    m_rank.SetValue(design.rank == 0 ? 0 : 1);
    m_kTus.SetValue(design.kTus);
    m_kTys.SetValue(design.kTys);
    m_fs.SetValue(design.pullOutFs);
    m_anchors = anchor_workflow::AllAnchors(Driver().data);
    m_sheet.Bind(m_anchors);
    ApplyFactorsToAnchors();
    FillAllRows();
    UpdateEnableState();
}

// The drawing highlights the anchor of the active row.
void CAncOptionTendonDlg::HighlightActiveAnchor() {
    const int record = m_sheet.GetActiveRecord();
    Driver().data.currentArea = -1;
    Driver().data.SetActiveNum(record >= 0 && record < static_cast<int>(m_anchors.size()) ? record : -1);
}

void CAncOptionTendonDlg::ApplyFactorsToAnchors() {
    for (CAnchor* anchor : m_anchors) {
        anchor->tendonSettings.kTus = m_kTus.GetValue();
        anchor->tendonSettings.kTys = m_kTys.GetValue();
        anchor->tendonSettings.pullOutFs = m_fs.GetValue();
    }
}

void CAncOptionTendonDlg::FillAllRows() {
    m_sheet.ShowRecords();
}

// Ta, and the locks of Tys, U and τb, follow the row's other cells.
void CAncOptionTendonDlg::FillRow(int record) {
    for (int field = 0; field < kFieldCount; ++field) {
        if (field != kTysField && field != kUField && field != kTaubField) {
            m_sheet.ShowField(record, field);
        }
    }
    UpdateRowLocks(record);
}

void CAncOptionTendonDlg::UpdateRowLocks(int record) {
    for (const int field : {kTysField, kUField, kTaubField}) {
        m_sheet.ShowField(record, field);
    }
}

void CAncOptionTendonDlg::SetLinkProgress(long n) {
    m_linkProgress.SetResponseInfo(n);
}

void CAncOptionTendonDlg::UpdateEnableState() {
    const bool on = m_useAllowable.GetValue();
    for (CWnd* control : std::initializer_list<CWnd*>{
             &m_rankCaption, &m_tusCaption, &m_kTus, &m_tusUnit, &m_tysCaption, &m_kTys, &m_tysUnit, &m_fsCaption,
             &m_fsName, &m_fs, &m_fsReference, &m_bondReference, &m_frictionReference, &m_batch, &m_dictionary,
             &m_register, &m_talvex, &m_details, &m_aboutFactor}) {
        control->EnableWindow(on);
    }
    m_rank.EnableWindow(on);
    FillAllRows();
}

void CAncOptionTendonDlg::OnRank() {
    const bool rankA = m_rank.GetValue() == 0;
    m_kTus.SetValue(rankA ? 0.6 : 0.65);
    m_kTys.SetValue(rankA ? 0.75 : 0.8);
    ApplyFactorsToAnchors();
    FillAllRows();
}

std::vector<int> CAncOptionTendonDlg::SelectedRecords() const {
    const ui::CellRange range = m_sheet.GetRange();
    const int count = static_cast<int>(m_anchors.size());
    int first = range.row1 == ui::kAll ? 1 : range.row1;
    int last = range.row2 == ui::kAll ? count : range.row2;
    if (first > last) {
        std::swap(first, last);
    }
    std::vector<int> selected;
    for (int row = std::max(first, 1); row <= std::min(last, count); ++row) {
        selected.push_back(row - 1);
    }
    return selected;
}

void CAncOptionTendonDlg::ReadRow(int record) {
    m_sheet.ReadRecord(record);
}

void CAncOptionTendonDlg::ReadAllRows() {
    for (int record = 0; record < std::ssize(m_anchors); ++record) {
        ReadRow(record);
    }
}

// The cells take a standard from the dictionary with one decimal and dA with none, and one from the program with
// four; the anchors receive what the cells return.
void CAncOptionTendonDlg::TakeStandard(const CAnchorElement& standard, bool fromProgram) {
    const int decimals = fromProgram ? 4 : 1;
    for (const int record : SelectedRecords()) {
        m_sheet.TypeField(record, kNameField, TrimString(standard.standardName));
        m_sheet.TypeField(record, kUField, Number(standard.u), decimals);
        m_sheet.TypeField(record, kDaField, Number(standard.dA), fromProgram ? 4 : 0);
        m_sheet.TypeField(record, kTusField, ShownForce(standard.tus), decimals);
        m_sheet.TypeField(record, kTysField, ShownForce(standard.tys), decimals);
        m_sheet.TypeField(record, kTaubOnField, isvalids(standard.u));
        m_sheet.TypeField(record, kTysOnField, isvalids(standard.tys));
        ReadRow(record);
        FillRow(record);
    }
}

void CAncOptionTendonDlg::OnDictionary() {
    if (const std::optional<CAnchorElement> chosen = ChooseAnchorStandard(this)) {
        TakeStandard(*chosen, false);
    }
}

void CAncOptionTendonDlg::OnRegister() {
    const int record = m_sheet.GetActiveRecord();
    if (record >= 0 && record < static_cast<int>(m_anchors.size())) {
        RegisterAnchorStandard(this, m_anchors[static_cast<std::size_t>(record)]->tendonSettings.tendon);
    }
}

void CAncOptionTendonDlg::OnTalvex() {
    if (m_talking) {
        return;
    }
    // OK and Cancel would have the panel delete the dialog under the conversation, which runs in this handler.
    m_talking = true;
    // A click on the progress stops the wait, as on the tendon page.
    const std::optional<CAnchorElement> answer = AskTalvexForTendon(
        TalvexCaller::WorkflowDialog, {.show = [this](long n) { SetLinkProgress(n); },
                                       .cancelRequested = [this] { return m_linkProgress.IsCancelRequested(); }});
    m_talking = false;
    if (answer) {
        TakeStandard(*answer, true);
        SetLinkProgress(-1);
    }
}

void CAncOptionTendonDlg::OnReference(int which) {
    double picked = kNotSet;
    const auto run = [&picked](auto&& dialog) {
        if (dialog.DoModal() == IDOK) {
            picked = dialog.GetPicked();
        }
    };
    switch (static_cast<Reference>(which)) {
        case Reference::PullOut: run(CRefPullOutFsDlg(this)); break;
        case Reference::Bond: run(CRefBondStressDlg(this)); break;
        case Reference::Friction: run(CRefSkinFrictionDlg(this)); break;
    }
    if (!isvalids(picked)) {
        return;
    }
    if (static_cast<Reference>(which) == Reference::PullOut) {
        m_fs.SetValue(picked);
        ApplyFactorsToAnchors();
        FillAllRows();
        return;
    }
    const int field = static_cast<Reference>(which) == Reference::Bond ? kTaubField : kTauField;
    for (const int record : SelectedRecords()) {
        m_sheet.TypeField(record, field, picked, 2);
        ReadRow(record);
        FillRow(record);
    }
}

void CAncOptionTendonDlg::OnBatch() {
    CTendonBatchDlg batch(this);
    batch.SetTemplate(&BatchTemplate());
    if (batch.DoModal() != IDOK) {
        return;
    }
    // Each value that the template holds goes into the cells of every row, with the decimals of its column.
    const TendonSettings& t = BatchTemplate().tendonSettings;
    for (int record = 0; record < std::ssize(m_anchors); ++record) {
        const auto type = [&](int field, const ui::CellValue& value, int decimals, bool counts = true) {
            if (counts && !std::holds_alternative<std::monostate>(value)) {
                m_sheet.TypeField(record, field, value, decimals);
            }
        };
        if (!t.tendon.standardName.empty()) {
            m_sheet.TypeField(record, kNameField, t.tendon.standardName);
        }
        type(kTysOnField, !t.tysOff, 0, batch.appliesTys);
        type(kTaubOnField, !t.taubOff, 0, batch.appliesTaub);
        type(kLambdaField, Number(t.allowFactor), 2);
        type(kTaubField, Number(t.taub), 2, !t.taubOff);
        type(kTauField, Number(t.tau), 2);
        type(kTusField, ShownForce(t.tendon.tus), 1);
        type(kTysField, ShownForce(t.tendon.tys), 1, !t.tysOff);
        type(kUField, Number(t.tendon.u), 1, !t.taubOff);
        type(kDaField, Number(t.tendon.dA), 1);
    }
    ReadAllRows();
    ApplyFactorsToAnchors();
    FillAllRows();
}

void CAncOptionTendonDlg::OnDetails() {
    CAncOptionTaDetailDlg details;
    details.SetDriverAndFactors(&Driver(), m_kTus.GetValue(), m_kTys.GetValue());
    details.savedRect = m_detailRect;
    details.DoModal();
    m_detailRect = details.savedRect;
}

void CAncOptionTendonDlg::CopyTendonSettingsTo(CAnchorDriver& other) const {
    anchor_workflow::CopyTendonSettings(Driver().data, other.data);
}

bool CAncOptionTendonDlg::IsResultClearNeeded(const CAnchorDriver& backup, const CAnchorDriver& check) const {
    if (!anchor_workflow::IsTendonChanged(Driver().data, backup.data)) {
        return false;
    }
    ui::NotifyDataChanged();
    return anchor_workflow::IsTendonResultStale(Driver().data, backup.data, check.data);
}

CString CAncOptionTendonDlg::ClipboardText() const {
    const bool si = CUnitFilter::IsEnableSIUnit();
    CString text = "No. \t 使用 \t 規格名 \t Tys考慮 \t τb考慮 \t 許容係数λ \t";
    text += si ? " テンドン極限引張Tus(kN) \t テンドン降伏引張Tys(kN) \t"
               : " テンドン極限引張Tus(tf) \t テンドン降伏引張Tys(tf) \t";
    text += " 見かけの周長U(mm) \t 削孔径dA(mm) \t 許容付着(テンドン)τb(N/mm2) \t 周面摩擦(アンカー体)τ(N/mm2) \t";
    text += si ? " 許容アンカー力Ta(kN) \n" : " 許容アンカー力Ta(tf) \n";
    for (int r = 0; r < static_cast<int>(m_anchors.size()); ++r) {
        const CAnchor& a = *m_anchors[static_cast<std::size_t>(r)];
        text += Format("%d", r + 1) + "\t" + (a.use ? "○" : "") + "\t" + a.tendonSettings.tendon.standardName + "\t" +
                (a.tendonSettings.tysOff ? "-" : "○") + "\t" + (a.tendonSettings.taubOff ? "-" : "○");
        for (int col = 5; col <= 12; ++col) {
            text += "\t" + m_sheet.GetTextStr(col, r + 1);
        }
        text += "\n";
    }
    return text;
}

void CAncOptionTendonDlg::OnOK() {
    if (m_talking) {
        return;
    }
    CAnchorData& data = Driver().data;
    data.designLoad = m_useAllowable.GetValue() ? 1 : 0;
    TendonSettings& design = data.model.tendonSettings;
    design.rank = m_rank.GetValue() == 1 ? kRankB : 0;
    design.kTus = m_kTus.GetValue();
    design.kTys = m_kTys.GetValue();
    design.pullOutFs = m_fs.GetValue();
    ApplyFactorsToAnchors();
    data.currentArea = -1;
    data.SetActiveNum(-1);
    End(true);
}

void CAncOptionTendonDlg::OnCancel() {
    if (m_talking) {
        return;
    }
    Driver().data.currentArea = -1;
    Driver().data.SetActiveNum(-1);
    End(false);
}
