/*
 * Solves groundwater flow through a meshed section by finite elements on the total head H = ψ + y,
 * either as one steady problem or as a march of time steps to the output times. Run checks the
 * model, builds the matrix pattern once and then hands over to the steady or the transient driver.
 * Both call Iterate, which repeats evaluating the curves, assembling, factorizing and solving, and
 * then moves surface nodes between held head and given flux until nothing changes. The per-entry
 * arrays (θ, kr, capacity) are shared state that belongs to the last ψ evaluated, so the drivers
 * evaluate again after convergence before they sum volumes or make a record.
 */
#include "platform/seepage/solver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/seepage/characteristic.h"
#include "platform/seepage/sparse_cholesky.h"

namespace seepage {
namespace {

using Matrix = SparseMatrix;
using Vector = Eigen::VectorXd;
using Clock = std::chrono::steady_clock;

// Share of the proposed change in ψ that a steady iteration takes while it is above the tolerance:
// from −2 with −1 proposed, ψ moves to −1.5. Transient steps are not damped.
constexpr double kSteadyRelaxation = 0.5;
// Counted per node within one call of Iterate. A node that reaches the count stays a flux node for
// the rest of that call.
constexpr int kSwitchesBeforeFreeze = 4;
// Factors for the next time step, picked by the iterations the last one took: a step of 0.1 is
// followed by 0.15 after 3 iterations or fewer, and by 0.07 after more than 7.
constexpr double kGrowth = 1.5, kShrink = 0.7;
constexpr int kEasyIterations = 3, kHardIterations = 7;

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

/// Where a node's share of an element's mass and permeability is evaluated: one entry per node and material.
struct NodeMaterial {
    int node;
    int material;
    double mass;  // lumped mass: a third of the area of each of the node's elements of this material (m²)
};

/// The state of the switching nodes: a head node holds ψ = 0; a flux node takes its rain share.
struct SwitchState {
    // Both vectors are indexed by node. The head flags carry over from one time step to the next,
    // while the switch counts start again from zero in Iterate.
    std::vector<char> head;
    std::vector<int> switches;
};

/// What an element's geometry fixes: Kxx = ∫∂Nᵢ/∂x ∂Nⱼ/∂x dA and Kyy alike, the lumped mass ∫Nᵢ dA of each corner,
/// and the gradients of the shape functions at its centre, for the velocity.
struct ElementOperator {
    // Entry (i, j) sits at i * 4 + j for triangles too, whose fourth row and column stay zero.
    std::array<double, 16> kxx{}, kyy{};
    std::array<double, 4> mass{};
    std::array<double, 4> centreX{}, centreY{};
};

/// The shape-function gradients of a bilinear quadrilateral at (ξ, η) of its reference square, and |J|.
double QuadGradients(const std::array<Point, 4>& p, double xi, double eta, std::array<double, 4>& dx,
                     std::array<double, 4>& dy) {
    // Corner signs in anticlockwise order from (−1, −1), which must match the order of the
    // element's nodes.
    const std::array<double, 4> sx{-1, 1, 1, -1}, sy{-1, -1, 1, 1};
    std::array<double, 4> dxi{}, deta{};
    double j11 = 0, j12 = 0, j21 = 0, j22 = 0;
    for (size_t i = 0; i < 4; ++i) {
        dxi[i] = sx[i] * (1 + sy[i] * eta) / 4;
        deta[i] = sy[i] * (1 + sx[i] * xi) / 4;
        j11 += dxi[i] * p[i].x;
        j12 += dxi[i] * p[i].y;
        j21 += deta[i] * p[i].x;
        j22 += deta[i] * p[i].y;
    }
    // Positive for the convex anticlockwise elements that CheckModel lets through. A rectangle 2
    // wide and 1 high has j11 = 1 and j22 = 0.5, so |J| = 0.5, and the four Gauss points of weight
    // 1 add up to its area of 2.
    const double det = j11 * j22 - j12 * j21;
    for (size_t i = 0; i < 4; ++i) {
        dx[i] = (j22 * dxi[i] - j12 * deta[i]) / det;
        dy[i] = (-j21 * dxi[i] + j11 * deta[i]) / det;
    }
    return det;
}

// Depends on geometry alone, so it is computed once per element; Assemble scales the result by the
// permeabilities. It divides by the area or |J|, so CheckModel must have passed first.
ElementOperator MakeOperator(const Model& model, const Element& element) {
    ElementOperator op;
    std::array<Point, 4> p{};
    for (size_t v = 0; v < element.Count(); ++v)
        p[v] = model.nodes[static_cast<size_t>(element.nodes[v])].p;
    if (element.Count() == 3) {
        // The gradients of the linear shape functions times twice the area. For (0,0), (1,0),
        // (0,1), b = (−1, 1, 0) and c = (−1, 0, 1) with an area of 0.5, so kxx(0,0) = 0.5,
        // kxx(0,1) = −0.5 and the mass of a corner is 1/6.
        const std::array<double, 3> b{p[1].y - p[2].y, p[2].y - p[0].y, p[0].y - p[1].y};
        const std::array<double, 3> c{p[2].x - p[1].x, p[0].x - p[2].x, p[1].x - p[0].x};
        const double area = 0.5 * ((p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y));
        for (size_t i = 0; i < 3; ++i) {
            for (size_t j = 0; j < 3; ++j) {
                op.kxx[i * 4 + j] = b[i] * b[j] / (4.0 * area);
                op.kyy[i * 4 + j] = c[i] * c[j] / (4.0 * area);
            }
            op.mass[i] = area / 3.0;
            op.centreX[i] = b[i] / (2.0 * area);
            op.centreY[i] = c[i] / (2.0 * area);
        }
        return op;
    }
    // Gauss's rule of 2 × 2 points, exact for the mass and for the stiffness of a parallelogram.
    const double g = 1.0 / std::sqrt(3.0);
    for (const double xi : {-g, g})
        for (const double eta : {-g, g}) {
            std::array<double, 4> dx{}, dy{};
            const double det = QuadGradients(p, xi, eta, dx, dy);
            const std::array<double, 4> sx{-1, 1, 1, -1}, sy{-1, -1, 1, 1};
            for (size_t i = 0; i < 4; ++i) {
                op.mass[i] += (1 + sx[i] * xi) * (1 + sy[i] * eta) / 4 * det;
                for (size_t j = 0; j < 4; ++j) {
                    op.kxx[i * 4 + j] += dx[i] * dx[j] * det;
                    op.kyy[i * 4 + j] += dy[i] * dy[j] * det;
                }
            }
        }
    // The gradients of a quadrilateral vary over its area; MakeRecord gives one velocity per
    // element, taken at the centre.
    QuadGradients(p, 0.0, 0.0, op.centreX, op.centreY);
    return op;
}

/// The solution of one step, or of the steady problem.
struct StepResult {
    // Stays false when the iterations run out, when the factorization or solution fails, and when
    // a stop is requested. Callers tell the last case apart by asking StopRequested again.
    bool converged = false;
    int iterations = 0;
};

// Serves one run: Prepare appends to its containers, so a second Run on the same object would
// double them. The model and the hooks are held by reference and must outlive the solver.
class Solver {
public:
    Solver(const Model& model, const SolveHooks& hooks) : m_model(model), m_hooks(hooks) {}

