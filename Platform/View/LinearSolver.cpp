/*
 * Turns weighted rules into one linear programme and solves it with the simplex method. `add` only
 * stores a rule; each `solve` builds a new tableau from them all. A solution costs the sum of
 * every rule's miss times its weight. Pivots lower that cost until no column can, and the values
 * are then read from the rows.
 */
#include "Platform/View/LinearSolver.h"

#include <algorithm>
#include <optional>

namespace kivo {

namespace {

constexpr double tolerance = 1e-5;

using Row = std::vector<double>;

// `times` must be a copy: callers pass an element of `row` itself, which changes during the loop.
void subtract(Row& row, const Row& other, double times)
{
    if (times == 0)
        return;
    for (std::size_t column = 0; column < row.size(); ++column)
        row[column] -= times * other[column];
}

/// A simplex tableau. The last column holds the constants.
struct Tableau {
    std::vector<Row> rows;
    std::vector<std::size_t> basis;
    Row costs;

    // Brings `column` into the basis for row `index`: its entry there becomes 1, and 0 in the
    // other rows and in the costs. The entry must not be zero, which `limitingRow` ensures.
    void pivot(std::size_t index, std::size_t column)
    {
        auto& pivotRow = rows[index];
        const double divisor = pivotRow[column];
        for (double& value : pivotRow)
            value /= divisor;
        for (auto& row : rows) {
            if (&row != &pivotRow)
                subtract(row, pivotRow, row[column]);
        }
        subtract(costs, pivotRow, costs[column]);
        basis[index] = column;
    }

    // Finds the row whose constant reaches zero first as `column` grows. Constants 6 and 4 with
    // entries 2 and 1 allow 3 and 4, so the first row limits. Pivoting on another would make a
    // constant negative. Ties go to the lower basis column, the other half of Bland's rule.
    std::optional<std::size_t> limitingRow(std::size_t column) const
    {
        std::optional<std::size_t> best;
        std::pair<double, std::size_t> bestRank;
        for (std::size_t index = 0; index < rows.size(); ++index) {
            if (rows[index][column] <= tolerance)
                continue;
            const std::pair rank(rows[index].back() / rows[index][column], basis[index]);
            if (!best || rank < bestRank) {
                best = index;
                bestRank = rank;
            }
        }
        return best;
    }

    /// Always taking the first candidate (Bland's rule) keeps the method from cycling.
    void minimise()
    {
        const auto end = costs.end() - 1;
        while (true) {
            const auto entering =
                std::find_if(costs.begin(), end, [](double cost) { return cost < -tolerance; });
            const auto column = static_cast<std::size_t>(entering - costs.begin());
            const auto row = entering == end ? std::nullopt : limitingRow(column);
            if (!row)
                return;
            pivot(*row, column);
        }
    }
};

} // namespace

LinearSolver::LinearSolver(std::size_t variableCount)
    : m_variableCount(variableCount)
{
}

// With x = 10 at weight 1000 and x = 20 at weight 250, x becomes 10: that costs 2500, while 20
// would cost 10000. Variables in `sum` must be below the solver's variable count.
void LinearSolver::add(Sum sum, Relation relation, double constant, double weight)
{
    m_rules.push_back({std::move(sum), relation, constant, weight});
}

std::vector<double> LinearSolver::solve() const
{
    // Columns cannot be negative, so they come in pairs: a variable's positive and negative part, then a
    // rule's shortfall and excess. With all variables at zero, one of the latter two satisfies each rule.
    const std::size_t width = 2 * (m_variableCount + m_rules.size()) + 1;
    Tableau tableau{.costs = Row(width)};

    std::size_t shortfall = 2 * m_variableCount;
    for (const auto& rule : m_rules) {
        const std::size_t excess = shortfall + 1;
        // Constants must start at zero or above, so a rule with a negative one is negated. For x =
        // -5 the row's constant is 5 and the excess starts in the basis, since x = 0 is 5 too
        // much.
        const double sign = rule.constant < 0 ? -1 : 1;
        auto& row = tableau.rows.emplace_back(width);
        for (const auto& term : rule.sum) {
            row[2 * term.variable] += sign * term.factor;
            row[2 * term.variable + 1] -= sign * term.factor;
        }
        row[shortfall] = sign;
        row[excess] = -sign;
        row.back() = sign * rule.constant;

        // Missing a rule on its permitted side is free: falling short of a `lessThanOrEqual`, or
        // exceeding a `greaterThanOrEqual`.
        tableau.costs[shortfall] = rule.relation == Relation::lessThanOrEqual ? 0 : rule.weight;
        tableau.costs[excess] = rule.relation == Relation::greaterThanOrEqual ? 0 : rule.weight;
        tableau.basis.push_back(sign > 0 ? shortfall : excess);
        // A basis column must have no cost of its own, or `minimise` would misjudge which columns
        // help.
        subtract(tableau.costs, row, tableau.costs[tableau.basis.back()]);
        shortfall += 2;
    }
    tableau.minimise();

    std::vector<double> values(m_variableCount);
    for (std::size_t index = 0; index < tableau.rows.size(); ++index) {
        // A column outside the basis is zero. Column 5 with constant 3 is the negative part of
        // variable 2, which becomes -3.
        if (const auto column = tableau.basis[index]; column < 2 * m_variableCount)
            values[column / 2] += (column % 2 == 0 ? 1 : -1) * tableau.rows[index].back();
    }
    return values;
}

} // namespace kivo
