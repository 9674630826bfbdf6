#pragma once

#include "common/countermeasure_kind.h"

/// What the components, which cannot see the hub itself, may ask of it.
class HubLink {
public:
    virtual ~HubLink() = default;

    /// Closes the modeless dialog of the kind. Its own close handler may call this: the object outlives the handler.
    virtual void DestroyModelessDialog(CountermeasureKind kind) = 0;

    /// Whether an open dialog takes mouse input in the section view. The dialogs set it and the host reads it.
    static bool IsMouseEnable() { return m_static_mouse_input; }
    static void SetMouseEnable(bool enable) { m_static_mouse_input = enable; }

    /// Whether a check is in the middle of registering a case: set just before its create-case request, cleared when
    /// the registration ends.
    static bool IsMovingCase() { return m_bMoveCaseOK; }
    static void SetMovingCase(bool moving) { m_bMoveCaseOK = moving; }

private:
    static inline bool m_static_mouse_input = false;
    static inline bool m_bMoveCaseOK = false;
};