    SolveOutcome Run();

private:
    void Prepare();
    void BuildPattern();
    void Evaluate(const Vector& psi);
    void Assemble(double dt, bool steady, const Vector& head, const Vector& psiOld, double rainRate);
    StepResult Iterate(double dt, bool steady, double rainRate);
    Record MakeRecord(double time, double rainRate) const;
    bool StopRequested() const { return m_hooks.stopRequested && m_hooks.stopRequested(); }
    void Progress(const std::string& line) const {
        if (m_hooks.progress)
            m_hooks.progress(line);
    }
    double StorageNow() const;
    void AddStepVolumes(double dt, double rainRate, const Vector& psiOld);
    SolveOutcome RunSteady();
    SolveOutcome RunTransient();

    const Model& m_model;
    const SolveHooks& m_hooks;
    SolveOutcome m_outcome;

    // Fixed by the mesh.
    std::vector<Characteristic> m_curves;
    std::vector<ElementOperator> m_operators;
    std::vector<NodeMaterial> m_entries;
    // For each element, the index into m_entries of each corner. The fourth value of a triangle is
    // a filler that the loops over Count() do not read.
    std::vector<std::array<int, 4>> m_elementEntries;
    std::vector<double> m_initialTheta;  // θ of each entry at the start
    Vector m_y;
    // m_matrix is the system that gets factorized, with storage and fixed heads worked in.
    // m_conductance keeps the plain conductance values, from which the reactions are computed.
    Matrix m_matrix, m_conductance;
    std::vector<int> m_elementSlots;  // 16 value slots of each element, row by row over its corners
    // For the value slot of (row, column), m_transposeSlot gives the slot of (column, row), so a
    // row can be cleared while walking a column.
    std::vector<int> m_diagonalSlot, m_transposeSlot;
    SparseCholesky m_ldlt;

    // Evaluated at the current iterate.
    std::vector<double> m_entryTheta, m_entryKr, m_entryCapacity;
    Vector m_rhs, m_flux, m_storageDiagonal, m_storageRhs;

