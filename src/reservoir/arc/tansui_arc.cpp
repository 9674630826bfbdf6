#include "reservoir/arc/tansui_arc.h"

#include "platform/base/archive.h"
#include "platform/calc/methods/reservoir.h"
#include "platform/calc/search/arc_set.h"
#include "platform/calc/slices/section_water.h"
#include "platform/drawing/search_drawing.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/view/view_inf.h"
#include "platform/ui/wnd.h"
#include "reservoir/arc/tansui_formula_dlg.h"
#include "reservoir/arc/tansui_graph_dlg.h"
#include "reservoir/dialogs/stage_text.h"

namespace {

/// What a stage's flag says is stored after it: 1 for a mesh or children that follow.
int Flag(bool present) {
    return present ? 1 : 0;
}

void Repaint(CWnd* view) {
    if (view) {
        view->Invalidate();
        view->UpdateWindow();
    }
}

bool Stopped(const SearchControl& control) {
    return control.stop && control.stop->load();
}

}  // namespace

CTansuiArc::CTansuiArc() {
    m_model.repeatedArcMode = 1;
}

void CTansuiArc::Copy(const CTansuiArc* source) {
    if (source) {
        m_model.Copy(source->m_model);
    }
}

DialogResult CTansuiArc::ShowTansuiJoukenDlg() {
    CTansuiFormulaDlg dialog(nullptr);
    dialog.SetResultsExist(IsResult() > 0 ? 1 : 0);
    dialog.SetData(&m_model);
    const DialogResult result = dialog.DoModal();
    // The user agreed that the old results go: they belong to the stage table before the change.
    if (result == IDOK) {
        ClearResult();
    }
    return result;
}

void CTansuiArc::ShowTansuiZuDlg() {
    CTansuiGraphDlg dialog;
    m_model.prUnitText = stage_text::PrUnit();
    dialog.SetData(&m_model);
    dialog.DoModal();
}

CRepeateKey CTansuiArc::StageKey() const {
    CRepeateKey key = m_arcCase ? m_arcCase->GetKey() : CRepeateKey{};
    const CTansuiBase* method = m_model.GetTansuiBase();
    key.formula = Formula::Reservoir;
    key.prForm = m_model.prFormula == 1 ? PrForm::TakeFromDriving : PrForm::AddToResistance;
    key.quake = method && method->situation == 1 ? QuakeMode::NormalAndSeismic : QuakeMode::NormalOnly;
    if (method) {
        key.plannedFs = {method->plannedFs, method->plannedFsSeismic};
        key.kh = method->kh1;
    }
    return key;
}

bool CTansuiArc::KeisanJouken(const CArcSet& set, const SearchControl& control) {
    const StudyContext& context = m_model.Context();
    CTansuiBase* method = m_model.GetTansuiBase();
    m_refusal = Refusal::Conditions;
    if (!context.list || !context.workingCase || !method) {
        return false;
    }
    CCase& stageCase = *context.workingCase;
    const bool seismic = method->situation == 1;
    const auto reservoirMethod = static_cast<ReservoirMethod>(m_model.methodCode);
    stageCase.reservoir.correction = kNotSet;
    if (seismic) {
        if (!isvalids(method->kh1) || (m_model.IsTansuiStandardWater() && !isvalids(method->backFs))) {
            return false;
        }
        if (m_model.IsTansuiStandardWater()) {
            // λ = Fs / F, F the least seismic Fs of the same circles on the present slope, without the reservoir.
            CCase present = stageCase;
            present.SetSikiSelect(ReservoirBaseFormula(reservoirMethod).value_or(Formula::Fellenius));
            present.SetQuake(QuakeMode::SeismicOnly);
            present.kh = method->kh1;
            present.reservoir = {};
            CRepeateKey key = StageKey();
            key.formula = present.GetSikiSelect();
            key.quake = QuakeMode::SeismicOnly;
            SearchConditions conditions = m_arcCase ? m_arcCase->GetSearchConditions() : SearchConditions{};
            conditions.key = key;
            SearchControl presentControl = control;
            presentControl.water = nullptr;
            const CRepMesh mesh = set.CalcRepeate(*context.list, present, conditions, presentControl);
            const double f = mesh.GetMinMaxInfo().minFsSeismic.value;
            if (Stopped(control)) {
                m_refusal = Refusal::Stopped;
                return false;
            }
            if (!isvalids(f) || f == 0.0) {
                m_refusal = Refusal::Correction;
                return false;
            }
            stageCase.reservoir.correction = method->backFs / f;
        }
    }
    ApplyConditions(stageCase);
    m_refusal = Refusal::None;
    return true;
}

