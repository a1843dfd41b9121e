#!/usr/bin/env python3
"""Generators of permutation groups for `orbit-cover-ilp --group file:GROUP.gens`.

    subgroups.py Q ORDER [--psl] [--seed S] [--tries N] > GROUP.gens
    subgroups.py --ring N A [A ...] > GROUP.gens
    subgroups.py --affine Q ORDER > GROUP.gens
    subgroups.py --within GROUP.gens ORDER [--seed S] > SUBGROUP.gens

The first form finds a subgroup of PGL(2,q) of a given order, acting on the projective line.
The second writes x -> x + 1 and x -> A x on the integers modulo N (points 1..N are 0..N-1):
the affine maps of a ring rather than a field, for pools such as 21 with no field to match.
The third writes x -> a x + b on GF(q) with a in the multiplicative subgroup of the given order
and b over the whole field; unlike wheel-search's agl1:q:d it keeps every translation when the
multipliers lie in a subfield.
The fourth finds a subgroup of the given order inside a group already in a file, for a search
that anneals over the smaller orbits of a subgroup from a wheel of the larger group's orbits.

Points 1..q are the field's elements 0..q-1 (base-p digits of polynomial coefficients, as
wheel-search numbers them) and point q+1 is infinity. Two random elements whose orders divide
ORDER are kept when they generate a group of exactly ORDER elements; the first such pair is
written, one permutation per line, for `orbit-cover-ilp --group file:GROUP.gens`.
Subgroups such as A4, S4 and A5 of PSL(2,q) act on q+1 points with few fixed points and give
orbit models of a useful size. Deterministic for its seed.
"""
import argparse
import itertools
import math
import random
import sys