    // The state.
    Vector m_head, m_psi, m_psiStepStart;
    std::vector<double> m_thetaStepStart;  // per entry
    SwitchState m_switch;
    // Water entering the section at each node per unit of time, positive inwards, from the last
    // iteration that was solved.
    Vector m_reaction;
    Volumes m_volumes;
    // The part of the stored water due to Ss, summed step by step because it depends on the path
    // of ψ. The θ part is computed afresh from the current state in StorageNow.
    double m_ssStorage = 0.0;
};

void Solver::Prepare() {
    const auto& nodes = m_model.nodes;
    const size_t n = nodes.size();
    for (const Material& material : m_model.materials)
        m_curves.emplace_back(material.table);
    m_y.resize(static_cast<Eigen::Index>(n));
    for (size_t i = 0; i < n; ++i)
        m_y[static_cast<Eigen::Index>(i)] = nodes[i].p.y;

    // A node on the border of two materials gets one entry for each, since the same ψ gives
    // different θ and kr there. A node shared by two elements of material 0 and one of material 1
    // has two entries, the first with mass from both elements.
    std::vector<std::vector<std::pair<int, int>>> entryOfNode(n);  // (material, entry)
    for (const Element& element : m_model.elements) {
        m_operators.push_back(MakeOperator(m_model, element));
        std::array<int, 4> entries{};
        for (size_t v = 0; v < element.Count(); ++v) {
            const auto node = static_cast<size_t>(element.nodes[v]);
            auto& list = entryOfNode[node];
            auto found = std::find_if(list.begin(), list.end(), [&](auto& e) { return e.first == element.material; });
            if (found == list.end()) {
                // The index is taken before the push_back below, so it is that of the entry about
                // to be added.
                list.emplace_back(element.material, static_cast<int>(m_entries.size()));
                m_entries.push_back({static_cast<int>(node), element.material, 0.0});
                found = list.end() - 1;
            }
            m_entries[static_cast<size_t>(found->second)].mass += m_operators.back().mass[v];
            entries[v] = found->second;
        }
        m_elementEntries.push_back(entries);
    }
    m_entryTheta.resize(m_entries.size());
    m_entryKr.resize(m_entries.size());
    m_entryCapacity.resize(m_entries.size());
    BuildPattern();
}

// Fixes the sparsity pattern and looks up the place of each contribution, so that Assemble can
// write straight into the value array without searching.
void Solver::BuildPattern() {
    const auto n = static_cast<Eigen::Index>(m_model.nodes.size());
    std::vector<Eigen::Triplet<double>> triplets;
    triplets.reserve(m_model.elements.size() * 9 + static_cast<size_t>(n));
    // Gives each node a diagonal slot, even one that belongs to no element, because the storage
    // terms and the fixed heads are written there.
    for (Eigen::Index i = 0; i < n; ++i)
        triplets.emplace_back(i, i, 0.0);
    for (const Element& element : m_model.elements)
        for (int a : element.nodes)
            for (int b : element.nodes)
                triplets.emplace_back(a, b, 0.0);
    m_matrix.resize(n, n);
    m_matrix.setFromTriplets(triplets.begin(), triplets.end());
    m_matrix.makeCompressed();

    const int* outer = m_matrix.outerIndexPtr();
    const int* inner = m_matrix.innerIndexPtr();
    // Binary search for the row within the sorted indices of a compressed column. It expects the
    // entry to exist; for a missing one it would return the place of a neighbour.
    auto slot = [&](int row, int column) {
        const int* begin = inner + outer[column];
        const int* end = inner + outer[column + 1];
        return static_cast<int>(std::lower_bound(begin, end, row) - inner);
    };
    for (const Element& element : m_model.elements)
        for (int a : element.nodes)
            for (int b : element.nodes)
                m_elementSlots.push_back(slot(a, b));
    m_diagonalSlot.resize(static_cast<size_t>(n));
    m_transposeSlot.resize(static_cast<size_t>(m_matrix.nonZeros()));
    for (int column = 0; column < n; ++column) {
        m_diagonalSlot[static_cast<size_t>(column)] = slot(column, column);
        // Works because the pattern is symmetric: the element loops above add both (a, b) and (b,
        // a).
        for (int s = outer[column]; s < outer[column + 1]; ++s)
            m_transposeSlot[static_cast<size_t>(s)] = slot(column, inner[s]);
    }
    // Copies the pattern as well, so a slot number means the same entry in both matrices and
    // Assemble can copy the values alone.
    m_conductance = m_matrix;
    // The symbolic analysis is done once and reused by each factorize in Iterate, which holds as
    // long as no entry is added or removed. Eliminated entries are therefore set to zero and stay
    // in the pattern.
    m_ldlt.analyzePattern(m_matrix);
}

// Overwrites the per-entry θ, kr and capacity with those at the given ψ. Assemble, StorageNow and
// MakeRecord read them without checking which ψ they belong to.
void Solver::Evaluate(const Vector& psi) {
    for (size_t e = 0; e < m_entries.size(); ++e) {
        const NodeMaterial& entry = m_entries[e];
        const auto values = m_curves[static_cast<size_t>(entry.material)].At(psi[entry.node]);
        m_entryTheta[e] = values.theta;
        m_entryKr[e] = values.kr;
        m_entryCapacity[e] = values.capacity;
    }
}

// Builds the linear system for the next head from the current iterate. It needs Evaluate(m_psi)
// beforehand and, for a transient step, m_thetaStepStart belonging to psiOld.
void Solver::Assemble(double dt, bool steady, const Vector& head, const Vector& psiOld, double rainRate) {
    const auto n = static_cast<Eigen::Index>(m_model.nodes.size());
    double* values = m_matrix.valuePtr();
    std::fill(values, values + m_matrix.nonZeros(), 0.0);
    for (size_t e = 0; e < m_model.elements.size(); ++e) {
        const Material& material = m_model.materials[static_cast<size_t>(m_model.elements[e].material)];
        const auto& entries = m_elementEntries[e];
        const size_t count = m_model.elements[e].Count();
        // An element conducts with the plain mean of its corners' kr: 1.0, 0.4 and 0.1 give 0.5.
        double kr = 0.0;
        for (size_t v = 0; v < count; ++v)
            kr += m_entryKr[static_cast<size_t>(entries[v])] / static_cast<double>(count);
        const ElementOperator& op = m_operators[e];
        const int* slots = &m_elementSlots[e * 16];
        for (size_t a = 0; a < count; ++a)
            for (size_t b = 0; b < count; ++b)
                values[slots[a * 4 + b]] += kr * (material.kx * op.kxx[a * 4 + b] + material.ky * op.kyy[a * 4 + b]);
    }
    // Must come before the storage diagonal and the fixed heads are worked in, since the reactions
    // need the unreduced rows.
    std::copy(values, values + m_matrix.nonZeros(), m_conductance.valuePtr());

    // Storage: D (H^{m+1} − H^m) + M (θ^m − θⁿ) + M Ss s (ψ^m − ψⁿ), all over Δt.
    m_storageDiagonal.setZero(n);
    m_storageRhs.setZero(n);
    if (!steady) {
        for (size_t e = 0; e < m_entries.size(); ++e) {
            const NodeMaterial& entry = m_entries[e];
            const double ss = m_model.materials[static_cast<size_t>(entry.material)].ss;
            // Ss acts where the current iterate is saturated, and AddStepVolumes uses the same
            // test so that the volumes match the equations solved.
            const double saturated = m_psi[entry.node] >= 0.0 ? ss : 0.0;
            // The chord slope of θ from the step's start to the iterate, where it is wider than the point slope,
            // so that a node that crosses into the saturated zone (C = 0) is not left without storage.
            const double swing = m_psi[entry.node] - psiOld[entry.node];
            // With ψ going from −0.5 to 0.5 and θ from 0.30 to 0.40, the chord is 0.1 although the
            // point slope at 0.5 is 0. Below a swing of 1e-6 the division would amplify rounding,
            // so the point slope stands alone.
            const double chord = std::abs(swing) > 1e-6 ? (m_entryTheta[e] - m_thetaStepStart[e]) / swing : 0.0;
            const double capacity = std::max(m_entryCapacity[e], chord);
            m_storageDiagonal[entry.node] += entry.mass * (capacity + saturated) / dt;
            // The actual change of θ since the step's start. The diagonal term multiplies the
            // change of head between iterations, which fades at convergence, so the capacity
            // steers the convergence while the stored water follows θ itself.
            m_storageRhs[entry.node] +=
                entry.mass *
                ((m_entryTheta[e] - m_thetaStepStart[e]) + saturated * (m_psi[entry.node] - psiOld[entry.node])) / dt;
        }
    }
    m_flux.setZero(n);
    for (Eigen::Index i = 0; i < n; ++i) {
        const Node& node = m_model.nodes[static_cast<size_t>(i)];
        if (node.kind == NodeKind::Switching && !m_switch.head[static_cast<size_t>(i)])
            m_flux[i] = node.rainWidth * rainRate;
    }
    m_rhs = m_flux - m_storageRhs + m_storageDiagonal.cwiseProduct(head);
    for (Eigen::Index i = 0; i < n; ++i)
        values[m_diagonalSlot[static_cast<size_t>(i)]] += m_storageDiagonal[i];

    // Fixed heads and head nodes: eliminated symmetrically, so that the pattern and the ordering stay.
    const int* outer = m_matrix.outerIndexPtr();
    const int* inner = m_matrix.innerIndexPtr();
    // The head to impose at each held node. A switching node held at ψ = 0 has a total head equal
    // to its height y.
    std::vector<std::pair<Eigen::Index, double>> fixed;
    for (Eigen::Index d = 0; d < n; ++d) {
        const Node& node = m_model.nodes[static_cast<size_t>(d)];
        if (node.kind == NodeKind::FixedHead)
            fixed.emplace_back(d, node.fixedHead);
        else if (node.kind == NodeKind::Switching && m_switch.head[static_cast<size_t>(d)])
            fixed.emplace_back(d, node.p.y);
    }
    // Moves the known head's share to the right-hand side of the neighbours, then clears the
    // column and the matching row: a coefficient of −2 with a head of 5 adds 10 to the neighbour's
    // right-hand side.
    for (const auto& [d, value] : fixed) {
        for (int s = outer[d]; s < outer[d + 1]; ++s) {
            if (inner[s] == d)
                continue;
            m_rhs[inner[s]] -= values[s] * value;
            values[s] = 0.0;
            values[m_transposeSlot[static_cast<size_t>(s)]] = 0.0;
        }
    }
    // A second pass, because the first may have altered the right-hand side of a fixed node that
    // neighbours another. Setting the values last makes the imposed heads final.
    for (const auto& [d, value] : fixed) {
        values[m_diagonalSlot[static_cast<size_t>(d)]] = 1.0;
        m_rhs[d] = value;
    }
}

// Starts from m_psi and m_head and leaves its last iterate in them, converged or not, along with
// the changed head flags. Undoing a failed step is up to the caller.
StepResult Solver::Iterate(double dt, bool steady, double rainRate) {
    // Runs at least one iteration even when the setting is zero or negative.
    const int most = std::max(m_model.settings.maxIterations, 1);
    const double tolerance = m_model.settings.tolerance;
    const Vector psiOld = m_psiStepStart;
    std::fill(m_switch.switches.begin(), m_switch.switches.end(), 0);
    StepResult result;
    for (int iteration = 1; iteration <= most; ++iteration) {
        if (StopRequested())
            return result;
        result.iterations = iteration;
        ++m_outcome.stats.iterations;
        Evaluate(m_psi);
        Assemble(dt, steady, m_head, psiOld, rainRate);
        const auto start = Clock::now();
        m_ldlt.factorize(m_matrix);
        // An empty vector marks a failed factorization. The return below then leaves ψ, the head
        // and the reactions as the previous iteration left them.
        Vector next = m_ldlt.info() == Eigen::Success ? Vector(m_ldlt.solve(m_rhs)) : Vector();
        m_outcome.stats.factorSeconds += Seconds(start);
        if (next.size() == 0 || !next.allFinite())
            return result;

        // The inflow that holds each node at its head: the assembled row of the unreduced system.
        m_reaction = m_conductance * next + m_storageDiagonal.cwiseProduct(next - m_head) + m_storageRhs - m_flux;
        // The change is measured before damping, so the tolerance applies to the full correction
        // the solver proposes. Once it is within the tolerance, a steady iteration takes it whole.
        Vector psiNext = next - m_y;
        const double change = (psiNext - m_psi).cwiseAbs().maxCoeff();
        if (steady && change > tolerance)
            psiNext = m_psi + kSteadyRelaxation * (psiNext - m_psi);
        m_psi = psiNext;
        m_head = m_psi + m_y;

        bool switched = false;
        for (size_t i = 0; i < m_model.nodes.size(); ++i) {
            const Node& node = m_model.nodes[i];
            if (node.kind != NodeKind::Switching || m_switch.switches[i] >= kSwitchesBeforeFreeze)
                continue;
            const auto index = static_cast<Eigen::Index>(i);
            const double share = node.rainWidth * rainRate;
            // A node that may not exude and gets no rain has no reason to be held at ψ = 0, so it
            // remains a flux node even when ψ rises above zero.
            const bool canHold = node.exude || share > 0.0;
            bool toHead = false, toFlux = false;
            if (m_switch.head[i]) {
                // Keeps rounding from flipping a node whose reaction equals its rain share to
                // about ten digits. The tiny constant keeps the slack above zero when both are
                // zero.
                const double slack = 1e-10 * (share + std::abs(m_reaction[index])) + 1e-300;
                // A head node is released when holding ψ = 0 would draw in more than its rain, or
                // when water would leave through a node that may not exude.
                toFlux = m_reaction[index] > share + slack || (!node.exude && m_reaction[index] < -slack);
            } else {
                toHead = canHold && m_psi[index] > 0.0;
            }
            if (toHead || toFlux) {
                // A node that enters the call as a head node can go to flux, to head and to flux
                // again; its fourth switch, back to head, is counted but refused, and the node
                // stays a flux node.
                ++m_switch.switches[i];
                // The last switch a step allows leaves the node a flux node, so that a node that cycles between the
                // two never takes in more than its rain.
                m_switch.head[i] = toHead && m_switch.switches[i] < kSwitchesBeforeFreeze;
                // The solution just found used the old boundary condition, so one more iteration
                // is needed even if ψ hardly changed.
                switched = true;
            }
        }
        if (change <= tolerance && !switched) {
            result.converged = true;
            return result;
        }
    }
    return result;
}

// Water stored since the start of the run, negative when the ground has drained. The entry arrays
// must have been evaluated at the current ψ.
double Solver::StorageNow() const {
    double storage = 0.0;
    for (size_t e = 0; e < m_entries.size(); ++e)
        storage += m_entries[e].mass * (m_entryTheta[e] - m_initialTheta[e]);
    return storage + m_ssStorage;
}

// Adds one converged step to the running totals, so it must be called once per accepted step and
// not for a failed one. It relies on the reactions and head flags that Iterate left behind.
void Solver::AddStepVolumes(double dt, double rainRate, const Vector& psiOld) {
    for (size_t i = 0; i < m_model.nodes.size(); ++i) {
        const Node& node = m_model.nodes[i];
        const auto index = static_cast<Eigen::Index>(i);
        if (node.kind == NodeKind::FixedHead) {
            // The net amount: water that enters through a fixed head counts as negative outflow.
            m_volumes.outflow -= m_reaction[index] * dt;
        } else if (node.kind == NodeKind::Switching) {
            // With a share of 3, a reaction of 1 and dt = 2, a head node adds 6 to rain, 2 to
            // infiltration and 4 to runoff. With a reaction of −1 it adds 6 to rain, 6 to runoff
            // and 2 to outflow.
            const double share = node.rainWidth * rainRate;
            m_volumes.rain += share * dt;
            if (!m_switch.head[i]) {
                m_volumes.infiltration += share * dt;
            } else {
                const double taken = std::max(m_reaction[index], 0.0);
                m_volumes.infiltration += taken * dt;
                m_volumes.runoff += std::max(share - taken, 0.0) * dt;
                m_volumes.outflow += std::max(-m_reaction[index], 0.0) * dt;
            }
        }
    }
    for (const NodeMaterial& entry : m_entries) {
        if (m_psi[entry.node] >= 0.0)  // the same linearization as the storage term of the iteration
            m_ssStorage += entry.mass * m_model.materials[static_cast<size_t>(entry.material)].ss *
                           (m_psi[entry.node] - psiOld[entry.node]);
    }
}

// Takes the state as it stands, so the caller evaluates the curves at m_psi first.
Record Solver::MakeRecord(double time, double rainRate) const {
    Record record;
    record.time = time;
    const size_t n = m_model.nodes.size();
    record.head.assign(m_head.data(), m_head.data() + n);
    record.pressure.assign(m_psi.data(), m_psi.data() + n);
    record.flow.assign(n, 0.0);
    for (size_t i = 0; i < n; ++i) {
        const Node& node = m_model.nodes[i];
        // At held nodes the flow is the computed reaction; at other switching nodes it is the rain
        // share given to them. Nodes of neither sort keep 0.
        const bool held = node.kind == NodeKind::FixedHead || (node.kind == NodeKind::Switching && m_switch.head[i]);
        if (held)
            record.flow[i] = m_reaction.size() ? m_reaction[static_cast<Eigen::Index>(i)] : 0.0;
        else if (node.kind == NodeKind::Switching)
            record.flow[i] = node.rainWidth * rainRate;
    }
    for (size_t e = 0; e < m_model.elements.size(); ++e) {
        const Element& element = m_model.elements[e];
        const Material& material = m_model.materials[static_cast<size_t>(element.material)];
        double gx = 0.0, gy = 0.0, kr = 0.0;
        const size_t count = element.Count();
        for (size_t v = 0; v < count; ++v) {
            const double h = m_head[element.nodes[v]];
            gx += m_operators[e].centreX[v] * h;
            gy += m_operators[e].centreY[v] * h;
            kr += m_entryKr[static_cast<size_t>(m_elementEntries[e][v])] / static_cast<double>(count);
        }
        // Darcy's law with the same mean kr as in Assemble; the minus sign points the flow towards
        // the lower head.
        record.vx.push_back(-material.kx * kr * gx);
        record.vy.push_back(-material.ky * kr * gy);
    }
    record.volumes = m_volumes;
    record.volumes.storage = StorageNow();
    return record;
}

SolveOutcome Solver::RunSteady() {
    m_psiStepStart = m_psi;
    // The step length is not used here, because Assemble leaves out the storage terms of a steady
    // problem. With no rain, only nodes that may exude can be held at ψ = 0.
    const StepResult step = Iterate(1.0, true, 0.0);
    m_outcome.stats.steps = 1;
    if (StopRequested()) {
        m_outcome.status = SolveStatus::Stopped;
        return m_outcome;
    }
    if (!step.converged) {
        m_outcome.status = SolveStatus::NotConverged;
        m_outcome.message = "the steady iteration did not converge";
        return m_outcome;
    }
    // Iterate evaluated the curves before its last update of ψ, so they are brought up to date for
    // the record.
    Evaluate(m_psi);
    m_outcome.records.push_back(MakeRecord(0.0, 0.0));
    Progress("定常計算が収束しました (" + std::to_string(step.iterations) + " 回)");
    return m_outcome;
}

// Marches to each output time in turn with a step that adapts to how hard the iteration was. A
// failed step is rolled back and tried again with a shorter one, down to the smallest usable step.
SolveOutcome Solver::RunTransient() {
    const SolverSettings& settings = m_model.settings;
    const auto [smallest, largest] = UsableSteps(settings);
    double t = 0.0, dt = smallest;
    for (size_t k = 0; k < settings.outputTimes.size(); ++k) {
        const double target = settings.outputTimes[k];
        while (t < target) {
            double step = std::min(dt, largest);
            // A step that would reach the output time lands on it exactly. One that would leave a
            // remainder below the smallest step is replaced by half the way: with 0.105 to go, a
            // step of 0.1 and a smallest step of 0.01, it becomes 0.0525. Such a half may itself
            // be shorter than the smallest step.
            const double remaining = target - t;
            if (step >= remaining * (1.0 - 1e-12))
                step = remaining;
            else if (remaining - step < smallest)
                step = remaining / 2.0;
            // Averaging over the step keeps the total rain the same however the time is divided.
            const double rainRate = MeanRain(settings.rain, t, t + step);

            // Copies for the rollback. The head flags are saved with ψ, since Iterate changes
            // both.
            const Vector psiBefore = m_psi, headBefore = m_head;
            const SwitchState switchBefore = m_switch;
            m_psiStepStart = m_psi;
            // Needed on a retry as well: the entry arrays then still hold the values of the failed
            // iterate, not those of the step's start.
            Evaluate(m_psi);
            m_thetaStepStart = m_entryTheta;
            const StepResult result = Iterate(step, false, rainRate);
            if (StopRequested()) {
                m_outcome.status = SolveStatus::Stopped;
                return m_outcome;
            }
            if (!result.converged) {
                ++m_outcome.stats.failedSteps;
                m_psi = psiBefore;
                m_head = headBefore;
                m_switch = switchBefore;
                if (step <= smallest * (1.0 + 1e-9)) {
                    char text[160];
                    std::snprintf(text, sizeof text, "no convergence at t = %.6g with the smallest step %.6g", t, step);
                    m_outcome.status = SolveStatus::NotConverged;
                    m_outcome.message = text;
                    return m_outcome;
                }
                // A failed step of 0.08 is retried with 0.04, or with 0.05 if that is the
                // smallest. The time t has not advanced.
                dt = std::max(step / 2.0, smallest);
                continue;
            }
            ++m_outcome.stats.steps;
            Evaluate(m_psi);
            AddStepVolumes(step, rainRate, m_psiStepStart);
            // Assigning the target itself avoids a rounded sum, so the comparison t == target
            // below is exact and the loop ends there.
            t = step == remaining ? target : t + step;
            // Growth and shrinkage count from the step just taken. In between, at 4 to 7
            // iterations, the larger of the step and dt is kept, so a step cut short to meet an
            // output time does not shorten those after it.
            if (result.iterations <= kEasyIterations)
                dt = std::min(step * kGrowth, largest);
            else if (result.iterations > kHardIterations)
                dt = std::max(step * kShrink, smallest);
            else
                dt = std::max(step, dt);
            if (t == target) {
                m_outcome.records.push_back(MakeRecord(t, rainRate));
                char text[160];
                std::snprintf(text, sizeof text, "時間 %.4g まで計算しました (%zu/%zu)", t, k + 1,
                              settings.outputTimes.size());
                Progress(text);
            }
        }
    }
    return m_outcome;
}

SolveOutcome Solver::Run() {
    const auto start = Clock::now();
    // Comes before everything else, because the later code uses the indices of the elements and
    // divides by their areas without checking.
    if (std::string fault = CheckModel(m_model); !fault.empty()) {
        m_outcome.status = SolveStatus::BadModel;
        m_outcome.message = fault;
        return m_outcome;
    }
    Prepare();
    const size_t n = m_model.nodes.size();
    m_head.resize(static_cast<Eigen::Index>(n));
    for (size_t i = 0; i < n; ++i) {
        const Node& node = m_model.nodes[i];
        // Fixed heads hold from the first instant, so the initial storage is counted with them
        // already in place.
        m_head[static_cast<Eigen::Index>(i)] = node.kind == NodeKind::FixedHead ? node.fixedHead : node.initialHead;
    }
    m_psi = m_head - m_y;
    m_switch.head.assign(n, 0);
    m_switch.switches.assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
        const Node& node = m_model.nodes[i];
        // Only nodes that may exude and are already at ψ ≥ 0 begin as head nodes. The others begin
        // with their rain share and are switched by Iterate if they become saturated.
        m_switch.head[i] = node.kind == NodeKind::Switching && node.exude && m_psi[static_cast<Eigen::Index>(i)] >= 0.0;
    }
    // Sets the reference against which StorageNow measures, so a run starts with zero storage.
    Evaluate(m_psi);
    m_initialTheta = m_entryTheta;
    SolveOutcome outcome = m_model.settings.mode == AnalysisMode::Steady ? RunSteady() : RunTransient();
    outcome.stats.totalSeconds = Seconds(start);
    return outcome;
}

}  // namespace

