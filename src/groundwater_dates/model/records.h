#pragma once

#include <vector>

#include "platform/base/not_set.h"
#include "platform/base/text.h"

class CArchive;

/// What one gauge read on one date.
struct CPerDateGroundWaterValue {
    double level = kNotSet;      ///< depth of the water below the head of the borehole, m
    double elevation = kNotSet;  ///< head elevation minus that depth, m
    int readingCount = 0;        ///< how many readings were combined into this value
    bool adjusted = false;       ///< typed in or left for interpolation, as opposed to observed

    bool IsValue() const { return isvalids(level); }

    /// Takes the source's contents when this value is wholly blank.
    void MergeData(const CPerDateGroundWaterValue& source);

    void Serialize(CArchive& ar);

    bool operator==(const CPerDateGroundWaterValue&) const = default;
};

/// A water-level gauge in a borehole.
class CPerDateGroundWaterGauge {
public:
    CPerDateGroundWaterGauge() = default;
    explicit CPerDateGroundWaterGauge(CString name, CString dataFilePath = {})
        : m_dataFilePath(std::move(dataFilePath)), m_name(std::move(name)) {}

    /// The water file from which the readings came. It is not stored.
    const CString& GetDataFilePath() const { return m_dataFilePath; }

    const CString& GetGaugeName() const { return m_name; }
    void SetGaugeName(CString name) { m_name = std::move(name); }

    /// The elevation of the top of the borehole, m.
    double GetHeadHigh() const { return m_headHigh; }
    void SetHeadHigh(double elevation) { m_headHigh = elevation; }

    /// The drilled depth, m.
    double GetPipeLength() const { return m_pipeLength; }
    void SetPipeLength(double length) { m_pipeLength = length; }

    double GetPositionX() const { return m_positionX; }
    void SetPositionX(double x) { m_positionX = x; }

    /// Whether enough is known to draw the borehole in the section.
    bool IsGaugeAppear() const { return AllSet(m_headHigh, m_pipeLength, m_positionX); }

    void Serialize(CArchive& ar);

private:
    CString m_dataFilePath;
    CString m_name;
    double m_headHigh = kNotSet;
    double m_pipeLength = kNotSet;
    double m_positionX = kNotSet;
};

using GaugeArray = std::vector<CPerDateGroundWaterGauge>;

/// What became of one gauge of the folder, so that reading the folder again can repeat the user's merges.
class CPerDateGroundWaterInheritList {
public:
    CPerDateGroundWaterInheritList() = default;
    explicit CPerDateGroundWaterInheritList(const CString& name)
        : m_originalName(name), m_linkingName(name), m_inheritedName(name) {}

    /// The name under which the gauge was read.
    const CString& GetOriginalGaugeName() const { return m_originalName; }

    /// The original name of the gauge that its readings join; its own when it is that gauge.
    const CString& GetLinkingGaugeName() const { return m_linkingName; }
    void SetLinkingGaugeName(CString name) { m_linkingName = std::move(name); }

    /// The name that the gauge bears in the model.
    const CString& GetInheritedName() const { return m_inheritedName; }
    void SetInheritedName(CString name) { m_inheritedName = std::move(name); }

    bool IsLinkNameSame() const { return m_originalName == m_linkingName; }

    /// Whether the gauge that this one joins is among the entries.
    bool IsLinkNameExist(const std::vector<CPerDateGroundWaterInheritList>& entries) const;

    void Serialize(CArchive& ar);

private:
    CString m_originalName;
    CString m_linkingName;
    CString m_inheritedName;
};

using InheritArray = std::vector<CPerDateGroundWaterInheritList>;
