#pragma once

#include <vector>

#include "platform/seepage/model.h"

namespace seepage {

/// θ(ψ), Kr(ψ) and C(ψ) = dθ/dψ of one material's table: θ linear and log Kr linear between rows, the end rows held,
/// saturated (Kr = 1, θ = θ(0), C = 0) where ψ ≥ 0.
class Characteristic {
public:
    static constexpr double kSmallestKr = 1e-9;

    explicit Characteristic(const std::vector<CurvePoint>& table);

    /// The three values at one pressure head.
    struct Values {
        double theta;
        double kr;
        double capacity;
    };
    Values At(double psi) const;

private:
    std::vector<double> m_psi, m_theta, m_logKr;
    double m_saturatedTheta = 0.0;
};

/// Builds a solver table from two curves of a characteristic of kind 0 (ψ-θ, ψ-Kr) or 1 (θ-Kr, θ-ψ): each curve is
/// sorted, and the table holds the union of their abscissae in ψ. Returns an empty table and a reason when a curve
/// has fewer than two points, repeated abscissae, a θ-ψ that is not monotone, values out of range, or no point of
/// negative pressure head.
struct TableOrFault {
    std::vector<CurvePoint> table;
    const char* fault = nullptr;
};
TableOrFault MakeTable(int kind, std::vector<Point> curveA, std::vector<Point> curveB);

}  // namespace seepage