// Returns the first fault found, or an empty string if there is none. The comparisons are written
// as !(x > y) so that a NaN counts as a fault too.
std::string CheckSettings(const SolverSettings& settings) {
    if (!(settings.tolerance > 0.0))
        return "the tolerance is not positive";
    if (settings.mode == AnalysisMode::Transient) {
        if (settings.outputTimes.empty())
            return "no output times";
        // The first time is compared with 0 and each later one with its predecessor, so equal
        // times are refused.
        for (size_t i = 0; i < settings.outputTimes.size(); ++i)
            if (!(settings.outputTimes[i] > (i ? settings.outputTimes[i - 1] : 0.0)) ||
                !std::isfinite(settings.outputTimes[i]))
                return "the output times are not positive and ascending";
        // Each amount falls from the previous time to its own: a time that does not advance would lose its rain.
        double previous = 0.0;
        for (const RainPoint& rain : settings.rain) {
            if (!std::isfinite(rain.time) || !std::isfinite(rain.rate) || rain.rate < 0.0)
                return "a rain amount is negative or not finite";
            if (!(rain.time > previous))
                return "the rain times are not positive and ascending";
            previous = rain.time;
        }
        // Zero, negative or swapped steps pass, because UsableSteps puts them in order and raises
        // them.
        if (!std::isfinite(settings.smallestStep) || !std::isfinite(settings.largestStep))
            return "a time step is not finite";
    }
    return {};
}

