#include "anchor/workflow/anc_option_ta_detail_dlg.h"

#include "common/value_format.h"
#include "platform/ui/clipboard.h"

namespace {

using Row = const CAnchor*;

constexpr COLORREF kShownYellow = 0xC0FFFF;
constexpr char kTendonGroup[] = "テンドン強度から求まる\n許容アンカー力";
constexpr char kBodyGroup[] = "アンカー体長から求まる\n許容アンカー力";
constexpr int kTusField = 2;
constexpr int kTysField = 3;

CString Force(double kN) {
    const double shown = CUnitFilter::ToShown(kN, UnitKind::AnchorForce);
    return isvalids(shown) ? FormatFixed(shown, 2) : CString();
}

CString Plain(double value) {
    return isvalids(value) ? FormatFixed(value, 2) : CString();
}

InputColumn<Row> Shown(CString heading, std::function<CString(const CAnchor&)> text, const char* group = "") {
    return ShownColumn<Row>(std::move(heading), [text = std::move(text)](const Row& a) { return text(*a); },
                            {.backColor = kShownYellow, .group = group});
}

CString ForceUnit() {
    return "(" + CUnitFilter::ForceUnitText() + ")";
}

/// "0.60・Tus\n(kN)", or "x・Tus\n(kN)" without a factor.
CString FactorHeading(double factor, const char* load, const char* separator) {
    return (isvalids(factor) ? Format("%4.2f", factor) : CString("x")) + "・" + load + separator + ForceUnit();
}

}  // namespace

CAncOptionTaDetailDlg::CAncOptionTaDetailDlg()
    : CResizableDlg(nullptr, "許容アンカー力詳細"),
      m_sheet(
          {
              InputColumn<Row>{
                  .field = {input_table::Look("使\n用", ui::CellType::Check(), {.backColor = kShownYellow})},
                  .get = [](const Row& a) { return ui::CellValue(a->use != 0); }},
              Shown("規格名", [](const CAnchor& a) { return a.tendonSettings.tendon.standardName; }),
              Shown(
                  "・Tus", [](const CAnchor& a) { return Force(a.GetkTus()); }, kTendonGroup),
              Shown(
                  "・Tys", [](const CAnchor& a) { return a.tendonSettings.tysOff ? CString("-") : Force(a.GetkTys()); },
                  kTendonGroup),
              Shown(
                  "係数\nλ", [](const CAnchor& a) { return Plain(a.tendonSettings.allowFactor); }, kTendonGroup),
              Shown(
                  "Ta1\n" + ForceUnit(), [](const CAnchor& a) { return Force(a.GetTa1()); }, kTendonGroup),
              Shown(
                  "La\n(m)", [](const CAnchor& a) { return Plain(a.lengthBody); }, kBodyGroup),
              Shown(
                  "Tab\n" + ForceUnit(),
                  [](const CAnchor& a) { return a.tendonSettings.taubOff ? CString("-") : Force(a.GetTab()); },
                  kBodyGroup),
              Shown(
                  "Tag\n" + ForceUnit(), [](const CAnchor& a) { return Force(a.GetTag()); }, kBodyGroup),
              Shown(
                  "Ta2\n" + ForceUnit(), [](const CAnchor& a) { return Force(a.GetTa2()); }, kBodyGroup),
              Shown(
                  "Ta\n" + ForceUnit(), [](const CAnchor& a) { return Force(a.GetTa()); }, "許容\nアンカー力"),
          },
          {.visibleRows = 10, .readOnly = true}),
      m_copy(ui::Icon::Clipboard, "データをクリップボードにコピー", [this] { SetClipboardText(ClipboardText()); }) {
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk});
    SetResizableLayout(ui::Column{}, m_sheet, ui::Row{ui::Stretch{}, m_copy, OkButton("閉じる")}, Resizing::HeightOnly);
}

void CAncOptionTaDetailDlg::SetDriverAndFactors(CAnchorDriver* driver, double kTus, double kTys) {
    m_driver = driver;
    m_kTus = kTus;
    m_kTys = kTys;
}

void CAncOptionTaDetailDlg::OnInitDialog() {
    m_sheet.SetFieldHeading(kTusField, FactorHeading(m_kTus, "Tus", "\n"));
    m_sheet.SetFieldHeading(kTysField, FactorHeading(m_kTys, "Tys", "\n"));
    m_anchors = m_driver ? m_driver->data.areas.AllAnchors() : std::vector<const CAnchor*>{};
    m_sheet.Bind(m_anchors);
    if (savedRect) {
        MoveWindow(*savedRect);
    }
}

void CAncOptionTaDetailDlg::OnOK() {
    savedRect = GetWindowRect();
    EndDialog(IDOK);
}

CString CAncOptionTaDetailDlg::ClipboardText() const {
    const bool si = CUnitFilter::IsEnableSIUnit();
    const auto factor = [](double f) { return isvalids(f) ? Format("%4.2f", f) : CString("x"); };
    CString text = "No. \t 使用 \t 規格名 \t " + factor(m_kTus) + (si ? "・Tus(kN) \t" : "・Tus(tf) \t") +
                   factor(m_kTys) + (si ? "・Tys(kN) \t" : "・Tys(tf) \t") + " 許容係数λ \t" +
                   (si ? " Ta1(kN) \t" : " Ta1(tf) \t") + " La(m) \t" +
                   (si ? " Tab(kN) \t Tag(kN) \t Ta2(kN) \t 許容アンカー力Ta(kN) \n"
                       : " Tab(tf) \t Tag(tf) \t Ta2(tf) \t 許容アンカー力Ta(tf) \n");
    const auto value = [](double v) { return GetValidValueStr(v, UnitKind::ExportedCoordinate); };
    const auto force = [&value](double kN) { return value(CUnitFilter::ToShown(kN, UnitKind::AnchorForce)); };
    int n = 1;
    for (const CAnchor* a : m_anchors) {
        const TendonSettings& s = a->tendonSettings;
        text += Format("%d", n++) + "\t" + (a->use ? "○\t" : "\t") + s.tendon.standardName + "\t" +
                force(a->GetkTus()) + "\t" + (s.tysOff ? CString("-") : force(a->GetkTys())) + "\t" +
                value(s.allowFactor) + "\t" + force(a->GetTa1()) + "\t" + value(a->lengthBody) + "\t" +
                (s.taubOff ? CString("-") : force(a->GetTab())) + "\t" + force(a->GetTag()) + "\t" +
                force(a->GetTa2()) + "\t" + force(a->GetTa()) + "\n";
    }
    return text;
}
