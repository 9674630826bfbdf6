// The kinds that the hub offers, one row each (kind_row.h); docs/architecture.md says how a kind is added.
//
// Registration and ModalSteps (modal_pattern.h), Keeping (kind_contract.h), ModelessRules and Storage (kind_row.h)
// state how a kind differs; settings dialogs that come first go into a lambda in the row. A modeless kind fills
// `createModeless` and `modeless` instead of `showModal`. `pickRules` says which stored results the picker offers.
//
// A document holds records for the kinds that have a row and for no others. The row of a stored kind therefore changes
// the file format, and documents saved without it need a way of their own to be read.

#include "anchor/simple_check/anchor_simple_check_dlg.h"
#include "anchor/staged_cut/project_cut_anc_dlg.h"
#include "anchor/tendon/talvex_link.h"
#include "earthwork/counterweight_fill/morido_dlg.h"
#include "earthwork/fill_check/fill_check_record.h"
#include "earthwork/planned_line/dialogs/project_line_dlg.h"
#include "earthwork/road/kiri_mori_dlg.h"
#include "earthwork/road/kiri_mori_nori_keijou_dlg.h"
#include "earthwork/soil_removal/haido_dlg.h"
#include "geotextile/catalog/geotext_catalog_dlg.h"
#include "geotextile/flow/geotext_flow_dlg.h"
#include "groundwater_dates/dialogs/per_date_dlg.h"
#include "hub/anchor_workflow_rows.h"
#include "hub/modal_pattern.h"
#include "hub/taisakukou.h"
#include "newmark/dialog/newmark_dialog.h"
#include "newmark/dialog/newmark_pages.h"
#include "newmark/dialog/newmark_report.h"
#include "newmark/model/newmark.h"
#include "newmark/model/newmark_for_ra.h"
#include "piles/effective_resistance/teikou_dlg.h"
#include "piles/effective_resistance/teikou_figures.h"
#include "piles/groundwater_lowering/tika_suii_dlg.h"
#include "piles/kick_up/haneage_dlg.h"
#include "piles/pile_range/kuihani_dlg.h"
#include "platform/base/document_version.h"
#include "platform/drawing/anchor_drawing.h"
#include "platform/drawing/view_drawing.h"
#include "platform/input/shapes/topograph.h"
#include "platform/ui/drawing/dc.h"
#include "platform/ui/prompts.h"
#include "reservoir/arc/reservoir_arc_study.h"
#include "reservoir/dialogs/tansui_auto_calc_dlg.h"
#include "reservoir/dialogs/tansui_keisan_jouken_dlg.h"
#include "residential_land/dialogs/takuchi_dlg.h"
#include "seepage/dialog/seepage_kind_data.h"
#include "seepage/dialog/zep_dlg.h"
#include "seepage/simple/simple_seepage_data.h"
#include "seepage/simple/zep_kani_settei_dlg.h"

using enum CountermeasureKind;

void DrawKindData(CDC& dc, const ViewInf& viewInfo, const CAnchorData& data) {
    DrawAnchorDesign(dc, viewInfo, data);
}

namespace {

/// The outline of a Newmark study's moved mass.
constexpr CPen kMovedMassPen = CPen::Solid(kRed, 2.0);

/// The blocks of the sliding mass where the study's chosen step has moved them, in the colours of their soils, over
/// the section as the view draws it.
void DrawMovedMass(CDC& dc, const ViewInf& viewInfo, const CNewmarkCommon& model) {
    const std::optional<NewmarkMovedView> moved = model.GetMovedView();
    const CSpTopograph* ground = model.GetCase() != nullptr && model.GetConditionList() != nullptr
                                     ? model.GetCase()->GetActiveTopograph(*model.GetConditionList())
                                     : nullptr;
    if (!moved || ground == nullptr) {
        return;
    }
    const CShapeArray& strata = ground->GetPolyArray();
    for (const std::vector<MassPiece>& block : moved->blocks) {
        for (const MassPiece& piece : block) {
            const CStratumProp* soil = piece.stratum >= 0 && piece.stratum < strata.GetSize()
                                           ? strata.GetAt(piece.stratum).GetPropPtr()
                                           : nullptr;
            const auto tools = dc.Select(kMovedMassPen, CBrush{soil != nullptr ? soil->color : kWhite});
            DrawPolygon(dc, viewInfo, piece.ring);
        }
    }
}

}  // namespace

