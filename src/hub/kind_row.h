#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "common/countermeasure_kind.h"
#include "common/dialogs/modeless_dlg.h"
#include "common/study/document_study.h"
#include "hub/hub_request.h"
#include "hub/kind_contract.h"
#include "hub/kind_state.h"
#include "hub/picker/pick_rules.h"
#include "platform/base/text.h"

class CTaisakukou;

/// A modeless dialog that is ready to be shown.
struct ModelessStart {
    std::unique_ptr<CModelessDlg> dialog;
    /// Runs when the dialog closes, while it and its case still exist: the place to take back its working copy. Cases
    /// added to the hub's registered cases go on to the stored results.
    std::function<void()> onClose = {};
};

/// Where the record of a kind stands in a document, and how a copy of the hub takes it. Records follow the kinds'
/// codes, so a new stored kind lands in its place of the fixed order; one that older documents lack needs a version of
/// its own here.
struct Storage {
    /// The first document version that holds the record.
    int sinceVersion = 0;
    /// Whether a copy made while a dialog registers a case takes the data of the kind's open dialog.
    bool copiesWorkingCopy = false;
};

/// For which current cases a modeless request starts with the result picker.
enum class Picker { Always, Never, ForFixedSlipSurface, ForCircleSearch };

/// What becomes of the picked result. Without one, a modeless dialog works on the host's current case.
enum class PickedCase {
    Copied,           ///< the dialog works on a copy of it
    ReplacesCurrent,  ///< it stands in the host's current case until the dialog closes
    Unused,
};

/// How the dialog of a modeless kind starts, takes the mouse and ends.
struct ModelessRules {
    Picker picker = Picker::Always;
    PickedCase pickedCase = PickedCase::Copied;
    /// The current or picked case must have an active topography.
    bool needsTopography = false;
    /// A panel of steps. It keeps the view it was given, and the current case is given up when it ends.
    bool isWorkflow = false;
    /// The picked case keeps the crack settings that its formula does not read, for a dialog that sets the formula.
    bool keepsUnusedCracks = false;
    /// The dialog follows the mouse over the view; one such dialog at most is open.
    bool takesMouseMoves = false;
    /// The host's CloseAllModelessDialog closes it; otherwise it stays open until its own end.
    bool closesWithAll = false;
    /// Some edits in the dialog mark the document changed only when it ends (see CTaisakukou::EndPanel).
    bool endChangesDocument = false;
};

/// A command of a kind's own that the host offers in one of its menus, beside the kind's dialog.
struct KindCommand {
    enum class Menu {
        Countermeasures,  ///< under the kinds, after a separator
        Settings,
    };
    Menu menu;
    CString caption;
    std::function<void()> run;
};

/// How the hub reaches one kind. Everything in which kinds differ is stated here or in the kind's own folder; the hub
/// names kinds only in the functions that hosts call for one. Adding a kind is a row in built_kinds.cpp
/// (docs/architecture.md shows one).
struct KindRow {
    using ShowModal = std::function<void(CTaisakukou&, const HubRequest&, CCase& picked)>;
    /// The case lives until the dialog closes.
    using CreateModeless = std::function<ModelessStart(CTaisakukou&, const HubRequest&, CCase& workingCase)>;

    CountermeasureKind kind;
    CString menuCaption;
    std::function<std::unique_ptr<KindState>()> makeState;
    /// One of these two opens the kind's dialog. A kind with neither is only drawn and stored.
    ShowModal showModal = {};
    CreateModeless createModeless = {};
    ModelessRules modeless = {};
    /// None for data that are neither stored nor copied.
    std::optional<Storage> stored = Storage{};
    std::vector<KindCommand> commands = {};
    /// Which stored results the result picker offers and accepts. A row without them takes the rules that
    /// picker/pick_rules.cpp keeps by the kind's code, or else the plain ones: every result with a normal condition.
    std::optional<PickRules> pickRules = {};
    /// A modal dialog starts with the result picker; without, it opens on a copy of the current case, as a study of
    /// the case's own search does.
    bool modalPicksResult = true;
};

/// For KindRow::makeState. `prepare` gives the new data what their constructor does not know.
template <class Data, Keeping keeping = Keeping::Conditions>
requires KeepsAs<Data, keeping>
auto MakeState(void (*prepare)(Data&) = nullptr) {
    return [prepare] {
        auto state = std::make_unique<KeptData<Data, keeping>>();
        if (prepare) {
            prepare(state->data);
        }
        return state;
    };
}

/// The rows of all kinds that are built, in menu order.
std::vector<KindRow> BuiltKinds();

/// What the kinds keep with a document beside their records, in the order of the document.
std::vector<std::unique_ptr<DocumentStudy>> BuiltStudies();