void CTansuiArc::ApplyConditions(CCase& stageCase) const {
    const CTansuiBase* method = m_model.GetTansuiBase();
    if (!method) {
        return;
    }
    stageCase.SetSikiSelect(Formula::Reservoir);
    stageCase.SetQuake(method->situation == 1 ? QuakeMode::NormalAndSeismic : QuakeMode::NormalOnly);
    stageCase.reservoir.method = static_cast<ReservoirMethod>(m_model.methodCode);
    stageCase.kh = method->kh1;
    stageCase.SetIsBunbo(StageKey().prForm);
    stageCase.plannedFs = {method->plannedFs, method->plannedFsSeismic};
}

CCase CTansuiArc::StageCase(int index, bool falling) const {
    CCase stageCase;
    m_model.GetResultCase(index, stageCase, falling);
    ApplyConditions(stageCase);
    return stageCase;
}

const CCase* CTansuiArc::ReportedCase() {
    CCase* workingCase = m_model.Context().workingCase;
    if (workingCase) {
        ApplyConditions(*workingCase);
    }
    return workingCase;
}

std::optional<CSpSlideFace> CTansuiArc::ExtremeCircle(const CTansui& stage, int extreme) const {
    if (!stage.mesh || extreme < 0 || extreme > 3 || stage.extremes[static_cast<std::size_t>(extreme)] < 0) {
        return std::nullopt;
    }
    CArcCase records;
    records.SetKey(StageKey());
    records.SelectResultMesh(*stage.mesh, stage.children, 0);
    const std::vector<const CRepMeshPoint*> serial = records.SerialResult();
    const auto at = static_cast<std::size_t>(stage.extremes[static_cast<std::size_t>(extreme)]);
    if (at >= serial.size() || !serial[at]) {
        return std::nullopt;
    }
    return serial[at]->TransSpSlide(m_arcCase ? m_arcCase->GetStrength().type : StrengthType::Stratum);
}

bool CTansuiArc::Keisan(const CArcSet& set, const SearchControl& control, const StageReport& onStage) {
    if (!KeisanJouken(set, control)) {
        return false;
    }
    CTansuiBase& method = *m_model.GetTansuiBase();
    // The shown stage holds copies, which go with the stages.
    m_shown.ClearOldResult();
    method.DeleteTansui();
    if (!m_model.SetDataArray(method, nullptr, nullptr)) {
        m_refusal = Refusal::Conditions;
        return false;
    }
    CWnd* view = m_model.Context().view;
    if (view) {
        view->BringWindowToTop();
        view->UpdateWindow();
    }
    method.drawSwitch = true;
    method.currentDown = kNotSet;
    m_model.calculating = 1;
    bool stopped = false;
    const int count = static_cast<int>(method.up.size() + method.down.size());
    const auto report = [&](bool falling, std::size_t stage) {
        if (onStage) {
            onStage(falling, static_cast<int>(stage) + 1, count);
        }
    };
    for (std::size_t i = 0; i < method.up.size() && !stopped; ++i) {
        report(false, i);
        KeisanUp(static_cast<int>(i), method, set, control);
        SetDrawWaterLevel(static_cast<int>(i), -1, 0);
        Repaint(view);
        stopped = Stopped(control);
    }
    method.currentUp = kNotSet;
    for (std::size_t j = 0; j < method.down.size() && !stopped; ++j) {
        report(true, method.up.size() + j);
        KeisanDown(static_cast<int>(j), method, set, control);
        SetDrawWaterLevel(static_cast<int>(j), -1, 1);
        Repaint(view);
        stopped = Stopped(control);
    }
    m_model.calculating = 0;
    method.drawSwitch = false;
    method.currentUp = method.currentDown = kNotSet;
    Repaint(view);
    return true;
}