void DrawKindData(CDC& dc, const ViewInf& viewInfo, const CNewmark& model) {
    DrawMovedMass(dc, viewInfo, model);
}

void DrawKindData(CDC& dc, const ViewInf& viewInfo, const CNewmarkForRA& model) {
    DrawMovedMass(dc, viewInfo, model);
}

namespace {

/// The geotextile panel works on the hub's own driver, which the view draws while the flow lasts.
ModelessStart CreateGeotextDialogFlow(CTaisakukou& hub, const HubRequest& request, CCase& workingCase) {
    auto& state = hub.StateOf<CGeotextKindData>(Geotextile);
    auto panel =
        std::make_unique<CGeotextFlowDlg>(state.data, CGeotextFlowDlg::Context{.view = request.view,
                                                                               .list = &request.list,
                                                                               .analysisCase = &workingCase,
                                                                               .results = &request.results,
                                                                               .viewInfo = &request.viewInfo,
                                                                               .arcCase = request.arcCase,
                                                                               .repeatList = request.repeatList});
    panel->SetupDriver();
    state.workingCopy = &state.data;
    CGeotextFlowDlg& flow = *panel;
    return ModelessStart{std::move(panel), [&flow] { flow.EndFlow(); }};
}

/// Opens the residential-land method on the hub's own data, which its dialog edits in place and the view draws.
ModelessStart CreateTakuchiDialog(CTaisakukou& hub, const HubRequest& request, CCase& workingCase) {
    auto& state = hub.StateOf<CTakuchiData>(ResidentialLand);
    state.data.SetData(request.view, &request.list, &workingCase);
    state.workingCopy = &state.data;
    return {std::make_unique<CTakuchiDlg>(
        hub, state.data, StudyContext{.view = request.view, .list = &request.list, .workingCase = &workingCase})};
}

template <class Data>
DialogResult EditFill(CTaisakukou& hub, CountermeasureKind kind, const HubRequest& request, CCase& baseCase) {
    CMoridoProp& fill = hub.StateOf<Data>(kind).data.fill;
    fill.SetData(request.view, request.list, baseCase, request.geology, kind);
    return fill.ShowDlg();
}

template <class Dialog>
void RunProjectLine(CTaisakukou& hub, CountermeasureKind kind, const HubRequest& request, const CCase& baseCase) {
    const auto setUp = [&request](Dialog& dialog, CProjectLineData& data) { dialog.SetData(data, request.results); };
    RunModal<CProjectLineData, Dialog, Registration::FlagOfWorkingCopy>(hub, kind, request, baseCase, {.setUp = setUp});
}

/// A new design offers the first of the slip-surface gradients that the settings page shows.
void StartAnchorData(CAnchorData& data) {
    data.inclinationMode = 0;
}

/// Opens the simplified anchor check on the picked case; "閉じる" hands its conditions back to the hub's data.
ModelessStart CreateAnchorDialog(CTaisakukou& hub, const HubRequest& request, CCase& workingCase) {
    KindData<CAnchorData>& state = hub.StateOf<CAnchorData>(SimpleAnchorCheck);
    state.data.SetData(&request.list, &workingCase);
    auto dialog = std::make_unique<CAnchorSimpleCheckDlg>(
        hub, StudyContext{.view = request.view, .list = &request.list, .workingCase = &workingCase});
    dialog->SetData(state.data);
    state.workingCopy = &dialog->WorkingData();
    const CAnchorSimpleCheckDlg& open = *dialog;
    return {std::move(dialog), [&state, &open] {
                if (open.IsClosedWithOk()) {
                    state.data.Copy(open.WorkingData());
                }
            }};
}

/// Opens the staged cut with anchors on the picked case. "閉じる" hands its conditions back to the hub's data, and the
/// cases that it registered go to the host however it closes.
ModelessStart CreateCutAncDialog(CTaisakukou& hub, const HubRequest& request, CCase& workingCase) {
    KindData<CProjectCutAncData>& state = hub.StateOf<CProjectCutAncData>(StagedCutWithAnchors);
    state.data.SetData(request.view, request.list, workingCase);
    auto dialog = std::make_unique<CProjectCutAncDlg>(
        hub, StudyContext{.view = request.view, .list = &request.list, .workingCase = &workingCase}, request.results);
    dialog->SetData(state.data);
    state.workingCopy = &dialog->WorkingData();
    CProjectCutAncDlg& open = *dialog;
    return {std::move(dialog), [&hub, &state, &open] {
                if (open.IsClosedWithOk()) {
                    state.data.Copy(open.WorkingData());
                }
                hub.registeredCases.Add(open.WorkingData().GetArrayCase());
                hub.caseRegistered = state.data.GetAddCaseFlag();
            }};
}

/// Opens the seepage study on the case, which the picked result replaces while it is open. The pages edit the hub's
/// model in place, so the view draws it and nothing is taken back at the end.
ModelessStart CreateZepDialog(CTaisakukou& hub, const HubRequest& request, CCase& workingCase) {
    KindData<CSeepageKindData>& state = hub.StateOf<CSeepageKindData>(Seepage);
    state.workingCopy = &state.data;
    auto dialog = std::make_unique<CZepDlg>(hub, state.data,
                                            ZepContext{.view = request.view,
                                                       .list = &request.list,
                                                       .workingCase = &workingCase,
                                                       .arcCase = request.arcCase,
                                                       .repeatList = request.repeatList,
                                                       .viewInfo = &request.viewInfo});
    return {std::move(dialog)};
}

/// Opens the simple setting of the seepage water level on the current case. It edits the hub's model in place, which
/// the view draws while it is open.
ModelessStart CreateZepKaniSetteiDialog(CTaisakukou& hub, const HubRequest& request, CCase& workingCase) {
    KindData<CSimpleSeepageData>& state = hub.StateOf<CSimpleSeepageData>(SimpleSeepage);
    state.workingCopy = &state.data;
    return {std::make_unique<CZepKaniSetteiDlg>(hub, state.data, request.list, workingCase, request.view)};
}

// Which stored results the picker lists and which methods it takes, for the kinds that differ from the plain rules.

bool SuitsReservoir(const CCase& result, const CConditionList&) {
    return result.HasNormalCondition() && result.IsCanTansuiCalc();
}

bool SuitsGeotextile(const CCase& result, const CConditionList&) {
    return !result.IsCalcBishopJanbu();
}

bool SuitsSimpleAnchorCheck(const CCase& result, const CConditionList&) {
    return result.HasNormalCondition() && !result.IsCalcBishopJanbu();
}

/// The reservoir calculation takes the Fellenius forms, with or without its standard water surface.
bool IsReservoirBase(std::string_view method) {
    return !IsNotDryFellenius(method) || method == "Fellenius法(基準水面法)" ||
           method == "修正Fellenius法(基準水面法)" || method == "修正Fellenius法(道路土工式・基準水面法)";
}

/// The plain rules under the caption of a kind's picker.
PickRules CaptionOnly(const char* caption) {
    return {.caption = caption};
}

template <ProjectLineMode mode>
auto MakeProjectLineState() {
    return MakeState<CProjectLineData, Keeping::Whole>([](CProjectLineData& data) { data.SetMode(mode); });
}

}  // namespace

