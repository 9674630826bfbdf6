#include "anchor/workflow/anchor_link_import.h"

#include <cmath>

#include "anchor/tendon/talvex_link.h"
#include "platform/base/files.h"
#include "platform/base/whole_number.h"
#include "platform/calc/calc_driver.h"
#include "platform/calc/methods/janbu.h"
#include "platform/calc/slices/slice_list.h"
#include "platform/input/model/case.h"
#include "platform/ui/prompts.h"

namespace {

constexpr COLORREF kAgreeBlue = 0xC00000;  // RGB(0, 0, 192)
constexpr COLORREF kDisagreeRed = 0x0000FF;
constexpr char kAgree[] = "一致";
constexpr char kDisagree[] = "不一致";
/// No design value of the file comes near this; the not-set values of both programs lie beyond it.
constexpr double kLargestLinkValue = 1e30;
/// The anchor-design program's own not-set value.
constexpr double kLinkNotSet = -1e308;

CString Fixed(double value, int decimals) {
    return isvalids(value) ? FormatFixed(value, decimals) : CString("－");
}

std::optional<bool> Agreement(double a, double b) {
    if (!isvalids(a) || !isvalids(b)) {
        return std::nullopt;
    }
    return std::abs(a - b) < 1e-9;
}

}  // namespace

CString LinkFilePath(const CString& programPath) {
    return programPath.empty() ? CString() : JoinPath(GetFileDirectory(programPath), "tmpQuillonInput.xml");
}

LinkDesignConditions ReadLinkFileConditions(const CXmlNode& root) {
    LinkDesignConditions conditions;
    const CXmlNode* const version = root.FindData("FILE_VERSION");
    conditions.version = ConvDbl(version, 1.0);
    // The version is compared by its whole part, which must be a number that an int holds.
    if (!TruncatedTo<int>(conditions.version)) {
        throw DataError(Format("Talvex のファイルの FILE_VERSION の値「%s」は扱えません。", version->Text().c_str()));
    }
    if (conditions.version < 3.0) {
        return conditions;
    }
    conditions.anteiType = ConvInt(root.FindData("AnteiType"), -1);
    conditions.prType = ConvInt(root.FindData("PrType"), -1);
    // A value of the order of the not-set value is no design value; it would pass for one in the comparison.
    const auto number = [&root](const char* tag) {
        const CXmlNode* const node = root.FindData(tag);
        const double value = ConvDbl(node, kNotSet);
        if (value == kLinkNotSet) {
            return kNotSet;
        }
        if (isvalids(value) && !(std::abs(value) < kLargestLinkValue)) {
            throw DataError(Format("Talvex のファイルの %s の値「%s」は扱えません。", tag, node->Text().c_str()));
        }
        return value;
    };
    conditions.pr = number("Pr");
    if (conditions.anteiType == 2) {
        conditions.fo = number("Fo");
    }
    conditions.plannedFs = number("PFs");
    return conditions;
}

CaseDesignConditions ReadCaseDesignConditions(const CConditionList& list, const CCase& analysisCase,
                                              const CRepeateKey* savedKey) {
    CaseDesignConditions current;
    current.repeated = analysisCase.IsRepeatCaseSetting();
    current.janbu = analysisCase.IsCalcBishopJanbu() && analysisCase.IsCalcJanbu();
    current.bishop = analysisCase.IsCalcBishopJanbu() && !current.janbu;
    current.fellenius = !analysisCase.IsCalcBishopJanbu() || current.repeated;
    if (current.repeated && savedKey) {
        current.formulaName = CCalcDriver::CalcNameFromID(savedKey->formula);
        current.prType = savedKey->prForm == PrForm::AddToResistance ? 0 : 1;
        current.plannedFs = savedKey->plannedFs.normal;
    } else {
        current.formulaName = CCalcDriver::CalcNameFromCase(analysisCase);
        current.prType = analysisCase.GetIsBunbo() == PrForm::AddToResistance ? 0 : 1;
        current.pr = std::abs(analysisCase.results.pr) == 9e32 ? kNotSet : analysisCase.results.pr;
        current.plannedFs = analysisCase.plannedFs.normal;
    }
    if (current.janbu && analysisCase.GetActiveSlideFace(list)) {
        CSliceList slices;
        if (slices.SetSliceArray(list, analysisCase) == CalcFault::None) {
            current.fo = JanbuCorrectionFactor(slices.GetMass());
        }
    }
    return current;
}