void CTansuiArc::KeisanUp(int index, CTansuiBase& method, const CArcSet& set, const SearchControl& control) {
    Search(*method.up.at(static_cast<std::size_t>(index)), false, method, set, control);
}

void CTansuiArc::KeisanDown(int index, CTansuiBase& method, const CArcSet& set, const SearchControl& control) {
    Search(*method.down.at(static_cast<std::size_t>(index)), true, method, set, control);
}

void CTansuiArc::Search(CTansui& stage, bool falling, CTansuiBase& method, const CArcSet& set, SearchControl control) {
    const StudyContext& context = m_model.Context();
    CCase& stageCase = *context.workingCase;
    m_model.SetStageCase(stage, falling, method, stageCase);
    (falling ? method.currentDown : method.currentUp) = stage.level;
    // The case's reservoir values carry the residual line fitted to the ground.
    ReservoirStage water = ReservoirStage::Of(stageCase);
    if (m_model.residualMode == 1) {
        water.toResidualLine = falling;
        if (const std::vector<CDPoint> bedrock = m_model.bedrockLine.GetValidPoints(); bedrock.size() >= 2) {
            water.bedrock = CSpWaterLevel(bedrock).GetProfile();
        }
    }
    std::optional<SectionWater> stageWater;
    if (const CSpTopograph* ground = stageCase.GetActiveTopograph(*context.list)) {
        stageWater = SectionWater::OfStage(water, *ground, stageCase.GetActiveWaterLevel(*context.list));
    }
    control.water = stageWater ? &*stageWater : nullptr;
    SearchConditions conditions = m_arcCase ? m_arcCase->GetSearchConditions() : SearchConditions{};
    conditions.key = StageKey();
    CRepMesh mesh = set.CalcRepeate(*context.list, stageCase, conditions, control);
    // A stage whose search was stopped keeps no results, so that every stage shown is a whole one.
    if (mesh.cancelled) {
        stage.ClearOldResult();
        stage.SetFsPr({});
        return;
    }
    stage.SetRepMesh(std::move(mesh), std::nullopt);
    SetFsPr(stage);
    // The stage draws and writes its mesh with the typical circles and contours of the key.
    stage.RemarkConter(kNotSet, conditions.key);
}

void CTansuiArc::SetFsPr(CTansui& stage) const {
    if (!stage.mesh) {
        stage.SetFsPr({});
        return;
    }
    // The records come from a circle case of the stage's own, so that none points into another's mesh.
    CArcCase records;
    records.SetKey(StageKey());
    records.SelectResultMesh(*stage.mesh, stage.children, 0);
    const std::vector<const CRepMeshPoint*> serial = records.SerialResult();
    stage.SetFsPr(serial);
}

void CTansuiArc::RemakeConter(double value) {
    CTansuiBase* method = m_model.GetTansuiBase();
    if (!method) {
        return;
    }
    const CRepeateKey key = StageKey();
    for (auto* stages : {&method->up, &method->down}) {
        for (auto& stage : *stages) {
            SetFsPr(*stage);
            stage->RemarkConter(value, key);
        }
    }
    if (m_model.activeIndex >= 0) {
        SetDrawWaterLevel(m_model.activeIndex, -1, m_model.activeDirection);
    }
}

void CTansuiArc::SetDrawWaterLevel(int index, int extreme, int direction) {
    m_shown.SetKey(StageKey());
    m_model.SetDrawWaterLevel(index, extreme, direction, &m_shown);
}

std::optional<CSpSlideFace> CTansuiArc::ShownCircle() const {
    const CRepMeshPoint* chosen = m_model.activeIndex >= 0 ? m_shown.GetCurrentSelectPoint() : nullptr;
    if (!chosen) {
        return std::nullopt;
    }
    return chosen->TransSpSlide(m_arcCase ? m_arcCase->GetStrength().type : StrengthType::Stratum);
}