void CTaisakukou::ShowHaido(const HubRequest& request, CCase& baseCase) {
    RunModal<CHaidoData, CHaidoDlg>(*this, SoilRemoval, request, baseCase);
}

DialogResult CTaisakukou::ShowMoridoProp(const HubRequest& request, CCase& baseCase) {
    return EditFill<CMoridoData>(*this, CounterweightFill, request, baseCase);
}

void CTaisakukou::ShowMorido(const HubRequest& request, CCase& baseCase) {
    RunModal<CMoridoData, CMoridoDlg, Registration::FlagOfWorkingCopy>(*this, CounterweightFill, request, baseCase);
}

DialogResult CTaisakukou::ShowKiriMoriSettei() {
    return CKiriMoriNoriKeijouDlg(nullptr, StateOf<CKiriMoriData>(RoadCutAndFill).data.slopeShape).DoModal();
}

DialogResult CTaisakukou::ShowKiriMoriProp(const HubRequest& request, CCase& baseCase) {
    return EditFill<CKiriMoriData>(*this, RoadCutAndFill, request, baseCase);
}

void CTaisakukou::ShowKiriMori(const HubRequest& request, CCase& baseCase) {
    RunModal<CKiriMoriData, CKiriMoriDlg, Registration::FlagOfWorkingCopy>(*this, RoadCutAndFill, request, baseCase);
}

