// lotto-anneal: simulated annealing for wheels of a fixed size, in the manner of Nurmela and
// Östergård. The state is a list of tickets; the cost is the number of draws (five positions of
// the pool) that meet no ticket in t positions. A move picks an uncovered draw and a ticket that
// meets it in t - 1 positions, and swaps one of that ticket's other positions for one of the
// draw's, so that the ticket now covers the draw. Each time the cost reaches 0 the wheel is
// checked, written, and the ticket whose loss uncovers least is dropped, and the search goes on
// one ticket smaller. One cooling schedule spans the whole budget of moves. Deterministic for a
// seed: the schedule counts moves, not seconds.
//
// usage: lotto-anneal T POOL START_TICKETS MOVES SEED OUT_FILE [FLOOR [HOT COLD]]
//   stops when MOVES moves are spent, or at FLOOR tickets.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "engine/guarantee_check.h"

namespace {

using draw = std::array<std::uint8_t, 5>;  // 0-based positions, ascending

struct settings {
    int t = 4;
    int pool = 0;
    int start_tickets = 0;
    long moves_per_size = 0;
    std::uint64_t seed = 1;
    std::string out;
    int floor = 1;
    double hot = 0.6;    // temperature at the start of the schedule
    double cold = 0.02;  // and at its end
};

class draw_index {
  public:
    explicit draw_index(int pool) : binom_(pool + 1) {
        for (int n = 0; n <= pool; ++n) {
            binom_[std::size_t(n)][0] = 1;
            for (int k = 1; k < 6; ++k) {
                binom_[std::size_t(n)][std::size_t(k)] =
                    n ? binom_[std::size_t(n - 1)][std::size_t(k - 1)] +
                            binom_[std::size_t(n - 1)][std::size_t(k)]
                      : 0;
            }
        }
        draw d{};
        all_.reserve(binom_[std::size_t(pool)][5]);
        enumerate(pool, d, 0, 0);
        std::sort(all_.begin(), all_.end(),
                  [this](const draw& a, const draw& b) { return rank(a) < rank(b); });
    }
    std::uint32_t rank(const draw& d) const {  // colexicographic
        std::uint32_t r = 0;
        for (std::size_t i = 0; i < 5; ++i)
            r += binom_[d[i]][i + 1];
        return r;
    }
    const draw& at(std::uint32_t r) const { return all_[r]; }
    std::size_t size() const { return all_.size(); }

  private:
    void enumerate(int pool, draw& d, std::size_t depth, int from) {
        if (depth == 5) {
            all_.push_back(d);
            return;
        }
        for (int p = from; p < pool; ++p) {
            d[depth] = std::uint8_t(p);
            enumerate(pool, d, depth + 1, p + 1);
        }
    }
    std::vector<std::array<std::uint32_t, 6>> binom_;
    std::vector<draw> all_;
};

class annealer {
  public:
    explicit annealer(const settings& s)
        : s_(s), index_(s.pool), count_(index_.size(), 0), where_(index_.size(), 0), rng_(s.seed) {
        for (std::uint32_t d = 0; d < index_.size(); ++d)
            add_uncovered(d);
        for (int i = 0; i < s.start_tickets; ++i) {
            tickets_.push_back(index_.at(std::uint32_t(rng_() % index_.size())));
            cover(tickets_.back(), +1);
        }
    }

    // One schedule, hot to cold, over the whole budget of moves: each wheel found is written, and
    // the search goes on one ticket smaller at the temperature it has reached.
    void run() {
        while (int(tickets_.size()) >= s_.floor) {
            if (!anneal_to_zero()) {
                std::cerr << "no wheel of " << tickets_.size()
                          << " tickets within the move budget\n";
                return;
            }
            write();
            if (int(tickets_.size()) == s_.floor) return;
            drop_cheapest();
        }
    }

  private:
    // The draws that meet ticket `b` in at least t positions: b itself, and for t = 4 every
    // draw that swaps one position of b (and for t = 3 also those that swap two).
    template <class F>
    void for_ball(const draw& b, F&& f) const {
        std::array<bool, 64> in{};
        for (const auto p : b)
            in[p] = true;
        std::vector<std::uint8_t> out;
        for (int p = 0; p < s_.pool; ++p) {
            if (!in[std::size_t(p)]) out.push_back(std::uint8_t(p));
        }
        f(index_.rank(b));
        for (std::size_t i = 0; i < 5; ++i) {
            for (const auto y : out) {
                draw d = b;
                d[i] = y;
                std::sort(d.begin(), d.end());
                f(index_.rank(d));
            }
        }
        if (s_.t != 3) return;
        for (std::size_t i = 0; i < 5; ++i) {
            for (std::size_t j = i + 1; j < 5; ++j) {
                for (std::size_t a = 0; a < out.size(); ++a) {
                    for (std::size_t c = a + 1; c < out.size(); ++c) {
                        draw d = b;
                        d[i] = out[a];
                        d[j] = out[c];
                        std::sort(d.begin(), d.end());
                        f(index_.rank(d));
                    }
                }
            }
        }
    }

    void add_uncovered(std::uint32_t d) {
        where_[d] = std::uint32_t(uncovered_.size());
        uncovered_.push_back(d);
    }
    void remove_uncovered(std::uint32_t d) {
        const auto last = uncovered_.back();
        uncovered_[where_[d]] = last;
        where_[last] = where_[d];
        uncovered_.pop_back();
    }
    void cover(const draw& b, int sign) {
        for_ball(b, [&](std::uint32_t d) {
            if (sign > 0 && count_[d]++ == 0) remove_uncovered(d);
            if (sign < 0 && --count_[d] == 0) add_uncovered(d);
        });
    }