std::vector<LinkComparisonRow> CompareDesignConditions(const LinkDesignConditions& file,
                                                       const CaseDesignConditions& current) {
    std::vector<LinkComparisonRow> rows(5);
    const bool newer = file.version >= 3.0;
    static const char* const kFormulas[] = {"フェレニウス式（修正含む）", "ビショップ式", "ヤンブ式"};
    static const char* const kPrTypes[] = {"抵抗加算", "滑動減算"};
    if (newer) {
        rows[0].file = file.anteiType >= 0 && file.anteiType <= 2 ? kFormulas[file.anteiType] : "[Undefined]";
        rows[1].file = file.prType == 0 || file.prType == 1 ? kPrTypes[file.prType] : "[Undefined]";
        rows[2].file = isvalids(file.pr) ? FormatFixed(file.pr, CUnitFilter::ValidDigit(UnitKind::RestrainingForce))
                                         : CString("－");
        rows[3].file = Fixed(file.plannedFs, 2);
        rows[4].file = Fixed(file.fo, 4);
    }
    rows[0].current = current.formulaName;
    rows[1].current = kPrTypes[current.prType == 1 ? 1 : 0];
    rows[2].current = current.repeated ? CString("(繰返し円弧)")
                      : isvalids(current.pr)
                          ? FormatFixed(current.pr, CUnitFilter::ValidDigit(UnitKind::RestrainingForce))
                          : CString("－");
    rows[3].current = isvalids(current.plannedFs)
                          ? FormatFixed(current.plannedFs, CUnitFilter::ValidDigit(UnitKind::PlannedSafetyFactor))
                          : CString("－");
    rows[4].current = current.janbu ? Fixed(current.fo, 4) : CString("－");
    const bool sameFormula = (current.fellenius && file.anteiType == 0) || (current.bishop && file.anteiType == 1) ||
                             (current.janbu && file.anteiType == 2);
    rows[0].agrees = sameFormula;
    rows[1].agrees = current.prType == file.prType;
    rows[2].agrees = Agreement(file.pr, current.repeated ? kNotSet : current.pr);
    rows[3].agrees = Agreement(file.plannedFs, current.plannedFs);
    rows[4].agrees = Agreement(file.fo, current.fo);
    return rows;
}

CAncOptionLinkConfirmDlg::CAncOptionLinkConfirmDlg()
    : CDialog(nullptr, "アンカー配置"),
      m_sheet(
          {
              ShownColumn<LinkComparisonRow>("Talvex", &LinkComparisonRow::file, {.minChars = 14}),
              ShownColumn<LinkComparisonRow>("Quillon", &LinkComparisonRow::current, {.minChars = 14}),
              ShownColumn<LinkComparisonRow>("状態", &LinkComparisonRow::state, {.align = ui::HAlign::Center})
                  .DressedBy([](const LinkComparisonRow& row) { return ui::CellDress{.foreColor = row.stateColor}; }),
          },
          {.recordHeadings = {"安定計算式", "抑止力の式", "必要抑止力 Pr (kN/m)", "計画安全率 PFs",
                              "修正係数 f0 (※ヤンブのみ)"},
           .corner = "設計条件",
           .readOnly = true}) {
    SetKeyRules({.enter = ui::EnterKey::PressesFocusedOk});
    SetLayout(ui::Column{
        ui::Row{m_question,
                "このコマンドを実行する前に、両ソフトの操作に誤りがないか、下表の設計条件を確認してください。",
                ui::Stretch{}},
        m_sheet,
        "実行すると、配置設定・結果をクリアします。よろしいですか？",
        ui::Row{ui::Stretch{}, OkButton("OK"), CancelButton("ｷｬﾝｾﾙ")},
    });
}

void CAncOptionLinkConfirmDlg::ReadLinkDesignCond() {
    const CString file = LinkFilePath(_GetRegistratedTalvexPath());
    const CaseDesignConditions current = ReadCaseDesignConditions(*list, *analysisCase, savedKey);
    const LinkDesignConditions read = ReadLinkFileConditions(CXmlNode::OpenXml(file));
    fileVersion = TruncatedTo<int>(read.version).value_or(1);
    m_rows = CompareDesignConditions(read, current);
    for (int row = 0; row < std::ssize(m_rows); ++row) {
        if (const std::optional<bool> agrees = m_rows[static_cast<size_t>(row)].agrees) {
            SetTextAndColor(row, *agrees);
        }
    }
    m_sheet.Bind(m_rows);
}

void CAncOptionLinkConfirmDlg::SetTextAndColor(int row, bool agrees) {
    LinkComparisonRow& line = m_rows[static_cast<size_t>(row)];
    line.state = agrees ? kAgree : kDisagree;
    line.stateColor = agrees ? kAgreeBlue : kDisagreeRed;
}

// A file that can no longer be read, after the panel read it, imports nothing.
void CAncOptionLinkConfirmDlg::OnInitDialog() {
    try {
        ReadLinkDesignCond();
    } catch (const DataError& error) {
        ui::MessageBox(error.what());
        result = 2;
        EndDialog(IDCANCEL);
        return;
    }
    if (fileVersion >= 3) {
        return;
    }
    const DialogResult answer = ui::MessageBox(
        "このコマンドを実行すると、配置設定・結果をクリアします。よろしいですか？",
        {.buttons = ui::Buttons::OkCancel, .icon = ui::MessageIcon::Question, .caption = "アンカー配置"});
    result = answer == IDOK ? 1 : 2;
    EndDialog(answer == IDOK ? IDOK : IDCANCEL);
}

void CAncOptionLinkConfirmDlg::OnOK() {
    result = 1;
    EndDialog(IDOK);
}

void CAncOptionLinkConfirmDlg::OnCancel() {
    result = 2;
    EndDialog(IDCANCEL);
}
