#include "earthwork/planned_line/dialogs/about_terrain_dlgs.h"

CAboutTerrainDlg::CAboutTerrainDlg(CWnd* parent, const Note& note) : CNoteDlg(parent, note.title) {
    ui::Column text{note.opening, ui::Separator{}};
    for (const char* condition : note.conditions) {
        text.Add(condition);
    }
    text.Add(ui::Separator{}).Add(note.closing);
    SetNote({ui::Row{ui::Column{m_icon, ui::Stretch{}}, ui::Group{"", text}}});
}

CAboutPreCutTerrainDlg::CAboutPreCutTerrainDlg(CWnd* parent)
    : CAboutTerrainDlg(parent, {"切土前地形について",
                                "切土前地形（ケース）の認識には、現在選択中の切土後地形（ケース）との関係が、\n"
                                "以下の条件をすべて満足する必要があります。",
                                {
                                    "・切土後地形線が切土前地形線より高くなる区間が無いこと",
                                    "・切土後地層数が切土前地層数以下であること",
                                    "・切土開始位置および切土終了位置の交点があること",
                                    "・切土開始位置より外側の地形線が重複していること",
                                    "・切土終了位置より外側の地形線が重複していること",
                                },
                                "なお、現在選択中の切土後地形（ケース）が「指定すべり」の場合は、切土前地形\n"
                                "（ケース）においても、事前に同一条件による計算結果が必要です。"}) {}

CAboutPreFillTerrainDlg::CAboutPreFillTerrainDlg(CWnd* parent)
    : CAboutTerrainDlg(parent, {"盛土前地形について",
                                "盛土前地形（ケース）の認識には、現在選択中の盛土後地形（ケース）との関係が、\n"
                                "以下の条件をすべて満足する必要があります。",
                                {
                                    "・盛土後地形線が盛土前地形線より低くなる区間が無いこと",
                                    "・盛土後地層数が盛土前地層数以上であること",
                                    "・盛土開始位置および盛土終了位置の交点があること",
                                    "・盛土開始位置より外側の地形線が重複していること",
                                    "・盛土終了位置より外側の地形線が重複していること",
                                },
                                "なお、現在選択中の盛土後地形（ケース）が「指定すべり」の場合は、盛土前地形\n"
                                "（ケース）においても、事前に同一条件による計算結果が必要です。"}) {}
