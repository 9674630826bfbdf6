#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class CTaisakukou;
class SectionView;

/// While it lives, the dialog of a countermeasure opens at the side of the main window, and the view keeps its drawing
/// clear of that dialog wherever the user moves it. The user reads the trial in the view while working in the dialog.
class StudyPlacement : public QObject {
public:
    StudyPlacement(SectionView& view, const CTaisakukou& hub);
    /// For a dialog that the host opens itself: the first one shown while this lives.
    explicit StudyPlacement(SectionView& view);
    ~StudyPlacement() override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void MoveAside(QWidget& dialog) const;
    /// Keeps the view clear of the dialog and of its open step.
    void KeepClear() const;

    SectionView& m_view;
    const CTaisakukou* m_hub = nullptr;  ///< The hub whose dialog is placed; none for the host's own dialog.
    QPointer<QWidget> m_dialog;
    QPointer<QWidget> m_step;  ///< A modeless dialog that the study's panel opened over the view.
};
