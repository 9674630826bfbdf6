#include "common/dialogs/add_case_dlg.h"

#include <algorithm>

#include "common/shape_names.h"
#include "platform/base/text.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/ui/host_messages.h"
#include "platform/ui/prompts.h"

namespace {

bool Contains(const CStringArray& names, const CString& name) {
    return std::ranges::find(names, name) != names.end();
}

CString ActiveLoadNames(const CConditionList& list, const CCase& baseCase) {
    CString lines;
    for (const CShape* load : baseCase.GetShapeActiveList(ShapeKind::OverLoad, list)) {
        lines += load->GetName() + "\r\n";
    }
    return lines;
}

}  // namespace

CAddCaseDlg::CAddCaseDlg(CWnd* parent) : CDialog(parent, "ケースの登録") {
    SetLayout(ui::Column{
        ui::Grid{
            {"ケース名", m_case.field},
            {"地形名", m_topography.field},
            {"すべり面名", m_slipSurface.field},
            {"水位名", m_waterLevel.field},
            {"荷重", m_loads},
        },
        ui::Row{ui::Stretch{}, OkButton(), CancelButton()},
    });
    for (NameEntry* entry : Entries()) {
        Bind(entry->field, entry->name);
    }
}

void CAddCaseDlg::SetData(const CConditionList& list, const CCase& baseCase, const CStringArray& caseNames,
                          const AddedShapes& added) {
    m_case.editable = true;
    m_case.usedNames = caseNames;
    m_case.name = GetCorrectCaseName(baseCase.GetCaseName());

    m_topography.name = NameOf(baseCase.GetActiveShape(ShapeKind::Topograph, list));
    if (added.topography) {
        m_topography.ProposeFreeShapeName(ShapeKind::Topograph, list, baseCase);
    }

    m_slipSurface.name = NameOf(baseCase.GetActiveShape(ShapeKind::SlideFace, list));
    if (added.slipSurface && added.presetSlipSurfaceName.empty()) {
        if (!added.proposedSlipSurfaceName.empty()) {
            m_slipSurface.name = added.proposedSlipSurfaceName;
        }
        m_slipSurface.ProposeFreeShapeName(ShapeKind::SlideFace, list, baseCase);
    } else if (added.slipSurface) {
        m_slipSurface.editable = true;
        m_slipSurface.name = added.presetSlipSurfaceName;
    }

    m_waterLevel.name =
        NameOf(baseCase.GetActiveShape(ShapeKind::WaterLevel, list), added.waterLevel ? "水位" : kNoWaterName);
    if (added.noWater) {
        m_waterLevel.name = kNoWaterName;
    } else if (added.waterLevel) {
        if (!added.proposedWaterLevelName.empty()) {
            m_waterLevel.name = added.proposedWaterLevelName;
        }
        m_waterLevel.ProposeFreeShapeName(ShapeKind::WaterLevel, list, baseCase);
    }

    m_loads.SetValue(ActiveLoadNames(list, baseCase));
}

CString CAddCaseDlg::GetCorrectCaseName(const CString& base) const {
    CString candidate = base;
    for (int number = 2; Contains(m_case.usedNames, candidate); ++number) {
        candidate = base + Format("(%d)", number);
    }
    return candidate;
}

void CAddCaseDlg::OnInitDialog() {
    for (NameEntry* entry : Entries()) {
        entry->field.EnableWindow(entry->editable);
    }
}

bool CAddCaseDlg::UpdateGetData() {
    return CheckControls() && std::ranges::all_of(Entries(), &NameEntry::Check) && CDialog::UpdateGetData();
}

void CAddCaseDlg::NameEntry::ProposeFreeShapeName(ShapeKind kind, const CConditionList& list, const CCase& baseCase) {
    editable = true;
    name = list.GetCorrectShapeName(kind, name);
    for (const CShape* shape : baseCase.GetShapeList(kind, list)) {
        usedNames.push_back(shape->GetName());
    }
}

bool CAddCaseDlg::NameEntry::Check() {
    const CString entered = field.GetValue();
    const bool isEmpty = IsBlankName(entered);
    if (!editable || (!isEmpty && !Contains(usedNames, entered))) {
        return true;
    }
    ui::MessageBox(isEmpty ? missingMessage : usedMessage);
    field.SetFocus();
    return false;
}

std::optional<NewCaseNames> AddCasePrompt::AskNames(const CConditionList& list, const CCase& baseCase,
                                                    const AddedShapes& added) const {
    CAddCaseDlg names;
    names.SetData(list, baseCase, ui::GetCaseNames(), added);
    if (names.DoModal() != IDOK) {
        return std::nullopt;
    }
    return NewCaseNames{names.GetCaseName(), names.GetTikeiName(), names.GetSuberiName(), names.GetSuiiName()};
}

void AddCasePrompt::ReportRefusal() const {
    ui::MessageBox("ケースの登録に失敗しました。");
}
