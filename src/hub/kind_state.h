#pragma once

#include <optional>

#include "hub/kind_contract.h"
#include "platform/input/model/case.h"
#include "platform/input/view/section_extent.h"

class CArchive;
class CDC;
class ReportSource;
class ViewInf;

/// What the hub keeps for one kind, whatever the class of its data.
class KindState {
public:
    virtual ~KindState() = default;

    /// Draws the working copy, if there is one.
    virtual void Draw(CDC& dc, const ViewInf& viewInfo) = 0;
    /// Where the working copy draws beyond the section, e.g. the centres of its circles; nothing where it does not.
    virtual std::optional<SectionExtent> DrawnExtent() const { return std::nullopt; }
    virtual void Serialize(CArchive& ar) = 0;

    /// Takes over the data of the same kind of another hub; with `fromWorkingCopy`, those of its open dialog, if any.
    virtual void CopyFrom(const KindState& other, bool fromWorkingCopy) = 0;

    /// Forgets whatever points into the kind's dialog.
    virtual void DetachDialog() { report = nullptr; }

    /// The copy of the picked case that the dialog works on. It lives here so that the data never point at a freed
    /// case.
    CCase workingCase;
    /// The open dialog, if it prints.
    const ReportSource* report = nullptr;
};

/// The data of a kind, and the copy of them that its open dialog edits.
template <KindDataType Data>
class KindData : public KindState {
public:
    void Draw(CDC& dc, const ViewInf& viewInfo) override {
        if (workingCopy) {
            DrawKindData(dc, viewInfo, *workingCopy);
        }
    }

    std::optional<SectionExtent> DrawnExtent() const override {
        if constexpr (requires(const Data& drawn) { drawn.DrawnExtent(); }) {
            if (workingCopy) {
                return workingCopy->DrawnExtent();
            }
        }
        return std::nullopt;
    }

    void DetachDialog() override {
        KindState::DetachDialog();
        workingCopy = nullptr;
    }

    Data data;
    Data* workingCopy = nullptr;
};

/// The data of a kind together with the way they are stored and copied.
template <class Data, Keeping keeping>
requires KeepsAs<Data, keeping>
class KeptData final : public KindData<Data> {
public:
    void Serialize([[maybe_unused]] CArchive& ar) override {
        if constexpr (keeping != Keeping::Nothing) {
            this->data.Serialize(ar);
        }
    }

    void CopyFrom(const KindState& other, bool fromWorkingCopy) override {
        const auto& theirs = dynamic_cast<const KindData<Data>&>(other);
        [[maybe_unused]] const Data& source = fromWorkingCopy && theirs.workingCopy ? *theirs.workingCopy : theirs.data;
        if constexpr (keeping == Keeping::Conditions) {
            this->data.DataCopy(source);
        } else if constexpr (keeping == Keeping::Whole) {
            this->data.Copy(source);
        }
    }
};
