#include "anchor/dictionary/anchor_dic_list_dlg.h"

#include <algorithm>

#include "platform/ui/prompts.h"

namespace {

/// The spare rows below the standards, for new entries.
constexpr int kSpareRows = 20;

InputTable<CAnchorElement> StandardTable() {
    const auto number = [](const char* heading, double CAnchorElement::*member, int decimals, double limit) {
        return NumberColumn(heading, member, {.decimals = decimals, .min = -limit, .max = limit});
    };
    return InputTable<CAnchorElement>({
        TextColumn("鋼材名", &CAnchorElement::name, {.minChars = 16}),
        TextColumn("鋼材種別", &CAnchorElement::kind, {.minChars = 12}),
        TextColumn("規格名", &CAnchorElement::standardName, {.minChars = 12}),
        number("テンドンの\n見かけの\n周長\nU(mm)", &CAnchorElement::u, 1, 99999999.9),
        number("削孔径\n(アンカー\n体径)\ndA(mm)", &CAnchorElement::dA, 0, 99999999.99),
        number("テンドン\n極限\n引張り力\nTus(kN)", &CAnchorElement::tus, 1, 99999999.99),
        number("テンドン\n降伏\n引張り力\nTys(kN)", &CAnchorElement::tys, 1, 99999999.9),
    });
}

/// A row holds a standard when a name has more than blanks or a value is set.
bool HoldsStandard(const CAnchorElement& row) {
    const auto named = [](const CString& name) { return !TrimString(name).empty(); };
    return named(row.name) || named(row.kind) || named(row.standardName) || isvalids(row.u) || isvalids(row.dA) ||
           isvalids(row.tus) || isvalids(row.tys);
}

CAnchorElement Trimmed(CAnchorElement row) {
    row.name = TrimString(row.name);
    row.kind = TrimString(row.kind);
    row.standardName = TrimString(row.standardName);
    return row;
}

}  // namespace

CAnchorDicListDlg::CAnchorDicListDlg(CWnd* parent)
    : CDialog(parent, "過去に登録したアンカーの一覧"), m_sheet(StandardTable()) {
    SetLayout(ui::Column{
        m_sheet,
        ui::Row{m_save, m_delete, ui::Stretch{}, OkButton("OK"), CancelButton("ｷｬﾝｾﾙ")},
    });
    m_save.OnClick([this] { OnSave(); });
    m_delete.OnClick([this] { OnDelete(); });
    m_sheet.OnRecordsEdited([this] { MarkEdited(); });
    m_sheet.OnKeyDown([this](ui::Key) {
        MarkEdited();
        return false;
    });
}

void CAnchorDicListDlg::ReadAnchorDic() {
    m_file = CAnchorDictionaryFile(path);
    switch (m_file.Read()) {
        case anchor_dictionary::FileState::Missing: ui::MessageBox("アンカー材登録データがありません。"); break;
        case anchor_dictionary::FileState::Unreadable:
            ui::MessageBox("アンカー材登録データを読み込めません。\n\n" + m_file.Failure());
            break;
        default: break;
    }
}

bool CAnchorDicListDlg::WriteAnchorDic() {
    if (IsOpen()) {
        m_file.list.clear();
        std::ranges::copy_if(m_rows, std::back_inserter(m_file.list), HoldsStandard);
        std::ranges::transform(m_file.list, m_file.list.begin(), Trimmed);
    }
    saved = m_file.Write(pending);
    return saved;
}

void CAnchorDicListDlg::OnInitDialog() {
    ReadAnchorDic();
    m_rows = m_file.list;
    m_rows.resize(m_rows.size() + kSpareRows);
    m_sheet.Bind(m_rows);
    m_save.EnableWindow(false);
}

bool CAnchorDicListDlg::SaveSheet() {
    if (WriteAnchorDic()) {
        m_save.EnableWindow(false);
        return true;
    }
    ui::MessageBox("アンカー規格を保存できませんでした。\n\n" + Failure());
    return false;
}

void CAnchorDicListDlg::OnSave() {
    SaveSheet();
}

void CAnchorDicListDlg::OnDelete() {
    const int record = m_sheet.GetActiveRecord();
    if (record < 0 || record >= static_cast<int>(m_rows.size())) {
        return;
    }
    m_rows.erase(m_rows.begin() + record);
    m_rows.emplace_back();
    m_sheet.ShowRecords();
    MarkEdited();
}

void CAnchorDicListDlg::OnOK() {
    if (m_save.IsWindowEnabled() && !SaveSheet()) {
        return;
    }
    if (const CAnchorElement* row = m_sheet.GetActiveRow(); row && HoldsStandard(*row)) {
        chosen = Trimmed(*row);
    }
    EndDialog(IDOK);
}

std::optional<CAnchorElement> ChooseAnchorStandard(CWnd* parent) {
    CAnchorDicListDlg dialog(parent);
    if (dialog.DoModal() != IDOK) {
        return std::nullopt;
    }
    return dialog.chosen;
}

void RegisterAnchorStandard(CWnd* parent, const CAnchorElement& standard) {
    if (!standard.IsValid()) {
        return;
    }
    CAnchorDicListDlg dictionary(parent);
    dictionary.pending = standard;
    dictionary.ReadAnchorDic();
    const ui::MessageOptions options{.icon = ui::MessageIcon::Information, .caption = "規格登録"};
    if (dictionary.WriteAnchorDic()) {
        ui::MessageBox("アンカー規格を登録しました。", options);
    } else {
        ui::MessageBox("アンカー規格登録に失敗しました。\n\n" + dictionary.Failure(), options);
    }
}