void CTansuiArc::Draw(CDC& dc, const ViewInf& view, bool lineFlag) {
    m_model.lineFlag = lineFlag;
    if (m_model.activeIndex >= 0) {
        const CRepeateKey key = StageKey();
        m_model.DrawWithoutSection(dc, view, &key);
        DrawArcCase(dc, view, m_shown);
    }
}

void CTansuiArc::DrawTansuiGraph(CDC* fsDc, const CRect& fsRect, CDC* prDc, const CRect& prRect, CDC* legendDc,
                                 const CRect& legendRect, int style) const {
    m_model.DrawGraph(fsDc, fsRect, prDc, prRect, m_model.methodCode, style);
    m_model.DrawGraphHanrei(legendDc, legendRect, m_model.methodCode, style);
}

int CTansuiArc::DXFSave(CGrpSave& dxf, const SectionExtent& section) const {
    const CTansui* stage = m_model.GetActiveTansui();
    if (!stage) {
        return 0;
    }
    return stage->DXFSave(dxf, section, StageKey()) == 0 ? 1 : 0;
}

void CTansuiArc::ClearResult() {
    m_shown.ClearOldResult();
    m_model.DeleteAryWL();
    m_model.DeleteResultTansui();
}

void CTansuiArc::SerializeStage(CArchive& ar, CTansui* stage, bool loading) {
    if (!loading) {
        int hasMesh = Flag(stage->mesh.has_value());
        ar.Exchange(hasMesh);
        if (stage->mesh) {
            ar.Exchange(*stage->mesh);
        }
        int hasChildren = Flag(stage->children.has_value());
        ar.Exchange(hasChildren);
        if (stage->children) {
            ar.ExchangeCount(stage->children->size());
            for (CChildRepetition& child : *stage->children) {
                ar.Exchange(child);
            }
        }
        return;
    }
    int hasMesh = 0;
    ar.ExchangeCode(hasMesh, 0, 1);
    std::optional<CRepMesh> mesh;
    if (hasMesh == 1) {
        mesh = ar.Load<CRepMesh>();
    }
    int hasChildren = 0;
    ar.ExchangeCode(hasChildren, 0, 1);
    std::optional<CRepeatArray> children;
    if (hasChildren == 1) {
        const std::size_t count = ar.ExchangeCount(0, sizeof(std::int32_t));
        children.emplace();
        for (std::size_t i = 0; i < count; ++i) {
            children->push_back(ar.Load<CChildRepetition>());
        }
    }
    // A stage that the stage table no longer gives is read past.
    if (stage) {
        stage->SetRepMesh(std::move(mesh), std::move(children));
    }
}

void CTansuiArc::Serialize_CalcResult(CArchive& ar) {
    int present = Flag(m_arcCase != nullptr);
    ar.ExchangeCode(present, 0, 1);
    if (present == 0) {
        return;
    }
    m_model.Serialize(ar);
    CTansuiBase* method = m_model.GetTansuiBase();
    if (ar.IsStoring()) {
        int rising = m_model.GetArrayUpNum();
        int falling = m_model.GetArrayDownNum();
        ar.Exchange(rising, falling);
        if (method) {
            for (auto* stages : {&method->up, &method->down}) {
                for (auto& stage : *stages) {
                    SerializeStage(ar, stage.get(), false);
                }
            }
        }
        return;
    }
    m_shown.ClearOldResult();
    m_model.DeleteResultTansui();
    // Each stage takes two flags at least.
    const std::size_t rising = ar.ExchangeCount(0, 2 * sizeof(std::int32_t));
    const std::size_t falling = ar.ExchangeCount(0, 2 * sizeof(std::int32_t));
    const bool rebuilt = method && m_model.SetDataArray(*method, nullptr, nullptr);
    for (const auto& [count, stages] :
         {std::pair{rising, method ? &method->up : nullptr}, std::pair{falling, method ? &method->down : nullptr}}) {
        for (std::size_t i = 0; i < count; ++i) {
            CTansui* stage = rebuilt && i < stages->size() ? (*stages)[i].get() : nullptr;
            SerializeStage(ar, stage, true);
            if (stage) {
                SetFsPr(*stage);
                stage->RemarkConter(kNotSet, StageKey());
            }
        }
    }
}