    static int shared(const draw& a, const draw& b) {
        int n = 0;
        for (const auto x : a)
            n += int(std::count(b.begin(), b.end(), x));
        return n;
    }

    // One annealing schedule from hot to cold; true once every draw is covered.
    bool anneal_to_zero() {
        const double hot = s_.hot, cold = s_.cold;
        std::vector<std::size_t> near;
        for (; moves_done_ < s_.moves_per_size; ++moves_done_) {
            if (uncovered_.empty()) return true;
            const double temperature =
                hot * std::pow(cold / hot, double(moves_done_) / double(s_.moves_per_size));
            const draw& d = index_.at(uncovered_[rng_() % uncovered_.size()]);
            near.clear();
            for (std::size_t i = 0; i < tickets_.size(); ++i) {
                if (shared(tickets_[i], d) == s_.t - 1) near.push_back(i);
            }
            if (near.empty()) continue;
            try_move(near[rng_() % near.size()], d, temperature);
        }
        return uncovered_.empty();
    }

    void try_move(std::size_t i, const draw& d, double temperature) {
        const draw old = tickets_[i];
        std::vector<std::size_t> leaving;
        std::vector<std::uint8_t> entering;
        for (std::size_t k = 0; k < 5; ++k) {
            if (std::find(d.begin(), d.end(), old[k]) == d.end()) leaving.push_back(k);
        }
        for (const auto p : d) {
            if (std::find(old.begin(), old.end(), p) == old.end()) entering.push_back(p);
        }
        draw next = old;
        next[leaving[rng_() % leaving.size()]] = entering[rng_() % entering.size()];
        std::sort(next.begin(), next.end());
        const auto before = long(uncovered_.size());
        cover(old, -1);
        cover(next, +1);
        const long delta = long(uncovered_.size()) - before;
        if (delta <= 0 ||
            std::uniform_real_distribution<>(0, 1)(rng_) < std::exp(-double(delta) / temperature)) {
            tickets_[i] = next;
            return;
        }
        cover(next, -1);
        cover(old, +1);
    }

    void drop_cheapest() {
        std::size_t best = 0;
        long best_loss = -1;
        for (std::size_t i = 0; i < tickets_.size(); ++i) {
            long loss = 0;
            for_ball(tickets_[i], [&](std::uint32_t d) { loss += count_[d] == 1; });
            if (best_loss < 0 || loss < best_loss) {
                best_loss = loss;
                best = i;
            }
        }
        cover(tickets_[best], -1);
        tickets_.erase(tickets_.begin() + long(best));
    }

    // Written only after the exhaustive check agrees; tickets sorted, duplicates dropped.
    void write() {
        std::vector<draw> sorted = tickets_;
        for (auto& tk : sorted)
            std::sort(tk.begin(), tk.end());
        std::sort(sorted.begin(), sorted.end());
        sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
        std::vector<std::uint8_t> pattern;
        for (const auto& tk : sorted) {
            for (const auto p : tk)
                pattern.push_back(std::uint8_t(p + 1));
        }
        if (!wheelwright::meets_guarantee(s_.t, s_.pool, pattern)) {
            std::cerr << "internal fault: the exhaustive check refuses the wheel\n";
            std::exit(3);
        }
        std::ofstream out(s_.out);
        out << "# method: lotto-anneal (annealing on a fixed number of tickets, dropping one per "
               "success)\n"
            << "# command: lotto-anneal " << s_.t << ' ' << s_.pool << ' ' << s_.start_tickets
            << ' ' << s_.moves_per_size << ' ' << s_.seed << " OUT " << s_.floor << "\n"
            << "wheel " << s_.t << "/5 " << s_.pool << "\ntickets " << sorted.size() << '\n';
        for (const auto& tk : sorted) {
            out << tk[0] + 1 << ' ' << tk[1] + 1 << ' ' << tk[2] + 1 << ' ' << tk[3] + 1 << ' '
                << tk[4] + 1 << '\n';
        }
        std::cout << s_.t << "/5 " << s_.pool << ": " << sorted.size() << " tickets" << std::endl;
    }

    settings s_;
    draw_index index_;
    std::vector<int> count_;
    std::vector<std::uint32_t> where_;
    std::vector<std::uint32_t> uncovered_;
    std::vector<draw> tickets_;
    std::mt19937_64 rng_;
    long moves_done_ = 0;  // of the one schedule, across every size
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 7) {
        std::cerr
            << "usage: lotto-anneal T POOL START_TICKETS MOVES_PER_SIZE SEED OUT_FILE [FLOOR]\n";
        return 2;
    }
    settings s;
    s.t = std::atoi(argv[1]);
    s.pool = std::atoi(argv[2]);
    s.start_tickets = std::atoi(argv[3]);
    s.moves_per_size = std::atol(argv[4]);
    s.seed = std::strtoull(argv[5], nullptr, 10);
    s.out = argv[6];
    s.floor = argc > 7 ? std::atoi(argv[7]) : 1;
    if (argc > 9) {
        s.hot = std::atof(argv[8]);
        s.cold = std::atof(argv[9]);
    }
    if ((s.t != 3 && s.t != 4) || s.pool < 7 || s.pool > 59 || s.start_tickets < 1 ||
        s.moves_per_size < 1) {
        std::cerr << "lotto-anneal: T is 3 or 4, POOL 7..59, sizes and moves positive\n";
        return 2;
    }
    annealer(s).run();
}