// The order of the checks matters: material, corner count and node indices are verified before the
// geometry below uses them to look up points.
std::string CheckModel(const Model& model) {
    if (model.nodes.empty() || model.elements.empty())
        return "the model has no nodes or no elements";
    for (const Material& material : model.materials) {
        if (!(material.kx > 0.0) || !(material.ky > 0.0) || !(material.ss >= 0.0) || !std::isfinite(material.kx) ||
            !std::isfinite(material.ky) || !std::isfinite(material.ss))
            return "a material has a permeability that is not positive or a negative specific storage";
        if (material.table.empty())
            return "a material has no unsaturated table";
        for (size_t i = 0; i < material.table.size(); ++i) {
            const CurvePoint& row = material.table[i];
            if (!std::isfinite(row.psi) || !std::isfinite(row.theta) || !std::isfinite(row.kr) || row.theta < 0.0 ||
                row.theta > 1.0 || row.kr < 0.0)
                return "a material's table has a value out of range";
            // Equal ψ values are refused as well, so neighbouring rows have a positive distance in
            // ψ.
            if (i > 0 && !(row.psi > material.table[i - 1].psi))
                return "a material's table is not sorted by ψ";
        }
    }
    for (const Node& node : model.nodes)
        if (!std::isfinite(node.p.x) || !std::isfinite(node.p.y) || !std::isfinite(node.initialHead) ||
            !std::isfinite(node.fixedHead) || !std::isfinite(node.rainWidth) || node.rainWidth < 0.0)
            return "a node has a value that is not finite";
    const auto n = static_cast<int>(model.nodes.size());
    const auto materials = static_cast<int>(model.materials.size());
    for (const Element& element : model.elements) {
        if (element.material < 0 || element.material >= materials)
            return "an element names a material that is not there";
        if (element.corners != 3 && element.corners != 4)
            return "an element has neither three nor four corners";
        for (size_t v = 0; v < element.Count(); ++v)
            if (element.nodes[v] < 0 || element.nodes[v] >= n)
                return "an element names a node that is not there";
        // Every corner turns left: a triangle with area, a convex quadrilateral, both anticlockwise.
        for (size_t v = 0; v < element.Count(); ++v) {
            const Point a = model.nodes[static_cast<size_t>(element.nodes[v])].p;
            const Point b = model.nodes[static_cast<size_t>(element.nodes[(v + 1) % element.Count()])].p;
            const Point c = model.nodes[static_cast<size_t>(element.nodes[(v + 2) % element.Count()])].p;
            // Twice the signed area of the corner's triangle: (0,0), (1,0), (0,1) gives 1, and the
            // same points taken clockwise give −1.
            if (!((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y) > 0.0))
                return "an element has no area, is not convex or runs clockwise";
        }
    }
    return CheckSettings(model.settings);
}

