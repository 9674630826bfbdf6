#pragma once

#include <vector>

#include "platform/calc/results.h"
#include "platform/calc/search/center_mesh.h"
#include "platform/calc/search/circle.h"

/// A calculated circle. As a point of a mesh it is the one of the least Fs about its centre, and its children are the
/// other circles about that centre that have the least seismic Fs or the greatest Pr of a condition.
struct CRepMeshPoint {
    SlipCircle circle;
    FsPr result;
    std::vector<CRepMeshPoint> children;

    int GetChildSize() const { return static_cast<int>(children.size()); }
    const CRepMeshPoint& GetChild(int index) const { return children.at(static_cast<std::size_t>(index)); }

    /// The Fs by which it was chosen as a point of a mesh: the normal one, or the seismic one when that is not set.
    double GetRankingFs() const { return SetOr(result.fs, result.fsSeismic); }

    void Serialize(CArchive& ar);
};

/// One value of a mesh, with the circle that has it.
struct sPointValue {
    int index = -1;                        ///< Of the mesh point.
    const CRepMeshPoint* point = nullptr;  ///< The mesh point or one of its children; borrowed from the mesh.
    double value = kNotSet;

    void Init() { *this = {}; }
    void SetData(const CRepMeshPoint* owner, double ownerValue, int meshIndex) {
        *this = {meshIndex, owner, ownerValue};
    }
};

/// The extremes among the circles that a mesh keeps. On a tie the first holds.
struct sMeshDataMinMaxInfo {
    sPointValue minFs;
    sPointValue maxFs;
    sPointValue minFsSeismic;
    sPointValue maxFsSeismic;
    sPointValue minPr;
    sPointValue maxPr;
    sPointValue minPrSeismic;
    sPointValue maxPrSeismic;

    void Init() { *this = {}; }
};

/// The result of a circle search.
struct CRepMesh {
    CCenterMesh centres;
    std::vector<CRepMeshPoint> points;  ///< One for each centre that has a circle with an Fs, column by column.
    int circleCount = 0;                ///< How many circles had an Fs.
    CalcFault fault = CalcFault::None;  ///< Why there are no points.

    /// Whether the search ran to its end and found something.
    bool IsParfect() const { return fault == CalcFault::None; }

    sMeshDataMinMaxInfo GetMinMaxInfo() const;

    /// Draws the frame of the centres, and on each that has an Fs a dot, from red at the least Fs to blue at 1.5 times
    /// that.
    void Draw(CDC& dc, const ViewInf& view) const;
    void Serialize(CArchive& ar);
};
