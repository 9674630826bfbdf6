#pragma once

// What the hub asks of the data and the dialogs of a kind. The templates that run a kind (MakeState, RunModal) are
// bound by these, so that a new kind that lacks a part is refused where its row is written.

#include <concepts>

#include "common/dialogs/modeless_dlg.h"

class CAnchorData;
class CNewmark;
class CNewmarkForRA;
class CArchive;
class CCalcResArray;
class CCase;
class CConditionList;
class CDC;
class CWnd;
class ViewInf;

/// How the view draws the data of a kind: by their own Draw, or for data of the platform, which draw nothing
/// themselves, by the drawing layer's function for them.
template <class Data>
requires requires(const Data& data, CDC& dc, const ViewInf& viewInfo) {
    data.Draw(dc, viewInfo);
}
void DrawKindData(CDC& dc, const ViewInf& viewInfo, const Data& data) {
    data.Draw(dc, viewInfo);
}
void DrawKindData(CDC& dc, const ViewInf& viewInfo, const CAnchorData& data);
void DrawKindData(CDC& dc, const ViewInf& viewInfo, const CNewmark& model);
void DrawKindData(CDC& dc, const ViewInf& viewInfo, const CNewmarkForRA& model);

/// The data of any kind: one object per document, and a copy of it in the open dialog, which the view draws.
template <class Data>
concept KindDataType = std::default_initializable<Data> && requires(Data& data, CDC& dc, const ViewInf& viewInfo) {
    DrawKindData(dc, viewInfo, data);
};

/// What of a kind's data goes from hub to hub.
enum class Keeping {
    Conditions,  ///< stored, and copied with DataCopy
    Whole,       ///< stored, and copied with Copy
    Nothing,     ///< neither stored nor copied
};

/// Data that can be stored and copied as `keeping` says.
template <class Data, Keeping keeping>
concept KeepsAs = KindDataType<Data> &&
    (keeping == Keeping::Nothing || requires(Data & data, const Data& source, CArchive& ar) {
        data.Serialize(ar);
        requires keeping != Keeping::Conditions || requires {
            data.DataCopy(source);
        };
        requires keeping != Keeping::Whole || requires {
            data.Copy(source);
        };
    });

/// Data that a modal dialog edits: set on the picked case, and taken back whole on OK.
template <class Data>
concept ModalKindData = KindDataType<Data> &&
    requires(Data& data, const Data& source, CWnd* view, CConditionList& list, CCase& workingCase) {
    data.SetData(view, list, workingCase);
    data.Copy(source);
};

/// Data whose dialog registers cases: the cases wait in them for the hub, and a flag tells whether the last try made
/// one.
template <class Data>
concept RegistersCases = requires(Data& data) {
    { data.GetArrayCase() } -> std::same_as<CCalcResArray&>;
    { data.GetAddCaseFlag() } -> std::convertible_to<bool>;
};

/// The modal dialog of a kind: made without a parent, it edits a working copy of the data, which the view draws while
/// it runs.
template <class Dialog, class Data>
concept ModalKindDialog = std::derived_from<Dialog, ui::CDialog> && std::constructible_from<Dialog, CWnd*> &&
    requires(Dialog& dialog) {
    { dialog.WorkingCopy() } -> std::same_as<Data&>;
};

/// The dialog of a modeless kind: it stays beside the view, takes its clicks, and the hub closes it.
template <class Dialog>
concept ModelessKindDialog = std::derived_from<Dialog, CModelessDlg>;
