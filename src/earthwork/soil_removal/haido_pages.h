#pragma once

#include "earthwork/soil_removal/haido_base.h"
#include "earthwork/soil_removal/haido_figure.h"
#include "earthwork/stepped_slope/stepped_slope_pages.h"

inline constexpr SteppedSlopeTerms kHaidoTerms{"基面高", "基面幅", "法肩", "法肩の指定", DrawHaidoFigure};

/// The page "基面高変化".
class CHaidoKimenTakaDlg : public CDesignationPage {
public:
    explicit CHaidoKimenTakaDlg(CHaidoKimenTaka& study);
};

/// The page "基面幅変化".
class CHaidoKimenHabaDlg : public CFlatStartPage {
public:
    explicit CHaidoKimenHabaDlg(CHaidoKimenHaba& study);
};

/// The page "法高変化".
class CHaidoNoriTakaDlg : public CDesignationPage {
public:
    explicit CHaidoNoriTakaDlg(CHaidoNoriTaka& study);
};

/// The page "法勾配変化".
class CHaidoNoriKoubaiDlg : public CDesignationPage {
public:
    explicit CHaidoNoriKoubaiDlg(CHaidoNoriKoubai& study);
};
