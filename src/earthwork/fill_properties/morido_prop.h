#pragma once

#include <optional>

#include "common/countermeasure_kind.h"
#include "common/study/fill_properties.h"
#include "common/study/study_context.h"
#include "platform/input/soils/stratum_prop.h"
#include "platform/ui/dialog_result.h"

struct CGeologyArray;

/// How one end of a slip surface goes on through a fill that has buried it.
struct FillExtension : ExtensionMode {
    double angle = kNotSet;  ///< Degrees from the horizontal, for ExtensionShape::GivenAngle.
};

/// What the user says about a fill: its soil, and the course of a slip surface through it.
struct FillSettings {
    CStratumProp soil;
    FillExtension toe;
    FillExtension head;
};

/// The properties of the new ground of a counterweight fill, a road or a planned fill line.
///
/// Polygons name their soil by its place in the condition list, so a confirmed fill has an entry there. That entry is
/// the fill's own, to be changed by the next confirmation, only until a topography of the section is made of it; from
/// then on it belongs to the registered case. The section itself is asked about that, so no copy of these properties
/// that missed the registration can change the soil of a case.
class CMoridoProp final : public FillProperties {
public:
    FillSettings settings;

    /// All of it is borrowed. The caller's kind chooses the caption of the dialog.
    void SetData(CWnd* view, CConditionList& list, CCase& baseCase, const CGeologyArray& geology,
                 CountermeasureKind caller);
    const StudyContext& Context() const { return m_context; }
    const CGeologyArray& Geology() const { return *m_geology; }
    CountermeasureKind GetCaller() const { return m_caller; }

    /// Takes everything, the entry and the context too.
    void Copy(const CMoridoProp& source) { *this = source; }

    /// Lets the user edit and confirm the settings. IDCANCEL has changed nothing.
    DialogResult ShowDlg();

    /// Takes the settings and writes their soil into the fill's own entry, which is appended if it has none.
    void Confirm(const FillSettings& confirmed);
    bool HasOwnEntry() const;

    /// The settings only: in a document that has just been opened, the fill has no entry until it is confirmed.
    void Serialize(CArchive& ar);

    /// Only for properties that have been confirmed.
    int GetPropIndex() const override { return m_propIndex.value(); }
    double GetPropFai() const override { return settings.soil.phi; }
    ExtensionMode GetToeMode() const override { return settings.toe; }
    ExtensionMode GetHeadMode() const override { return settings.head; }
    double GetMattanShita() const override;
    double GetToubuShita() const override;

    /// The strength that a choice stands for in a case; not set where the case has none such.
    Strength GetStrength(ExtensionStrength choice, const StudyContext& context) const;

private:
    std::optional<int> m_propIndex;
    StudyContext m_context;
    const CGeologyArray* m_geology = nullptr;
    CountermeasureKind m_caller = CountermeasureKind::None;
};
