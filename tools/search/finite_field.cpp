// SPDX-License-Identifier: MIT
#include "tools/search/finite_field.h"

#include <stdexcept>

namespace wheelwright::search {
namespace {

// Builds addition and multiplication tables for a field of q elements, each coded as an integer
// whose base-p digits, lowest first, are polynomial coefficients. The constructor splits q into p
// and e, then tries one modulus after another; build_tables fills both tables for a modulus and
// accepts it only if its generator test passes. The remaining methods scan or multiply through the
// finished tables.
std::vector<int> digits_of(int value, int p, int e) {
    std::vector<int> digits(static_cast<std::size_t>(e));
    for (auto& d : digits) {
        d = value % p;
        value /= p;
    }
    return digits;
}

int value_of(const std::vector<int>& digits, int p) {
    int value = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it)
        value = value * p + *it;
    return value;
}

// Product of two polynomials of degree < e, reduced by the monic modulus x^e + sum m_i x^i.
std::vector<int> product_mod(const std::vector<int>& a, const std::vector<int>& b,
                             const std::vector<int>& modulus, int p) {
    const std::size_t e = a.size();
    std::vector<int> full(2 * e, 0);
    for (std::size_t i = 0; i < e; ++i)
        for (std::size_t j = 0; j < e; ++j)
            full[i + j] = (full[i + j] + a[i] * b[j]) % p;
    // Highest power first, since replacing x^top by lower terms can change coefficients still at
    // or above x^e, which a later turn must reduce.
    for (std::size_t top = 2 * e - 1; top >= e; --top) {
        const int c = full[top];
        if (c == 0) continue;
        full[top] = 0;
        // Modulo the modulus, x^e equals minus the sum of m_i x^i, hence the subtraction; adding p
        // before the last % corrects negative remainders.
        for (std::size_t i = 0; i < e; ++i)
            full[top - e + i] = ((full[top - e + i] - c * modulus[i]) % p + p) % p;
    }
    full.resize(e);
    return full;
}

}  // namespace

finite_field::finite_field(int q) : q_(q) {
    if (q < 2 || q > 64) throw std::invalid_argument("field sizes run from 2 to 64");
    // The least divisor above 1 is prime. For q = 12 it is 2, and the divisions give 6, then 3,
    // where 3 % 2 is not 0 and the constructor throws.
    for (int d = 2; d <= q; ++d) {
        if (q % d == 0) {
            p_ = d;
            break;
        }
    }
    for (int r = q; r > 1; r /= p_) {
        if (r % p_ != 0) throw std::invalid_argument(std::to_string(q) + " is no prime power");
        ++e_;
    }
    // Try the monic polynomials of degree e in turn until x generates the multiplicative group.
    const int candidates = q_;
    for (int code = 0; code < candidates; ++code) {
        if (build_tables(digits_of(code, p_, e_))) return;
    }
    throw std::invalid_argument("no primitive polynomial found for " + std::to_string(q));
}

bool finite_field::build_tables(const std::vector<int>& modulus) {
    const auto size = static_cast<std::size_t>(q_) * static_cast<std::size_t>(q_);
    add_.assign(size, 0);
    multiply_.assign(size, 0);
    for (int a = 0; a < q_; ++a) {
        const auto da = digits_of(a, p_, e_);
        for (int b = 0; b < q_; ++b) {
            const auto db = digits_of(b, p_, e_);
            std::vector<int> sum(static_cast<std::size_t>(e_));
            for (std::size_t i = 0; i < sum.size(); ++i)
                sum[i] = (da[i] + db[i]) % p_;
            add_[index(a, b)] = value_of(sum, p_);
            multiply_[index(a, b)] = value_of(product_mod(da, db, modulus, p_), p_);
        }
    }
    // The candidate generator: x itself, or for a prime field the least primitive root.
    for (int g = (e_ == 1 ? 2 : p_); g < q_ || q_ == 2; ++g) {
        if (q_ == 2) {
            primitive_ = 1;
            return true;
        }
        // Counts the powers of g until they return to 1. For q = 4 the modulus x^2 + 1 gives order
        // 2 and fails, while x^2 + x + 1 runs through 2, 3, 1 for order 3 and passes.
        int order = 1;
        for (int x = g; x != 1; x = multiply(x, g)) {
            // Without this exit, powers that fall to 0 or circle without meeting 1 would loop
            // forever.
            if (x == 0 || order >= q_) {
                order = 0;
                break;
            }
            ++order;
        }
        if (order == q_ - 1) {
            primitive_ = g;
            return true;
        }
        // With e > 1 only x is tested, so a failure sends the constructor to the next modulus.
        if (e_ > 1) return false;
    }
    return false;
}

int finite_field::negative(int a) const {
    for (int b = 0; b < q_; ++b)
        if (add(a, b) == 0) return b;
    throw std::logic_error("no additive inverse");
}

int finite_field::inverse(int a) const {
    for (int b = 1; b < q_; ++b)
        if (multiply(a, b) == 1) return b;
    throw std::invalid_argument("zero has no inverse");
}

int finite_field::power_of_primitive(int k) const {
    int x = 1;
    for (int i = 0; i < k; ++i)
        x = multiply(x, primitive_);
    return x;
}

}  // namespace wheelwright::search
