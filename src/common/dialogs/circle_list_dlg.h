#pragma once

#include <cstddef>
#include <vector>

#include "common/study_ui/result_sheet.h"
#include "platform/calc/search/arc_case.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/dialog.h"

class CCase;
class CConditionList;

/// Lists the circles of a search that pass its display conditions, one row each, and works on the one selected: it is
/// drawn in the view, can be switched off in the drawing of the centres, adopted, and registered as a slip surface or a
/// case. A heading sorts by its column, a second click the other way. Nothing is calculated again.
/// The count line of a list of circles: "表示件数 n / 全データ件数 m", n shown of the m of the search. A search that
/// Cancel cut short counts only the circles it reached, and its least Fs need not be the least of its mesh: "
/// (計算中断)" follows.
CString CircleCountText(std::size_t shown, std::size_t all, bool cutShort = false);

class CCircleListDlg : public ui::CDialog {
public:
    /// The arc case is the search of `searchCase`; `view` is repainted when the drawing changes.
    CCircleListDlg(CWnd* parent, CArcCase& arcCase, CConditionList& list, const CCase& searchCase, CWnd* view);

    /// "表示件数 %d / 全データ件数 %d".
    CString GetCountText() const;

private:
    void OnInitDialog() override;
    /// Takes the list again under the key, keeping the order of the last sort and the selected circle.
    void Reload();
    void ShowList();
    void OnHeading(int column);
    void OnSelect(std::optional<int> row);
    void OnFilters();
    void OnDrawing();
    void OnToggleShown();
    void OnAdopt();
    void OnRegisterSlipSurface();
    void OnRegisterCase();
    void UpdateEnable();
    void Redraw();

    /// The selected circle of the list; null for none.
    const CRepMeshPoint* Selected() const;
    /// The same circle of the mesh, which the list shows; null when it is not the parent mesh's.
    CRepMeshPoint* Owned(const CRepMeshPoint* point);
    CSpSlideFace SurfaceOf(const CRepMeshPoint& point) const;
    ResultTable Table() const;

    CArcCase& m_arcCase;
    CConditionList& m_conditions;
    const CCase& m_case;
    CWnd* m_view;

    std::vector<const CRepMeshPoint*> m_list;
    const CRepMeshPoint* m_selected = nullptr;
    bool m_filling = false;
    int m_sortColumn = -1;           ///< -1: in mesh order
    std::vector<bool> m_descending;  ///< by column: the direction of its last sort

    ui::Label m_count;
    ui::Label m_filterText;
    CResultSheet m_sheet{12};
    ui::Button m_filters{"結果表示条件"};
    ui::Button m_drawing{"作図設定"};
    ui::Button m_toggleShown{"作図の表示／非表示"};
    ui::Button m_adopt{"採用"};
    ui::Button m_registerSlip{"すべり面登録"};
    ui::Button m_registerCase{"ケース登録"};
};
