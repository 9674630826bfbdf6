#include "platform/calc/search/arc_case.h"

#include <algorithm>
#include <array>

#include "platform/base/archive.h"
#include "platform/base/document_version.h"
#include "platform/calc/search/arc_set.h"
#include "platform/input/model/case.h"
#include "platform/input/units/unit_filter.h"
#include "platform/input/view/view_inf.h"

namespace {

std::optional<SlipCircle> CircleOf(const sPointValue& value) {
    return value.point ? std::optional(value.point->circle) : std::nullopt;
}

}  // namespace

void CChildRepetition::Serialize(CArchive& ar) {
    ar.Exchange(name, comparison, mesh);
}

void SpecialSearchSwitches::Serialize(CArchive& ar) {
    ar.Exchange(followWeakStratum, throughPoints, withLine, fourth);
}

CaseResult CArcCase::Search(const CConditionList& list, const CCase& analysisCase, const SearchControl& control) {
    const CircleReinforcement* const reinforcement = control.reinforcement;
    TakeSearched(std::move(RunMeshes(list, analysisCase, control, {&reinforcement, 1}).front()));
    const sMeshDataMinMaxInfo extremes = m_mesh->GetMinMaxInfo();
    return {
        .result = {extremes.minFs.value, extremes.minFsSeismic.value, extremes.maxPr.value,
                   extremes.maxPrSeismic.value},
        .criticalCircle = CircleOf(extremes.minFs),
        .criticalCircleSeismic = CircleOf(extremes.minFsSeismic),
        .fault = m_mesh->fault,
        .cutShort = m_mesh->cancelled,
    };
}

std::vector<CRepMesh> CArcCase::SearchEach(const CConditionList& list, const CCase& analysisCase,
                                           const SearchControl& control,
                                           std::span<const CircleReinforcement* const> reinforcements) {
    std::vector<CRepMesh> meshes = RunMeshes(list, analysisCase, control, reinforcements);
    for (CRepMesh& mesh : meshes) {
        TakeSearched(std::move(mesh));
        mesh = std::move(*m_mesh);
    }
    m_mesh.reset();
    return meshes;
}

std::vector<CRepMesh> CArcCase::RunMeshes(const CConditionList& list, const CCase& analysisCase,
                                          const SearchControl& control,
                                          std::span<const CircleReinforcement* const> reinforcements) {
    TakeCaseConditions(analysisCase);
    m_children.reset();
    if (m_special.AnyOn()) {
        return std::vector<CRepMesh>(reinforcements.size(),
                                     CRepMesh{.centres = {analysisCase.search->centreX, analysisCase.search->centreY},
                                              .fault = CalcFault::NoSlipSurface});
    }
    return CArcSetRadius(analysisCase.search.value())
        .CalcRepeateEach(list, analysisCase, GetSearchConditions(), control, reinforcements);
}

void CArcCase::TakeCaseConditions(const CCase& analysisCase) {
    const CRepeateKey fromCase = CRepeateKey::FromCase(analysisCase);
    if (!m_ownKey) {
        SetKey(fromCase);
        return;
    }
    m_key.poreWater = fromCase.poreWater;
    m_key.formula = fromCase.formula;
    m_key.prForm = fromCase.prForm;
    m_key.quake = fromCase.quake;
    m_key.kh = fromCase.kh;
    m_key.plannedFs = fromCase.plannedFs;
}

void CArcCase::SetResultMesh(CRepMesh mesh) {
    m_mesh = std::move(mesh);
    m_currentChild = -1;
    ApplyKey();
    SelectExtreme(0);
}

void CArcCase::TakeSearched(CRepMesh mesh) {
    // The search has chosen the typical circles by this key already, and found the extremes.
    m_mesh = std::move(mesh);
    m_currentChild = -1;
    m_mesh->CreateContourOfTypical(m_key);
    SelectExtreme(0);
}

void CArcCase::SetChildReps(std::optional<CRepeatArray> children) {
    m_children = std::move(children);
    ApplyKey();
}

void CArcCase::SelectResultMesh(CRepMesh mesh, std::optional<CRepeatArray> children, int extreme) {
    m_mesh = std::move(mesh);
    m_children = std::move(children);
    m_currentChild = -1;
    ApplyKey();
    SelectExtreme(extreme);
}

