/*
 * Looks for light covers of a model whose rows and columns are both numbered by orbit and share
 * one weight table. CoverState updates cover counts, the uncovered list and both totals on each
 * add and remove, and greedy_cover and Annealer steer by them. Annealer sheds redundant orbits
 * from the start, drops one more to set a lower ticket budget, then swaps orbits until the cover
 * is whole again or the moves run out.
 */
#include "orbit_anneal.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

namespace orbit_cover_ilp {

namespace {

// Refers to the model, so it must not outlive it. count_[row] is the number of chosen columns
// covering the row, and a row is in uncovered_ exactly when that is 0. where_ and chosen_at_ hold
// positions in uncovered_ and chosen_, so either list loses an entry in constant time, at the
// price of its order.
class CoverState {
  public:
    explicit CoverState(const CoverModel& model)
        : model_(model),
          columns_of_(model.rows),
          count_(model.rows, 0),
          where_(model.rows, kCovered),
          chosen_at_(model.weight.size(), kCovered) {
        for (std::uint32_t column = 0; column < model.rows_of.size(); ++column) {
            for (auto row : model.rows_of[column]) {
                columns_of_[row].push_back(column);
            }
        }
        for (std::uint32_t row = 0; row < model.rows; ++row) {
            mark_uncovered(row);
        }
    }

    // The column must not be chosen yet: a second add would list it twice and count its weight
    // twice.
    void add(std::uint32_t column) {
        chosen_at_[column] = static_cast<std::uint32_t>(chosen_.size());
        chosen_.push_back(column);
        tickets_ += model_.weight[column];
        for (auto row : model_.rows_of[column]) {
            if (count_[row]++ == 0) {
                mark_covered(row);
            }
        }
    }
    void remove(std::uint32_t column) {
        const std::uint32_t last = chosen_.back();
        chosen_[chosen_at_[column]] = last;
        chosen_at_[last] = chosen_at_[column];
        // Written after chosen_at_[last], so that a column which is itself the last entry still
        // ends as not chosen.
        chosen_at_[column] = kCovered;
        chosen_.pop_back();
        tickets_ -= model_.weight[column];
        for (auto row : model_.rows_of[column]) {
            if (--count_[row] == 0) {
                mark_uncovered(row);
            }
        }
    }

    // Uncovered draws after removing `out` and adding `in`, minus those now.
    std::int64_t swap_delta(std::uint32_t out, std::uint32_t in) {
        // Needs `out` chosen and `in` not. Counting `in` first keeps rows that both cover out of
        // the loss. Say `out` alone covers A (weight 3) and B, and `in` covers B and the uncovered
        // C (weight 5): B stands at 2 and is ignored, A adds 3, C falls back to 0 and subtracts 5,
        // giving -2. The counts end as they began.
        std::int64_t delta = 0;
        for (auto row : model_.rows_of[in]) {
            ++count_[row];
        }
        for (auto row : model_.rows_of[out]) {
            delta += count_[row] == 1 ? model_.weight[row] : 0;
        }
        for (auto row : model_.rows_of[in]) {
            delta -= --count_[row] == 0 ? model_.weight[row] : 0;
        }
        return delta;
    }

    // Draws only this chosen orbit covers.
    std::int64_t loss_of(std::uint32_t column) const {
        std::int64_t loss = 0;
        for (auto row : model_.rows_of[column]) {
            loss += count_[row] == 1 ? model_.weight[row] : 0;
        }
        return loss;
    }
    std::int64_t gain_of(std::uint32_t column) const {
        std::int64_t gain = 0;
        for (auto row : model_.rows_of[column]) {
            gain += count_[row] == 0 ? model_.weight[row] : 0;
        }
        return gain;
    }

    bool is_chosen(std::uint32_t column) const { return chosen_at_[column] != kCovered; }
    const std::vector<std::uint32_t>& chosen() const { return chosen_; }
    const std::vector<std::uint32_t>& uncovered() const { return uncovered_; }
    const std::vector<std::uint32_t>& columns_of(std::uint32_t row) const {
        return columns_of_[row];
    }
    std::int64_t uncovered_draws() const { return uncovered_draws_; }
    std::int64_t tickets() const { return tickets_; }

  private:
    void mark_uncovered(std::uint32_t row) {
        where_[row] = static_cast<std::uint32_t>(uncovered_.size());
        uncovered_.push_back(row);
        uncovered_draws_ += model_.weight[row];
    }
    void mark_covered(std::uint32_t row) {
        const std::uint32_t last = uncovered_.back();
        uncovered_[where_[row]] = last;
        where_[last] = where_[row];
        where_[row] = kCovered;
        uncovered_.pop_back();
        uncovered_draws_ -= model_.weight[row];
    }

