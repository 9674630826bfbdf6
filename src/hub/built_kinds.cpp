// The kinds that the hub offers. To add a modal one, declare its Show function in taisakukou.h, define it here and give
// it a row, as ShowHaido has.
//
// Registration and ModalSteps (modal_pattern.h) and Keeping (kind_state.h) state how a kind differs; settings dialogs
// that come first go into a lambda in the row. A modeless kind fills `createModeless` instead. The picker's rules, the
// modeless rules and the stored order already cover every kind.
//
// A document holds records for the kinds that have a row and for no others. The row of a stored kind therefore changes
// the file format, and documents saved without it need a way of their own to be read.

#include "earthwork/counterweight_fill/morido_dlg.h"
#include "earthwork/planned_line/dialogs/project_line_dlg.h"
#include "earthwork/road/kiri_mori_dlg.h"
#include "earthwork/road/kiri_mori_nori_keijou_dlg.h"
#include "earthwork/soil_removal/haido_dlg.h"
#include "groundwater_dates/dialogs/per_date_dlg.h"
#include "hub/modal_pattern.h"
#include "hub/taisakukou.h"
#include "piles/effective_resistance/teikou_dlg.h"
#include "piles/effective_resistance/teikou_figures.h"
#include "piles/groundwater_lowering/tika_suii_dlg.h"
#include "piles/kick_up/haneage_dlg.h"
#include "piles/pile_range/kuihani_dlg.h"
#include "platform/ui/prompts.h"

using enum CountermeasureKind;

namespace {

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

std::vector<KindRow> BuiltKinds() {
    return {
        {SoilRemoval, "排土工", MakeState<CHaidoData>(), &CTaisakukou::ShowHaido},
        {CounterweightFill, "押さえ盛土工", MakeState<CMoridoData>(),
         [](CTaisakukou& hub, const HubRequest& request, CCase& picked) {
             if (hub.ShowMoridoProp(request, picked) == IDOK) {
                 hub.ShowMorido(request, picked);
             }
         }},
        {RoadCutAndFill, "道路切盛土工", MakeState<CKiriMoriData>(),
         [](CTaisakukou& hub, const HubRequest& request, CCase& picked) {
             if (hub.ShowKiriMoriSettei() == IDOK && hub.ShowKiriMoriProp(request, picked) == IDOK) {
                 hub.ShowKiriMori(request, picked);
             }
         }},
        {PlannedCutLine, "切土施工中の安定度照査", MakeProjectLineState<ProjectLineMode::Cut>(),
         &CTaisakukou::ShowProjectKirido},
        {PlannedFillLine, "盛土施工中の安定度照査", MakeProjectLineState<ProjectLineMode::Fill>(),
         &CTaisakukou::ShowProjectMorido},
        {GroundwaterLowering, "地下水位変化", MakeState<CTikaSuiiData>(), &CTaisakukou::ShowTikaSuii},
        {GroundwaterByDate, "地下水位計算（PLOTIX連動）", MakeState<CPerDateGroundWaterData, Keeping::Nothing>(),
         &CTaisakukou::ShowPerDateGroundWater},
        {PileKickUp, "はね上げすべり", MakeState<CHaneageData>(), &CTaisakukou::ShowHaneageSuberi},
        {PileRange, "杭範囲特定（はね上げ・杭下方すべり）", MakeState<CKuihaniData>(), &CTaisakukou::ShowKuihani},
        {EffectiveResistance, "有効抵抗力による杭範囲特定", MakeState<CTeikouData>(), &CTaisakukou::ShowTeikou},
    };
}