void CArcCase::ClearOldResult() {
    m_mesh.reset();
    m_children.reset();
    m_currentChild = -1;
}

void CArcCase::ClearAcceptFlag() {
    const auto clear = [](CRepMesh& mesh) {
        for (CRepMeshPoint& point : mesh.circles) {
            point.adopted = false;
        }
    };
    if (m_mesh) {
        clear(*m_mesh);
    }
    if (m_children) {
        for (CChildRepetition& child : *m_children) {
            clear(child.mesh);
        }
    }
}

std::vector<const CRepMeshPoint*> CArcCase::FullSizeResult() const {
    std::vector<const CRepMeshPoint*> list = m_mesh ? m_mesh->FullSizeResult() : std::vector<const CRepMeshPoint*>{};
    if (m_children) {
        for (const CChildRepetition& child : *m_children) {
            const auto more = child.mesh.FullSizeResult();
            list.insert(list.end(), more.begin(), more.end());
        }
    }
    return list;
}

std::vector<const CRepMeshPoint*> CArcCase::SerialResult() const {
    std::vector<const CRepMeshPoint*> list = m_mesh ? m_mesh->SerialResult(m_key) : std::vector<const CRepMeshPoint*>{};
    if (m_children) {
        for (const CChildRepetition& child : *m_children) {
            const auto more = child.mesh.SerialResult(m_key);
            list.insert(list.end(), more.begin(), more.end());
        }
    }
    return list;
}

void CArcCase::ApplyKey() {
    if (m_mesh) {
        m_mesh->CreateContour(m_key);
    }
    if (m_children) {
        for (CChildRepetition& child : *m_children) {
            child.mesh.CreateContour(m_key);
        }
    }
}

const CRepMeshPoint* CArcCase::GetCurrentSelectPoint() const {
    return m_mesh ? m_mesh->GetCurrentPoint() : nullptr;
}

bool CArcCase::SetCurrentSelectPoint(const CDPoint& place, double reach) {
    if (!m_mesh) {
        return false;
    }
    // Of centres at the same distance the first in mesh order holds.
    int nearest = -1;
    double distance = reach;
    for (int centre = 0; centre < m_mesh->GetCentreCount(); ++centre) {
        const CRepMeshPoint* point = m_mesh->GetTypical(centre);
        if (!point) {
            continue;
        }
        const double d = Hypot(place, point->GetPoint());
        if (nearest < 0 ? d <= reach : d < distance) {
            distance = d;
            nearest = static_cast<int>(point - m_mesh->circles.data());
        }
    }
    if (nearest < 0) {
        return false;
    }
    m_mesh->SetCurrentIndex(nearest);
    return true;
}

bool CArcCase::SetCurrentSelectIndex(int index) {
    if (!m_mesh || index < 0 || index >= static_cast<int>(m_mesh->circles.size())) {
        return false;
    }
    m_mesh->SetCurrentIndex(index);
    return true;
}

void CArcCase::Serialize(CArchive& ar) {
    if (QuillonGetDocVer() >= kFirstVersionWithSearchKeys) {
        ar.Exchange(m_ownKey, m_key, m_strength, m_crackDepth, m_weakSoil, m_special, m_children);
        ar.Require(m_weakSoil >= -1, "弱層の番号が正しくありません");
    }
    if (ar.IsStoring()) {
        ar.Exchange(m_mesh);
        return;
    }
    m_mesh = ar.Load<std::optional<CRepMesh>>();
    const int selected = m_mesh ? m_mesh->current : -1;
    m_currentChild = -1;
    ApplyKey();
    if (selected >= 0) {
        m_mesh->SetCurrentIndex(selected);
    } else {
        SelectExtreme(0);
    }
}

void CArcCase::SelectExtreme(int extreme) {
    if (!m_mesh) {
        return;
    }
    const sMeshDataMinMaxInfo extremes = m_mesh->GetMinMaxInfo();
    const sPointValue& chosen = extreme == 1 ? (extremes.maxPr.point ? extremes.maxPr : extremes.maxPrSeismic)
                                             : (extremes.minFs.point ? extremes.minFs : extremes.minFsSeismic);
    m_mesh->SetCurrentIndex(chosen.point ? static_cast<int>(chosen.point - m_mesh->circles.data()) : -1);
}
