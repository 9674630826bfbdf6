#include "platform/seepage/factorization_timer.h"

#include <chrono>

#include "platform/seepage/sparse_cholesky.h"

namespace seepage {

double TimeFactorizations(const Model& model, int count) {
    using Matrix = SparseMatrix;
    const auto n = static_cast<Eigen::Index>(model.nodes.size());
    std::vector<Eigen::Triplet<double>> triplets;
    for (const Element& element : model.elements) {
        const Material& material = model.materials[static_cast<size_t>(element.material)];
        const Point p[3] = {model.nodes[static_cast<size_t>(element.nodes[0])].p,
                            model.nodes[static_cast<size_t>(element.nodes[1])].p,
                            model.nodes[static_cast<size_t>(element.nodes[2])].p};
        const double b[3] = {p[1].y - p[2].y, p[2].y - p[0].y, p[0].y - p[1].y};
        const double c[3] = {p[2].x - p[1].x, p[0].x - p[2].x, p[1].x - p[0].x};
        const double area = 0.5 * ((p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y));
        for (int i = 0; i < 3; ++i) {
            triplets.emplace_back(element.nodes[static_cast<size_t>(i)], element.nodes[static_cast<size_t>(i)],
                                  area / 3.0 * 0.1);
            for (int j = 0; j < 3; ++j)
                triplets.emplace_back(element.nodes[static_cast<size_t>(i)], element.nodes[static_cast<size_t>(j)],
                                      (material.kx * b[i] * b[j] + material.ky * c[i] * c[j]) / (4.0 * area));
        }
    }
    Matrix matrix(n, n);
    matrix.setFromTriplets(triplets.begin(), triplets.end());
    const Eigen::VectorXd rhs = Eigen::VectorXd::Ones(n);
    SparseCholesky ldlt;
    ldlt.analyzePattern(matrix);
    const auto start = std::chrono::steady_clock::now();
    double check = 0.0;
    for (int i = 0; i < count; ++i) {
        ldlt.factorize(matrix);
        check += ldlt.solve(rhs)[0];
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return check == check ? seconds : -1.0;
}

}  // namespace seepage