void CTaisakukou::ShowProjectKirido(const HubRequest& request, CCase& baseCase) {
    RunProjectLine<CProjectKiridoDlg>(*this, PlannedCutLine, request, baseCase);
}

void CTaisakukou::ShowProjectMorido(const HubRequest& request, CCase& baseCase) {
    RunProjectLine<CProjectMoridoDlg>(*this, PlannedFillLine, request, baseCase);
}

DialogResult CTaisakukou::ShowProjectMoridoProp(const HubRequest& request, CCase& baseCase) {
    return EditFill<CProjectLineData>(*this, PlannedFillLine, request, baseCase);
}

void CTaisakukou::ShowTikaSuii(const HubRequest& request, CCase& baseCase) {
    if (!baseCase.GetActiveWaterLevel(request.list)) {
        ui::MessageBox("水位を１つアクティブに選択してください。");
        return;
    }
    RunModal<CTikaSuiiData, CTikaSuiiDlg>(*this, GroundwaterLowering, request, baseCase);
}

void CTaisakukou::ShowPerDateGroundWater(const HubRequest& request, CCase& baseCase) {
    const auto takeBack = [this](CPerDateGroundWaterDlg& dialog, DialogResult result) {
        dialog.HandOverCases(registeredCases);
        return result == IDOK ? &dialog.CurrentCopy() : nullptr;
    };
    RunModal<CPerDateGroundWaterData, CPerDateGroundWaterDlg>(*this, GroundwaterByDate, request, baseCase,
                                                              {.accepted = takeBack});
}

void CTaisakukou::ShowHaneageSuberi(const HubRequest& request, CCase& baseCase) {
    RunModal<CHaneageData, CHaneageDlg>(*this, PileKickUp, request, baseCase);
}

void CTaisakukou::ShowKuihani(const HubRequest& request, CCase& baseCase) {
    RunModal<CKuihaniData, CKuihaniDlg, Registration::None>(*this, PileRange, request, baseCase);
}

void CTaisakukou::ShowTeikou(const HubRequest& request, CCase& baseCase) {
    RunModal<CTeikouData, CTeikouDlg, Registration::None>(*this, EffectiveResistance, request, baseCase);
}

void CTaisakukou::DrawTeikouGraph(CDC& sliceDc, const CRect& sliceRect, CDC& rangeDc, const CRect& rangeRect,
                                  CDC& legendDc, const CRect& legendRect, FigureMode mode) {
    if (const CTeikouData* open = StateOf<CTeikouData>(EffectiveResistance).workingCopy) {
        open->DrawGraph(sliceDc, sliceRect, rangeDc, rangeRect, mode);
        DrawHanrei(legendDc, legendRect, mode);
    }
}

namespace {

/// Asks, when the stored results belong to another case, whether they are to be cleared; the study opens either way.
void AskToClearOtherCase(CNewmarkCommon& model, const CCase& baseCase) {
    if (model.IsNewmarkCaseChange(baseCase.GetCaseName()) &&
        ui::MessageBox("異なる条件でニューマーク法計算をしようとしています。\nケース名 '" + model.caseName +
                           "' のニューマーク法計算結果をクリアしますか？",
                       {.buttons = ui::Buttons::YesNo, .icon = ui::MessageIcon::Question}) == IDYES) {
        model.ClearCurrentResult(-1);
    }
}

/// Runs a Newmark study on the hub's own model, which the view draws while the dialog is open.
template <class Model>
void RunNewmark(KindData<Model>& state, const HubRequest& request, CCase& baseCase, const CRepeatList* repeatList,
                const CArcCase* arcCase,
                const std::function<std::vector<std::unique_ptr<CNewmarkPageDlg>>(Model&, CCase&)>& pages) {
    Model& model = state.data;
    AskToClearOtherCase(model, baseCase);
    state.workingCase = baseCase;
    model.SetData(&request.list, &state.workingCase, repeatList, arcCase);
    const CNewmarkReport report(model);
    const ScopeExit detach([&] {
        model.SetMoveData(0.0);
        state.DetachDialog();
        request.InvalidateView();
    });
    state.workingCopy = &model;
    state.report = &report;
    CNewmarkDialog dialog(nullptr, model, pages(model, state.workingCase), request.view);
    dialog.DoModal();
}

}  // namespace

