#pragma once

#include <optional>
#include <vector>

#include "anchor/checks/anchor_check_context.h"
#include "common/report_content.h"
#include "common/study_ui/circle_conditions.h"
#include "common/study_ui/circle_list.h"
#include "platform/calc/search/repeate_key.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

class CAnchorDriver;
struct CRepMesh;
struct CRepMeshPoint;

/// Who opened the list of circles, and so what it may do.
enum class RepeatCheckOwner {
    Panel = 0,    ///< The check after installation: it calculates and edits the conditions.
    ByOrder = 1,  ///< The list of one step of the check by installation order.
    TopDown = 2,  ///< The list of one step of the check by top-down construction.
};

/// "打設後の安全率照査": the safety factor after installation over the repeated circles of the case. The panel's copy
/// calculates with the anchors in place and lists the circles that pass the display conditions with S, T, the Fs and
/// Pr before installation, the depth, Ph, Ps and the Fs after installation against p.Fs. The checks by installation
/// order and by top-down construction open it modally, as "一覧", on the circles of their selected step. The user
/// sorts, switches circles off in the drawing, selects the circle that the view draws, and takes it out to the anchor
/// details, print, CAD, a registered slip surface or case, and the clipboard.
class CAncOptionRepeatCheckDlg : public ui::CDialog, public CadAddition, private CircleConditionEditor {
public:
    CAncOptionRepeatCheckDlg(CAnchorDriver& driver, const AnchorCheckContext& context, CWnd* parent,
                             RepeatCheckOwner owner = RepeatCheckOwner::Panel);

    const CCase& SectionCase() const override;
    bool WriteCad(CGrpSave& cad, const SectionExtent& section) const override;

    /// The conditions that "[計算]メニューの繰り返し円弧条件をコピー" restores: those of the circle search of the case.
    void SetCondKeys(const CRepeateKey& key, const CRepStrengthKey& strength);
    /// Those that "計画地形照査の条件をコピー" takes from the check after installation: its limits, display conditions
    /// and drawing settings, with the Fs and Pr filters off.
    void SetCondKeysFromDriver(const CRepeateKey& key);
    /// Whether the strength, crack or formula changed, so that the panel hands them to the other checks.
    bool IsRepeatCondChanged() const { return m_conditionsChanged; }

    /// The place of the window: restored when it opens, stored when it closes; empty for the default.
    std::optional<CRect> savedRect;

    /// Writes the conditions and p.Fs into the controls.
    void RefreshConditions();
    /// The circles as the clipboard gets them.
    CString GetClipboardText() const;
    /// "表示件数 %d / 全データ件数 %d", or "(計算なし)" while the driver has no result.
    CString GetCountText() const;

private:
    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override {}
    void OnClose() override { OnOK(); }

    const CRepeateKey& Key() const;
    CRepeateKey& Key();
    bool IsSeismicOnly() const { return Key().GetQuake() == QuakeMode::SeismicOnly; }
    /// The columns that the list shows for this check and the seismic mode.
    std::vector<CircleColumn> Columns() const;
    /// Takes the circles of the mesh that pass the display conditions, sorts and shows them.
    void Reload();
    void TakeCircles();
    void OnSelectCircle();
    void UpdateCondTexts();
    void AfterConditionChange(bool clearResults, bool formulaOrStrength);

    /// The panel's copy takes p.Fs from its field; the lists of the steps show it only.
    void StorePlannedFs();
    void OnCalculate();
    bool IsPlacementReady() const;
    void Calculate();
    void OnStrength() override;
    void OnCrack() override;
    void OnFormula() override;
    void OnArcRange() override;
    void OnFilters() override;
    void OnDrawing() override;
    void OnButtonCopyCalcCond() override;

    void ShowAnchorDetail(const CRepMeshPoint& point);
    /// Asks the view to print the circle's check, under the check's formula, seismic mode and p.Fs.
    void Print(const CRepMeshPoint& point, int row);
    void AddCase(const CRepMeshPoint& point);

    CAnchorDriver& m_driver;
    AnchorCheckContext m_context;
    CWnd* m_parent;
    RepeatCheckOwner m_owner;
    bool m_conditionsChanged = false;
    bool m_armed = false;
    CRepeateKey m_ownKey;  ///< Without an arc case: the conditions of the case.
    CRepeateKey m_savedKey;
    CRepStrengthKey m_savedStrength;
    CrackDepthSetting m_ownCrack;
    std::vector<const CRepMeshPoint*> m_list;

    ui::Label m_caseText;
    CCircleConditions m_conditions;
    ui::NumberField m_plannedFs;
    ui::Button m_calculate{"計算開始"};
    CCircleList m_circles;
    ui::Label m_note{"※カーソル行が印刷の対象になります。"};
};
