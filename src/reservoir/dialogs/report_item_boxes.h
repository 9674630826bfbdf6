#pragma once

#include <array>
#include <memory>

#include "platform/input/model/case.h"
#include "platform/ui/controls.h"
#include "platform/ui/layout.h"
#include "reservoir/dialogs/tansui_report.h"
#include "reservoir/model/tansui.h"

/// The check boxes of the report items of the reservoir's stages, in their three groups, with "全ON" and "全OFF" for
/// items 1 to 10 and the host's setting of the page number.
class ReportItemBoxes {
public:
    ReportItemBoxes() {
        for (std::size_t i = 0; i < m_items.size(); ++i) {
            m_items[i] = std::make_unique<ui::CheckBox>(kTansuiReportItems[i]);
        }
    }

    /// The box of an item, from 1.
    ui::CheckBox& Item(int item) { return *m_items.at(static_cast<std::size_t>(item - 1)); }

    ui::Item Layout() {
        return ui::Row{
            ui::Group{"安定計算報告書",
                      ui::Column{Item(1), Item(2), Item(3), Item(4), Item(5), ui::Row{m_allOn, m_allOff}}},
            ui::Group{"詳細データ", ui::Column{Item(6), Item(7), Item(8), Item(9), Item(10)}},
            ui::Group{"印刷項目 （詳細印刷）", ui::Column{Item(11), m_pageNumber}},
        };
    }

    void Show(const CTansuiData& data) {
        for (int item = 1; item <= 11; ++item) {
            Item(item).SetValue(data.IsPrint(item) != 0);
        }
        m_pageNumber.SetValue(CCase::GetPrintPageNum());
    }

    void Store(CTansuiData& data) {
        for (int item = 1; item <= 11; ++item) {
            data.printItems[static_cast<std::size_t>(item - 1)] = Item(item).GetValue() ? 1 : 0;
        }
        CCase::SetPrintPageNum(m_pageNumber.GetValue());
    }

private:
    /// The name and the page number keep their state.
    void SetAll(bool on) {
        for (int item = 1; item <= 10; ++item) {
            Item(item).SetValue(on);
        }
    }

    std::array<std::unique_ptr<ui::CheckBox>, std::size(kTansuiReportItems)> m_items;
    ui::CheckBox m_pageNumber{"左上にページ数を印刷"};
    ui::Button m_allOn{"全ON", [this] { SetAll(true); }};
    ui::Button m_allOff{"全OFF", [this] { SetAll(false); }};
};
