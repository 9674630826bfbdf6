/*
 * Builds a new water level from the entered points and keeps it as derived data: Init, loading and
 * each new call of CreateNewSuii drop it, and it is not written to the archive. SetData has to
 * come first for the case's own level to be joined; without a list and a case the entered points
 * stand alone.
 */
#include "seepage/model/zepse_simple.h"

#include <algorithm>
#include <cmath>

#include "platform/base/archive.h"
#include "platform/base/document_version.h"
#include "platform/input/model/case.h"
#include "platform/input/model/condition_list.h"

void CZepseSimple::Init() {
    points.clear();
    m_joined.reset();
}

int CZepseSimple::CreateNewSuii() {
    m_joined.reset();
    std::vector<CDPoint> entered = points;
    if (entered.size() < 2)
        return 0;
    for (const CDPoint& p : entered)
        if (!AllSet(p.x, p.y) || !std::isfinite(p.x) || !std::isfinite(p.y))
            return 0;
    // Only the local copy is turned; `points` keeps the order in which the user entered it.
    if (entered.front().x > entered.back().x)
        std::reverse(entered.begin(), entered.end());
    // Equal x values fail as well: 0, 5, 5 returns 0.
    for (std::size_t i = 1; i < entered.size(); ++i)
        if (!(entered[i].x > entered[i - 1].x))
            return 0;
    std::vector<CDPoint> joined;
    const CSpWaterLevel* level = m_list && m_case ? m_case->GetActiveWaterLevel(*m_list) : nullptr;
    std::vector<CDPoint> existing;
    if (level) {
        CSpWaterLevel turned(*level);
        turned.LeftToRight();
        for (const CDPoint& p : turned.GetPoints())
            if (AllSet(p.x, p.y))
                existing.push_back(p);
    }
    // Both comparisons are strict, so x keeps rising at the joints. With existing points at 0, 10,
    // 20, 30 and entered ones from 10 to 20, only 0 and 30 are taken over.
    for (const CDPoint& p : existing)
        if (p.x < entered.front().x)
            joined.push_back(p);
    joined.insert(joined.end(), entered.begin(), entered.end());
    for (const CDPoint& p : existing)
        if (p.x > entered.back().x)
            joined.push_back(p);
    m_joined = CSpWaterLevel(std::move(joined));
    m_joined->SetName(name);
    return 1;
}

void CZepseSimple::Serialize(CArchive& ar) {
    // For such a version nothing is read or written. Loading clears the members, so that values
    // from before do not survive in the loaded document.
    if (QuillonGetDocVer() < kFirstVersionWithSeepage) {
        if (ar.IsLoading()) {
            Init();
            name.clear();
        }
        return;
    }
    ar.Exchange(points, name);
    if (ar.IsLoading())
        m_joined.reset();
}
