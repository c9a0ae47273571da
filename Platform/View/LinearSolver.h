#pragma once

#include <cstddef>
#include <vector>

namespace kivo {

enum class Relation { lessThanOrEqual, equal, greaterThanOrEqual };

/// Finds the values that break a set of weighted linear rules the least. Rules that contradict each other
/// are no error: the lighter one gives way.
class LinearSolver final {
public:
    struct Term {
        std::size_t variable;
        double factor = 1;
    };
    using Sum = std::vector<Term>;

    explicit LinearSolver(std::size_t variableCount);

    /// Asks for `sum relation constant`. Each unit by which that is missed costs `weight`.
    void add(Sum sum, Relation relation, double constant, double weight);

    std::vector<double> solve() const;

private:
    struct Rule {
        Sum sum;
        Relation relation;
        double constant;
        double weight;
    };

    std::size_t m_variableCount;
    std::vector<Rule> m_rules;
};

} // namespace kivo
