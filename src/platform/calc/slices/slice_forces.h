#pragma once

#include "platform/base/not_set.h"

/// The forces on the base of a slice under one condition, in kN/m.
struct SliceForces {
    double normal = kNotSet;          ///< N
    double seismicNormal = kNotSet;   ///< Ne, which the earthquake takes from N.
    double driving = kNotSet;         ///< T
    double seismicDriving = kNotSet;  ///< Te, which the earthquake adds to T.
    double pore = kNotSet;            ///< U
    double resisting = kNotSet;       ///< S; not set where an iterated method finds no Fs.
};

/// The forces of one slice, or their sums over all slices. Those of a condition that was not calculated are not set.
struct RESULTSLICE {
    SliceForces normal;
    SliceForces seismic;

    const SliceForces& Under(bool quake) const { return quake ? seismic : normal; }

    double GetN(bool quake) const { return Under(quake).normal; }
    double GetT(bool quake) const { return Under(quake).driving; }
    double GetS(bool quake) const { return Under(quake).resisting; }
    double GetNe() const { return seismic.seismicNormal; }
    double GetTe() const { return seismic.seismicDriving; }
    double GetNNe() const { return AllSet(GetN(true), GetNe()) ? GetN(true) - GetNe() : kNotSet; }
    double GetTTe() const { return AllSet(GetT(true), GetTe()) ? GetT(true) + GetTe() : kNotSet; }
};