void CTaisakukou::ShowNewmark(const HubRequest& request, CCase& baseCase) {
    const ScopedValue inUse(dialogInUse, true);
    RunNewmark<CNewmarkForRA>(StateOf<CNewmarkForRA>(NewmarkOfResult), request, baseCase, nullptr, nullptr,
                              [&request](CNewmarkForRA& model, CCase& workingCase) {
                                  return CompositeNewmarkPages(model, request.list, workingCase);
                              });
}

void CTaisakukou::ShowNewmarkCircle(const HubRequest& request, CCase& baseCase) {
    if (!request.arcCase || !request.repeatList) {
        return;
    }
    const ScopedValue inUse(dialogInUse, true);
    CArcCase& arcCase = *request.arcCase;
    RunNewmark<CNewmark>(StateOf<CNewmark>(NewmarkByHost), request, baseCase, request.repeatList, &arcCase,
                         [&request, &arcCase](CNewmark& model, CCase& workingCase) {
                             return CircularNewmarkPages(model, request.list, workingCase, arcCase);
                         });
}

void CTaisakukou::ShowTansui(const HubRequest& request, CCase& baseCase) {
    CTansuiData& data = StateOf<CTansuiData>(Reservoir).data;
    // How the water left in the slope is described; Cancel keeps the choice, and the study opens either way.
    CTansuiKeisanJoukenDlg choice;
    choice.SetValue(data.residualMode);
    choice.DoModal();
    data.residualMode = choice.GetValue();
    RunModal<CTansuiData, CTansuiAutoCalcDlg, Registration::FlagOfWorkingCopy>(*this, Reservoir, request, baseCase);
}

void CTaisakukou::DrawTansuiGraph(CDC& fsDc, const CRect& fsRect, CDC& prDc, const CRect& prRect, CDC& legendDc,
                                  const CRect& legendRect, int style) {
    if (const CTansuiData* open = StateOf<CTansuiData>(Reservoir).workingCopy) {
        open->DrawGraph(&fsDc, fsRect, &prDc, prRect, open->methodCode, style);
        open->DrawGraphHanrei(&legendDc, legendRect, open->methodCode, style);
    }
}

// A copy made while a dialog registers a case takes what the user has typed into the dialogs of the earthworks, of the
// groundwater lowering and of the kick-up.
constexpr Storage kStoredWithTyping{.sinceVersion = 0, .copiesWorkingCopy = true};
constexpr Storage kPlannedLineRecord{.sinceVersion = 300, .copiesWorkingCopy = true};
constexpr Storage kSimpleAnchorRecord{.sinceVersion = kFirstVersionWithSimpleAnchorCheck};
constexpr Storage kStagedCutAnchorRecord{.sinceVersion = kFirstVersionWithStagedCutAnchors, .copiesWorkingCopy = true};
constexpr Storage kNewmarkRecord{.sinceVersion = kFirstVersionWithNewmark};