    // Stands for "no position": a covered row in where_, a column not chosen in chosen_at_.
    static constexpr std::uint32_t kCovered = ~std::uint32_t{0};
    const CoverModel& model_;
    std::vector<std::vector<std::uint32_t>> columns_of_;
    std::vector<std::uint32_t> count_;
    std::vector<std::uint32_t> where_;
    std::vector<std::uint32_t> uncovered_;
    std::vector<std::uint32_t> chosen_;
    std::vector<std::uint32_t> chosen_at_;
    std::int64_t uncovered_draws_ = 0;
    std::int64_t tickets_ = 0;
};

// Heaviest orbits are tried first, ties by number so that list order has no say. loss_of is read
// afresh after each removal: of two orbits that alone cover the same rows, only the first goes.
void drop_unneeded(CoverState& state, const CoverModel& model) {
    for (bool dropped = true; dropped;) {
        dropped = false;
        // A copy, because remove reorders the list being walked.
        std::vector<std::uint32_t> chosen = state.chosen();
        std::sort(chosen.begin(), chosen.end(), [&](std::uint32_t a, std::uint32_t b) {
            return model.weight[a] > model.weight[b] ||
                   (model.weight[a] == model.weight[b] && a < b);
        });
        for (auto column : chosen) {
            if (state.loss_of(column) == 0) {
                state.remove(column);
                dropped = true;
            }
        }
    }
}

// Compares draws lost per ticket freed: losing 12 draws for 6 tickets (2.0) is preferred to losing
// 5 for 2 (2.5). The chosen list must not be empty.
void drop_least_needed(CoverState& state, const CoverModel& model) {
    std::uint32_t best = state.chosen().front();
    double best_loss = -1;
    for (auto column : state.chosen()) {
        const double loss = static_cast<double>(state.loss_of(column)) / model.weight[column];
        if (best_loss < 0 || loss < best_loss) {
            best = column;
            best_loss = loss;
        }
    }
    state.remove(best);
}

class Annealer {
  public:
    Annealer(const CoverModel& model, const OrbitAnnealSettings& settings)
        : model_(model), settings_(settings), state_(model), rng_(settings.seed) {
        const double tickets = std::accumulate(model.weight.begin(), model.weight.end(), 0.0);
        mean_orbit_ = tickets / static_cast<double>(model.weight.size());
    }

    std::vector<std::uint32_t> run(const std::vector<std::uint32_t>& start, const CoverSink& sink) {
        for (auto column : start) {
            state_.add(column);
        }
        drop_unneeded(state_, model_);
        std::vector<std::uint32_t> best = state_.chosen();
        sink(best);
        budget_ = state_.tickets();
        // Each orbit left by drop_unneeded is the sole cover of some draw, so dropping one always
        // reopens the cover and lowers the budget: shedding 9 tickets from 60 caps the next cover
        // at 51. At least two orbits are needed, so that one remains to swap.
        while (used_ < settings_.moves && state_.chosen().size() > 1) {
            drop_least_needed(state_, model_);
            budget_ = state_.tickets();
            while (state_.uncovered_draws() > 0 && used_ < settings_.moves) {
                cool_once();
            }
            if (state_.uncovered_draws() > 0) {
                break;
            }
            drop_unneeded(state_, model_);
            best = state_.chosen();
            sink(best);
        }
        return best;
    }

  private:
    void cool_once() {
        // Cooling is geometric: with the default settings the temperature falls from 1.0 to 0.05
        // average orbits, passing about 0.22 halfway.
        const double steps = static_cast<double>(std::max<std::uint64_t>(1, settings_.level_moves));
        const double factor = std::pow(settings_.cold / settings_.hot, 1.0 / steps);
        double temperature = settings_.hot * mean_orbit_;
        for (std::uint64_t step = 0; step < settings_.level_moves && used_ < settings_.moves;
             ++step, ++used_, temperature *= factor) {
            // Tested before each move, since try_move takes a remainder by the number of uncovered
            // rows.
            if (state_.uncovered_draws() == 0) {
                return;
            }
            try_move(temperature);
        }
    }

    // An orbit that covers a random uncovered draw orbit comes in, a random chosen orbit that
    // leaves room in the budget goes out.
    void try_move(double temperature) {
        const auto& uncovered = state_.uncovered();
        const auto row = uncovered[rng_() % uncovered.size()];
        const auto& candidates = state_.columns_of(row);
        const auto in = candidates[rng_() % candidates.size()];
        const auto& chosen = state_.chosen();
        const auto out = chosen[rng_() % chosen.size()];
        // At 51 tickets with a budget of 51, trading an orbit of 9 for one of 10 is refused. A
        // refused move still uses up one of the moves.
        if (state_.is_chosen(in) ||
            state_.tickets() - model_.weight[out] + model_.weight[in] > budget_) {
            return;
        }
        const std::int64_t delta = state_.swap_delta(out, in);
        // Metropolis rule: a swap that uncovers no more draws is taken outright; one that uncovers
        // 10 more passes with probability 0.37 at temperature 10 and almost never at 0.5.
        if (delta <= 0 || unit_(rng_) < std::exp(-static_cast<double>(delta) / temperature)) {
            state_.remove(out);
            state_.add(in);
        }
    }

    const CoverModel& model_;
    OrbitAnnealSettings settings_;
    CoverState state_;
    std::mt19937_64 rng_;
    std::uniform_real_distribution<double> unit_{0.0, 1.0};
    double mean_orbit_ = 1;
    std::int64_t budget_ = 0;
    std::uint64_t used_ = 0;
};

}  // namespace

std::vector<std::uint32_t> greedy_cover(const CoverModel& model) {
    CoverState state(model);
    while (state.uncovered_draws() > 0) {
        // Picks the most newly covered draws per ticket: 16 for 4 tickets beats 30 for 10, and
        // ties go to the lowest column. The loop relies on each row having a column that covers
        // it.
        std::uint32_t best = 0;
        double best_ratio = -1;
        for (std::uint32_t column = 0; column < model.weight.size(); ++column) {
            const double ratio = static_cast<double>(state.gain_of(column)) / model.weight[column];
            if (!state.is_chosen(column) && ratio > best_ratio) {
                best = column;
                best_ratio = ratio;
            }
        }
        state.add(best);
    }
    drop_unneeded(state, model);
    return state.chosen();
}

std::vector<std::uint32_t> anneal_cover(const CoverModel& model,
                                        const OrbitAnnealSettings& settings,
                                        std::vector<std::uint32_t> start, const CoverSink& sink) {
    if (start.empty()) {
        start = greedy_cover(model);
    }
    return Annealer(model, settings).run(start, sink);
}

}  // namespace orbit_cover_ilp
