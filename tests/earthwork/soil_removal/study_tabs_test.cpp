#include <stdexcept>

#include <gtest/gtest.h>

#include "common/study_ui/study_dlg.h"
#include "earthwork/soil_removal/haido_data.h"
#include "earthwork/soil_removal/haido_pages.h"
#include "support/driver.h"
#include "support/sections.h"

// A tab is placed by the study that its page shows, whatever the order in which a dialog lists it.
namespace {

/// The soil removal with its tabs listed backwards, and optionally with a page that shows another data's study.
class ShuffledTabsDlg : public StudyDialog<CHaidoData> {
public:
    explicit ShuffledTabsDlg(CHaidoKimenTaka* foreignStudy = nullptr)
        : StudyDialog(nullptr, {.title = "並べ替えたタブ"}),
          m_kimenTaka(foreignStudy ? *foreignStudy : WorkingCopy().kimenTaka) {
        SetStudyLayout({{" 法勾配変化 ", m_noriKoubai},
                        {"  法高変化  ", m_noriTaka},
                        {" 基面幅変化 ", m_kimenHaba},
                        {" 基面高変化 ", m_kimenTaka}});
    }

private:
    void AddColumns(ResultTable&) const override {}

    CHaidoKimenTakaDlg m_kimenTaka;
    CHaidoKimenHabaDlg m_kimenHaba{WorkingCopy().kimenHaba};
    CHaidoNoriTakaDlg m_noriTaka{WorkingCopy().noriTaka};
    CHaidoNoriKoubaiDlg m_noriKoubai{WorkingCopy().noriKoubai};
};

TEST(StudyTabs, StandAtTheirStudysPlaceAndSelectIt) {
    test::Section section = test::LoadExample("landslide");
    CHaidoData data;
    data.SetData(nullptr, section.conditions, section.Case("現況"));
    data.selectedKind = 2;
    ShuffledTabsDlg dialog;
    dialog.SetData(data);

    test::ExpectDialog("並べ替えたタブ", [&](test::Window& window) {
        EXPECT_EQ(window.CurrentTab(), "法高変化");
        window.SelectTab(" 基面幅変化 ");
        EXPECT_EQ(dialog.WorkingCopy().selectedKind, 1);
        window.SelectTab(" 基面高変化 ");
        EXPECT_EQ(dialog.WorkingCopy().selectedKind, 0);
        window.Click("ｷｬﾝｾﾙ");
    });
    dialog.DoModal();
}

TEST(StudyTabs, APageOfAnotherDataIsRefused) {
    CHaidoData other;
    EXPECT_THROW(ShuffledTabsDlg{&other.kimenTaka}, std::logic_error);
}

}  // namespace
