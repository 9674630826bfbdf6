#pragma once

#include "earthwork/counterweight_fill/morido_base.h"
#include "earthwork/counterweight_fill/morido_figure.h"
#include "earthwork/stepped_slope/stepped_slope_pages.h"

inline constexpr SteppedSlopeTerms kMoridoTerms{"天端高", "天端幅", "法尻", "法尻の指定", DrawMoridoFigure};

/// The page "天端高変化".
class CMoridoTenbaTakaDlg : public CDesignationPage {
public:
    explicit CMoridoTenbaTakaDlg(CMoridoTenbaTaka& study);
};

/// The page "天端幅変化".
class CMoridoTenbaHabaDlg : public CFlatStartPage {
public:
    explicit CMoridoTenbaHabaDlg(CMoridoTenbaHaba& study);
};

/// The page "法高変化".
class CMoridoNoriTakaDlg : public CDesignationPage {
public:
    explicit CMoridoNoriTakaDlg(CMoridoNoriTaka& study);
};

/// The page "法勾配変化".
class CMoridoNoriKoubaiDlg : public CDesignationPage {
public:
    explicit CMoridoNoriKoubaiDlg(CMoridoNoriKoubai& study);
};
