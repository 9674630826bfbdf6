#pragma once

#include "platform/base/text.h"
#include "platform/input/shapes/strength_type.h"
#include "platform/ui/controls/field.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/dialog.h"

class CConditionList;
class CRepMeshPoint;
class CSpSlideFace;

/// Names a slip surface before it joins the section: a proposed name that no slip surface has, which the user may
/// change to another free one.
class CSlideNameDlg : public ui::CDialog {
public:
    explicit CSlideNameDlg(CWnd* parent = nullptr);

    /// The name of `surface` is written when the dialog ends with IDOK; `about` says where the surface comes from.
    void SetData(CSpSlideFace& surface, const CConditionList& list, CString about = {});

private:
    void OnInitDialog() override;
    void OnOK() override;

    ui::TextField m_name{{.width = 30}};
    ui::Label m_about;
    CSpSlideFace* m_surface = nullptr;
    const CConditionList* m_list = nullptr;
    CString m_aboutText;
};

/// A circle of a search as a slip surface, its lower arc with the given strength, named "R" and the radius to three
/// decimals, made unique among the slip surfaces of `list`.
CSpSlideFace CircleSlipSurface(const CRepMeshPoint& point, StrengthType strength, const CConditionList& list);

/// Asks for the name of a circle's slip surface, with `about` above it, and on OK adds the surface to `list` and tells
/// the program that the document changed. True when it was added.
bool RegisterCircleSlipSurface(CWnd* parent, const CRepMeshPoint& point, StrengthType strength, CConditionList& list,
                               CString about = {});
