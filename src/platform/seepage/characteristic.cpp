#include "platform/seepage/characteristic.h"

#include <algorithm>
#include <cmath>

namespace seepage {
namespace {

/// The segment of sorted abscissae that holds x: i with xs[i] <= x < xs[i + 1], clamped to the ends.
size_t SegmentOf(const std::vector<double>& xs, double x) {
    const auto upper = std::upper_bound(xs.begin(), xs.end(), x);
    const auto i = static_cast<size_t>(std::max<std::ptrdiff_t>(upper - xs.begin() - 1, 0));
    return std::min(i, xs.size() - 2);
}

/// Linear interpolation with the end values held.
double Interpolate(const std::vector<double>& xs, const std::vector<double>& ys, double x) {
    if (x <= xs.front())
        return ys.front();
    if (x >= xs.back())
        return ys.back();
    const size_t i = SegmentOf(xs, x);
    const double f = (x - xs[i]) / (xs[i + 1] - xs[i]);
    return ys[i] + f * (ys[i + 1] - ys[i]);
}

double LogKr(double kr) {
    return std::log(std::max(kr, Characteristic::kSmallestKr));
}

struct Curve {
    std::vector<double> x, y;
};

/// Sorts a curve by its abscissa; refuses fewer than two points, values that are not finite and repeated abscissae.
const char* Sorted(std::vector<Point> points, Curve& curve) {
    if (points.size() < 2)
        return "a curve has fewer than two points";
    for (const Point& p : points)
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::abs(p.x) > 1e30 || std::abs(p.y) > 1e30)
            return "a curve has a value that is not set";
    std::sort(points.begin(), points.end(), [](const Point& a, const Point& b) { return a.x < b.x; });
    for (size_t i = 1; i < points.size(); ++i)
        if (!(points[i].x > points[i - 1].x))
            return "a curve repeats an abscissa";
    for (const Point& p : points) {
        curve.x.push_back(p.x);
        curve.y.push_back(p.y);
    }
    return nullptr;
}

bool ValidTheta(const std::vector<double>& theta) {
    return std::all_of(theta.begin(), theta.end(), [](double t) { return t >= 0.0 && t <= 1.0; });
}
bool ValidKr(const std::vector<double>& kr) {
    return std::all_of(kr.begin(), kr.end(), [](double k) { return k >= 0.0; });
}

std::vector<double> Union(std::vector<double> a, const std::vector<double>& b) {
    a.insert(a.end(), b.begin(), b.end());
    std::sort(a.begin(), a.end());
    a.erase(std::unique(a.begin(), a.end()), a.end());
    return a;
}

}  // namespace

Characteristic::Characteristic(const std::vector<CurvePoint>& table) {
    for (const CurvePoint& row : table) {
        m_psi.push_back(row.psi);
        m_theta.push_back(row.theta);
        m_logKr.push_back(LogKr(row.kr));
    }
    if (m_psi.size() == 1) {  // a single row is a constant characteristic
        m_psi.push_back(m_psi[0] + 1.0);
        m_theta.push_back(m_theta[0]);
        m_logKr.push_back(m_logKr[0]);
    }
    m_saturatedTheta = m_psi.empty() ? 0.0 : Interpolate(m_psi, m_theta, 0.0);
}

Characteristic::Values Characteristic::At(double psi) const {
    if (psi >= 0.0 || m_psi.empty())
        return {m_saturatedTheta, 1.0, 0.0};
    if (psi <= m_psi.front())
        return {m_theta.front(), std::exp(m_logKr.front()), 0.0};
    if (psi >= m_psi.back())
        return {m_theta.back(), std::exp(m_logKr.back()), 0.0};
    const size_t i = SegmentOf(m_psi, psi);
    const double span = m_psi[i + 1] - m_psi[i];
    const double f = (psi - m_psi[i]) / span;
    const double capacity = (m_theta[i + 1] - m_theta[i]) / span;
    return {m_theta[i] + f * (m_theta[i + 1] - m_theta[i]),
            std::max(std::exp(m_logKr[i] + f * (m_logKr[i + 1] - m_logKr[i])), kSmallestKr), std::max(capacity, 0.0)};
}

namespace {

TableOrFault TableOfCurves(int kind, std::vector<Point> curveA, std::vector<Point> curveB) {
    Curve a, b;
    if (const char* fault = Sorted(std::move(curveA), a))
        return {{}, fault};
    if (const char* fault = Sorted(std::move(curveB), b))
        return {{}, fault};
    TableOrFault result;
    if (kind == 0) {  // a: ψ-θ, b: ψ-Kr
        if (!ValidTheta(a.y) || !ValidKr(b.y))
            return {{}, "a water content or permeability is out of range"};
        std::vector<double> logKr;
        for (double kr : b.y)
            logKr.push_back(LogKr(kr));
        for (double psi : Union(a.x, b.x))
            result.table.push_back({psi, Interpolate(a.x, a.y, psi), std::exp(Interpolate(b.x, logKr, psi))});
        return result;
    }
    if (kind != 1)
        return {{}, "the kind of characteristic is neither 0 nor 1"};
    // a: θ-Kr, b: θ-ψ. ψ must rise with θ so that θ(ψ) exists.
    if (!ValidTheta(a.x) || !ValidTheta(b.x) || !ValidKr(a.y))
        return {{}, "a water content or permeability is out of range"};
    for (size_t i = 1; i < b.y.size(); ++i)
        if (!(b.y[i] > b.y[i - 1]))
            return {{}, "the θ-ψ curve is not monotone"};
    std::vector<double> logKr;
    for (double kr : a.y)
        logKr.push_back(LogKr(kr));
    std::vector<double> psiOfA;
    for (double theta : a.x)
        psiOfA.push_back(Interpolate(b.x, b.y, theta));
    for (double psi : Union(b.y, psiOfA)) {
        const double theta = Interpolate(b.y, b.x, psi);
        result.table.push_back({psi, theta, std::exp(Interpolate(a.x, logKr, theta))});
    }
    return result;
}

}  // namespace

TableOrFault MakeTable(int kind, std::vector<Point> curveA, std::vector<Point> curveB) {
    TableOrFault made = TableOfCurves(kind, std::move(curveA), std::move(curveB));
    // Where ψ ≥ 0 the soil is saturated whatever the curve says: a table without a point below 0 would leave the
    // whole unsaturated zone at the values of its first point (suction typed as a positive number does just that).
    if (!made.fault && !(made.table.front().psi < 0.0))
        return {{}, "a curve has no point of negative pressure head"};
    return made;
}

}  // namespace seepage