class Field:
    """GF(p^k), elements 0..q-1 as base-p digit strings of polynomial coefficients."""

    def __init__(self, q):
        self.p = next(d for d in range(2, q + 1) if q % d == 0)
        self.k = 0
        rest = q
        while rest > 1:
            if rest % self.p:
                raise SystemExit("q is not a prime power")
            rest //= self.p
            self.k += 1
        self.q = q
        self.mul_table = self._find_field()

    def digits(self, a):
        return [a // self.p**i % self.p for i in range(self.k)]

    def number(self, digits):
        return sum(d * self.p**i for i, d in enumerate(digits))

    def add(self, a, b):
        return self.number([(x + y) % self.p for x, y in zip(self.digits(a), self.digits(b))])

    def neg(self, a):
        return self.number([(-x) % self.p for x in self.digits(a)])

    def _product(self, a, b, modulus):
        x, y = self.digits(a), self.digits(b)
        z = [0] * (2 * self.k)
        for i, j in itertools.product(range(self.k), repeat=2):
            z[i + j] = (z[i + j] + x[i] * y[j]) % self.p
        for d in range(2 * self.k - 1, self.k - 1, -1):
            for i in range(self.k):
                z[d - self.k + i] = (z[d - self.k + i] - z[d] * modulus[i]) % self.p
            z[d] = 0
        return self.number(z[: self.k])

    def _find_field(self):
        # A modulus is right when some element's powers reach every non-zero element.
        for code in range(self.q):
            modulus = self.digits(code)
            table = [[self._product(a, b, modulus) for b in range(self.q)] for a in range(self.q)]
            for g in range(1, self.q):
                seen, x = set(), 1
                while x not in seen:
                    seen.add(x)
                    x = table[x][g]
                if len(seen) == self.q - 1:
                    return table
        raise SystemExit("no field found")

    def mul(self, a, b):
        return self.mul_table[a][b]

    def inv(self, a):
        return next(b for b in range(1, self.q) if self.mul(a, b) == 1)


def moebius(field, a, b, c, d):
    """x -> (a x + b) / (c x + d) on points 0..q-1 and infinity q."""
    q, images = field.q, []
    for x in range(q + 1):
        if x == q:
            top, bottom = a, c
        else:
            top = field.add(field.mul(a, x), b)
            bottom = field.add(field.mul(c, x), d)
        images.append(q if bottom == 0 else field.mul(top, field.inv(bottom)))
    return tuple(images)


def compose(f, g):
    return tuple(f[x] for x in g)


def order_of(perm):
    identity, power, n = tuple(range(len(perm))), perm, 1
    while power != identity:
        power, n = compose(perm, power), n + 1
    return n


def closure_size(generators, limit):
    identity = tuple(range(len(generators[0])))
    seen, frontier = {identity}, [identity]
    while frontier:
        nxt = []
        for element in frontier:
            for g in generators:
                product = compose(g, element)
                if product not in seen:
                    seen.add(product)
                    if len(seen) > limit:
                        return len(seen)
                    nxt.append(product)
        frontier = nxt
    return len(seen)


def random_element(field, rng, psl):
    while True:
        a, b, c, d = (rng.randrange(field.q) for _ in range(4))
        det = field.add(field.mul(a, d), field.neg(field.mul(b, c)))
        if det == 0:
            continue
        if psl and field.q % 2 == 1:
            # PSL: the determinant must be a square.
            if not any(field.mul(s, s) == det for s in range(1, field.q)):
                continue
        return moebius(field, a, b, c, d)


def ring_affine(n, multipliers):
    for a in multipliers:
        if math.gcd(a, n) != 1:
            raise SystemExit(f"{a} is not a unit modulo {n}")
    print(f"# x -> x + 1 and x -> a x modulo {n}, a in {' '.join(map(str, multipliers))};"
          f" subgroups.py --ring {n} {' '.join(map(str, multipliers))}")
    print(" ".join(str((x + 1) % n + 1) for x in range(n)))
    for a in multipliers:
        print(" ".join(str(a * x % n + 1) for x in range(n)))
    return 0


def field_affine(q, order):
    field = Field(q)
    if (q - 1) % order:
        raise SystemExit(f"no multipliers of order {order} in GF({q})")
    primitive = next(g for g in range(1, q) if order_of_element(field, g) == q - 1)
    scale = 1
    for _ in range((q - 1) // order):
        scale = field.mul(scale, primitive)
    print(f"# x -> a x + b on GF({q}), a of order dividing {order}, every b;"
          f" subgroups.py --affine {q} {order}")
    for place in range(field.k):
        step = field.p**place
        print(" ".join(str(field.add(x, step) + 1) for x in range(q)))
    print(" ".join(str(field.mul(scale, x) + 1) for x in range(q)))
    return 0


def order_of_element(field, g):
    x, n = g, 1
    while x != 1:
        x, n = field.mul(x, g), n + 1
    return n


def read_generators(path):
    with open(path) as lines:
        rows = [line.split() for line in lines if line.strip() and not line.startswith("#")]
    return [tuple(int(x) - 1 for x in row) for row in rows]


def elements_of(generators):
    identity = tuple(range(len(generators[0])))
    seen, frontier = {identity}, [identity]
    while frontier:
        frontier = [compose(g, e) for e in frontier for g in generators]
        frontier = [e for e in dict.fromkeys(frontier) if e not in seen]
        seen.update(frontier)
    return sorted(seen)


def subgroup_within(path, order, seed, tries=100000):
    elements = elements_of(read_generators(path))
    if len(elements) % order:
        raise SystemExit(f"the group has {len(elements)} elements, no subgroup of {order}")
    rng = random.Random(seed)
    candidates = [e for e in elements if order % order_of(e) == 0 and order_of(e) > 1]
    for attempt in range(tries):
        pair = [rng.choice(candidates), rng.choice(candidates)]
        if closure_size(pair, order) == order:
            print(f"# subgroup of order {order} of the group of {path} ({len(elements)} elements);"
                  f" subgroups.py --within {path} {order} --seed {seed}, pair {attempt + 1}")
            for g in pair:
                print(" ".join(str(x + 1) for x in g))
            return 0
    print(f"no subgroup of order {order} found in {tries} tries", file=sys.stderr)
    return 1


def main():
    if len(sys.argv) > 3 and sys.argv[1] == "--within":
        seed = int(sys.argv[5]) if len(sys.argv) > 5 and sys.argv[4] == "--seed" else 1
        return subgroup_within(sys.argv[2], int(sys.argv[3]), seed)
    if len(sys.argv) > 3 and sys.argv[1] == "--affine":
        return field_affine(int(sys.argv[2]), int(sys.argv[3]))
    if len(sys.argv) > 2 and sys.argv[1] == "--ring":
        return ring_affine(int(sys.argv[2]), [int(a) for a in sys.argv[3:]])
    parser = argparse.ArgumentParser()
    parser.add_argument("q", type=int)
    parser.add_argument("order", type=int)
    parser.add_argument("--psl", action="store_true")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--tries", type=int, default=200000)
    args = parser.parse_args()
    field, rng = Field(args.q), random.Random(args.seed)
    for attempt in range(args.tries):
        pair = []
        while len(pair) < 2:
            g = random_element(field, rng, args.psl)
            if args.order % order_of(g) == 0 and order_of(g) > 1:
                pair.append(g)
        if closure_size(pair, args.order) == args.order:
            print(f"# subgroup of order {args.order} of {'PSL' if args.psl else 'PGL'}(2,{args.q})"
                  f" on {args.q + 1} points; subgroups.py {args.q} {args.order}"
                  f"{' --psl' if args.psl else ''} --seed {args.seed}, pair {attempt + 1}")
            for g in pair:
                print(" ".join(str(x + 1) for x in g))
            return 0
    print(f"no subgroup of order {args.order} found in {args.tries} tries", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