// Each rate holds from the previous point's time up to its own, the first from 0, and after the
// last point there is no rain. With rate 10 until 1 and rate 4 until 3, the mean from 0.5 to 2 is
// (10 × 0.5 + 4 × 1) / 1.5 = 6.
double MeanRain(const std::vector<RainPoint>& rain, double t0, double t1) {
    if (!(t1 > t0))
        return 0.0;
    double volume = 0.0, previous = 0.0;
    for (const RainPoint& point : rain) {
        const double from = std::max(previous, t0), to = std::min(point.time, t1);
        if (to > from)
            volume += point.rate * (to - from);
        previous = std::max(previous, point.time);
    }
    return volume / (t1 - t0);
}

// Accepts the two settings in either order and keeps both at or above a millionth of the last
// output time. With a last time of 100, steps of 1e-6 and 1e-5 both become 1e-4.
StepRange UsableSteps(const SolverSettings& settings) {
    const double last = settings.outputTimes.empty() ? 1.0 : settings.outputTimes.back();
    const double floor = std::max(1e-6 * last, 1e-9);
    double smallest = std::min(settings.smallestStep, settings.largestStep);
    double largest = std::max(settings.smallestStep, settings.largestStep);
    smallest = std::max(smallest, floor);
    largest = std::max(largest, smallest);
    return {smallest, largest};
}

// Builds a fresh solver per call, so no state passes from one call to the next, and the model and
// hooks need to live only until it returns.
SolveOutcome Solve(const Model& model, const SolveHooks& hooks) {
    return Solver(model, hooks).Run();
}

}  // namespace seepage
