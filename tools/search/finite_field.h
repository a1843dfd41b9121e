// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

namespace wheelwright::search {

// The field of q = p^e elements, coded 0..q-1 as the base-p digits of a polynomial over GF(p)
// modulo a primitive polynomial, so that the element coded p (the polynomial x) generates the
// multiplicative group. Tables are small: the groups we prescribe act on at most 64 points.
class finite_field {
  public:
    // Throws std::invalid_argument unless q is a prime power from 2 to 64.
    explicit finite_field(int q);

    int size() const { return q_; }
    int add(int a, int b) const { return add_[index(a, b)]; }
    int multiply(int a, int b) const { return multiply_[index(a, b)]; }
    int negative(int a) const;
    int inverse(int a) const;  // a != 0
    // A generator of the multiplicative group.
    int primitive() const { return primitive_; }
    // primitive()^k.
    int power_of_primitive(int k) const;

  private:
    std::size_t index(int a, int b) const {
        return static_cast<std::size_t>(a) * static_cast<std::size_t>(q_) +
               static_cast<std::size_t>(b);
    }
    bool build_tables(const std::vector<int>& modulus);

    int q_ = 0;
    int p_ = 0;
    int e_ = 0;
    int primitive_ = 0;
    std::vector<int> add_;
    std::vector<int> multiply_;
};

}  // namespace wheelwright::search