std::vector<KindRow> BuiltKinds() {
    std::vector<KindRow> rows{
        {.kind = SoilRemoval,
         .menuCaption = "排土工",
         .makeState = MakeState<CHaidoData>(),
         .showModal = &CTaisakukou::ShowHaido,
         .stored = kStoredWithTyping,
         .pickRules = CaptionOnly("排土工の自動計算を行う計算結果の選択")},
        {.kind = CounterweightFill,
         .menuCaption = "押さえ盛土工",
         .makeState = MakeState<CMoridoData>(),
         .showModal =
             [](CTaisakukou& hub, const HubRequest& request, CCase& picked) {
                 if (hub.ShowMoridoProp(request, picked) == IDOK) {
                     hub.ShowMorido(request, picked);
                 }
             },
         .stored = kStoredWithTyping,
         .pickRules = CaptionOnly("盛土工の自動計算を行う計算結果の選択")},
        {.kind = RoadCutAndFill,
         .menuCaption = "道路切盛土工",
         .makeState = MakeState<CKiriMoriData>(),
         .showModal =
             [](CTaisakukou& hub, const HubRequest& request, CCase& picked) {
                 if (hub.ShowKiriMoriSettei() == IDOK && hub.ShowKiriMoriProp(request, picked) == IDOK) {
                     hub.ShowKiriMori(request, picked);
                 }
             },
         .stored = kStoredWithTyping,
         .pickRules = CaptionOnly("道路切盛土工の自動計算を行う計算結果の選択")},
        {.kind = PlannedCutLine,
         .menuCaption = "切土施工中の安定度照査",
         .makeState = MakeProjectLineState<ProjectLineMode::Cut>(),
         .showModal = &CTaisakukou::ShowProjectKirido,
         .stored = kPlannedLineRecord,
         .pickRules = CaptionOnly("切土施工中の安定度照査を行う計算結果の選択")},
        {.kind = PlannedFillLine,
         .menuCaption = "盛土施工中の安定度照査",
         .makeState = MakeProjectLineState<ProjectLineMode::Fill>(),
         .showModal = &CTaisakukou::ShowProjectMorido,
         .stored = kPlannedLineRecord,
         .pickRules = CaptionOnly("盛土施工中の安定度照査を行う計算結果の選択")},
        {.kind = SimpleAnchorCheck,
         .menuCaption = "アンカー照査 (簡易機能・打設順序)",
         .makeState = MakeState<CAnchorData, Keeping::Whole>(&StartAnchorData),
         .createModeless = &CreateAnchorDialog,
         .modeless = {.closesWithAll = true},
         .stored = kSimpleAnchorRecord,
         // The anchor checks take tendon standards and placements from the program linked here.
         .commands = {{KindCommand::Menu::Settings, "Talvexリンク設定(&L)...", &ShowTalvexLinkSetting}},
         .pickRules = PickRules{"アンカー照査(簡易・打設順序)の計算結果の選択", SuitsSimpleAnchorCheck,
                                kNoIteratedMethods, IsNotIterated}},
        {.kind = StagedCutWithAnchors,
         .menuCaption = "アンカー照査 (簡易機能・逆巻き施工)",
         .makeState = MakeState<CProjectCutAncData, Keeping::Whole>(),
         .createModeless = &CreateCutAncDialog,
         .modeless = {.closesWithAll = true},
         .stored = kStagedCutAnchorRecord,
         .pickRules = PickRules{"アンカー照査(簡易・逆巻き施工)の計算結果の選択", SuitsSimpleAnchorCheck,
                                kNoIteratedMethods, IsNotIterated}},
        {.kind = GroundwaterLowering,
         .menuCaption = "地下水位変化",
         .makeState = MakeState<CTikaSuiiData>(),
         .showModal = &CTaisakukou::ShowTikaSuii,
         .stored = kStoredWithTyping,
         .pickRules = CaptionOnly("地下水位変化の自動計算を行う計算結果の選択")},
        // Its work file is its own, so documents hold nothing of it.
        {.kind = GroundwaterByDate,
         .menuCaption = "地下水位計算（PLOTIX連動）",
         .makeState = MakeState<CPerDateGroundWaterData, Keeping::Nothing>(),
         .showModal = &CTaisakukou::ShowPerDateGroundWater,
         .stored = std::nullopt,
         .pickRules = CaptionOnly("地下水位計算（PLOTIX連動）を行う計算結果の選択")},
        // The circular study searches the case's circles and moves the one that the user adopts.
        {.kind = NewmarkByHost,
         .menuCaption = "ニューマーク法 (繰返し円弧)",
         .makeState = MakeState<CNewmark, Keeping::Whole>(),
         .showModal = &CTaisakukou::ShowNewmarkCircle,
         .stored = kNewmarkRecord,
         .modalPicksResult = false},
        {.kind = Seepage,
         .menuCaption = "浸透流解析（降雨時の検討）",
         .makeState = MakeState<CSeepageKindData, Keeping::Whole>(),
         .createModeless = &CreateZepDialog,
         .modeless = {.picker = Picker::ForFixedSlipSurface,
                      .pickedCase = PickedCase::ReplacesCurrent,
                      .needsTopography = true},
         .stored = Storage{.sinceVersion = kFirstVersionWithSeepage}},
        {.kind = SimpleSeepage,
         .menuCaption = "浸透流の簡易設定法",
         .makeState = MakeState<CSimpleSeepageData, Keeping::Whole>(),
         .createModeless = &CreateZepKaniSetteiDialog,
         .modeless = {.picker = Picker::Never, .needsTopography = true, .takesMouseMoves = true, .closesWithAll = true},
         .stored = Storage{.sinceVersion = kFirstVersionWithSeepage}},
        {.kind = NewmarkOfResult,
         .menuCaption = "ニューマーク法による地震時変形量解析",
         .makeState = MakeState<CNewmarkForRA, Keeping::Whole>(),
         .showModal = &CTaisakukou::ShowNewmark,
         .stored = kNewmarkRecord},
        {.kind = PileKickUp,
         .menuCaption = "はね上げすべり",
         .makeState = MakeState<CHaneageData>(),
         .showModal = ShowModalOf<CHaneageData, CHaneageDlg>(PileKickUp),
         .stored = kStoredWithTyping,
         .pickRules =
             PickRules{"はね上げすべりの自動計算を行う計算結果の選択", ListsAnyResult,
                       "★はね上げすべりは Fellenius法(R/a補正)の計算結果は選択できません。", IsNotRaCorrected}},
        // Documents before this version have no record of it, and load without one.
        {.kind = Reservoir,
         .menuCaption = "湛水斜面計算",
         .makeState = MakeState<CTansuiData>(),
         .showModal = &CTaisakukou::ShowTansui,
         .stored = Storage{.sinceVersion = kFirstVersionWithReservoir},
         .pickRules = PickRules{"湛水斜面の自動計算を行う計算結果の選択", SuitsReservoir,
                                "★Fellenius法・修正Fellenius法(道路土工含む)の計算結果のみ選択できます。",
                                IsReservoirBase, IsNotDryFellenius}},
        {.kind = PileRange,
         .menuCaption = "杭範囲特定（はね上げ・杭下方すべり）",
         .makeState = MakeState<CKuihaniData>(),
         .showModal = &CTaisakukou::ShowKuihani,
         .pickRules = PickRules{"杭はね上げ、杭下方すべりによる杭範囲特定を行う計算結果の選択", ListsAnyResult,
                                "★杭範囲特定は Fellenius法(R/a補正)の計算結果は選択できません。", IsNotRaCorrected}},
        {.kind = EffectiveResistance,
         .menuCaption = "有効抵抗力による杭範囲特定",
         .makeState = MakeState<CTeikouData>(),
         .showModal = &CTaisakukou::ShowTeikou,
         .pickRules = PickRules{"有効抵抗力による杭範囲特定を行う計算結果の選択", ListsAnyResult}},
        {.kind = ResidentialLand,
         .menuCaption = "盛土等防災マニュアル (二次元分割法)",
         .makeState = MakeState<CTakuchiData>(),
         .createModeless = &CreateTakuchiDialog,
         // On a circle search the picker asks for a result, but the method works on the current case.
         .modeless = {.picker = Picker::ForCircleSearch, .pickedCase = PickedCase::Unused, .needsTopography = true},
         .stored = Storage{.sinceVersion = kFirstVersionWithResidentialLand}},
        {.kind = Geotextile,
         .menuCaption = "ジオテキスタイル照査",
         .makeState = MakeState<CGeotextKindData, Keeping::Whole>(),
         .createModeless = CreateGeotextDialogFlow,
         .modeless = {.picker = Picker::ForFixedSlipSurface, .isWorkflow = true, .endChangesDocument = true},
         .stored = Storage{.sinceVersion = kFirstVersionWithGeotextile},
         // The geotextiles registered in the past: a list of the program's own, which no check opens.
         .commands = {{KindCommand::Menu::Countermeasures, "ジオテキスタイル登録一覧(&G)...",
                       [] { CGeotextDicDlg().DoModal(); }}},
         .pickRules =
             PickRules{"ジオテキスタイル計算を行う計算結果の選択", SuitsGeotextile, kNoIteratedMethods, IsNotIterated}},
    };
    for (KindRow& row : AnchorWorkflowRows()) {
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::unique_ptr<DocumentStudy>> BuiltStudies() {
    std::vector<std::unique_ptr<DocumentStudy>> studies;
    studies.push_back(std::make_unique<CFillCheckRecord>());
    studies.push_back(std::make_unique<CReservoirArcStudy>());
    return studies;
}
