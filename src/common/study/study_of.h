#pragma once

/// A study that is its family's study made with one fixed choice, so that each of a family's studies is one line:
///
///     using CKuihaniX = StudyOf<CKuihaniBase, PileAxis::X>;
///
/// Each choice gives a type of its own, so a page bound to one study cannot be given another.
template <class Family, auto choice>
class StudyOf : public Family {
public:
    StudyOf() : Family(choice) {}
};
