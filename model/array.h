// Fixed-size arrays with inclusive upper bounds, indexed like the model's
// tables: Arr<float, 6, 20> has indices 0..6 and 0..20. Every access is
// range-checked: a bad index throws instead of corrupting the model.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace Module1 {

// Takes the bad index and the inclusive bound of its dimension, and never returns, so offset and
// at hand back an offset only after every index has passed its check.
[[noreturn]] void indexError(long long index, long long bound);

template <class T, long long... Bounds>
class Arr {
    // The element count is the product of each bound plus one, since bounds are inclusive:
    // Arr<float, 6, 20> holds 7 × 21 = 147 elements.
    static constexpr std::size_t kSize = ((static_cast<std::size_t>(Bounds) + 1) * ...);
    static constexpr std::array<long long, sizeof...(Bounds)> kBounds{Bounds...};

public:
    // Every element starts as T{}, which is zero for numbers.
    Arr() { v_.fill(T{}); }

    template <class... I>
    T& operator()(I... idx)
    {
        return v_[offset(idx...)];
    }
    template <class... I>
    const T& operator()(I... idx) const
    {
        return v_[offset(idx...)];
    }

    // The inclusive upper bound of dimension dim, counted from 0.
    static constexpr long long bound(std::size_t dim) { return kBounds[dim]; }
    void fill(const T& value) { v_.fill(value); }
    T* data() { return v_.data(); }

private:
    template <class... I>
    static std::size_t offset(I... idx)
    {
        static_assert(sizeof...(I) == sizeof...(Bounds), "wrong number of indices");
        const long long ids[] = {static_cast<long long>(idx)...};
        std::size_t off = 0;
        for (std::size_t k = 0; k < sizeof...(Bounds); ++k) {
            // Each index is checked before it adds to the offset, so a bad one never reaches v_.
            if (ids[k] < 0 || ids[k] > kBounds[k])
                indexError(ids[k], kBounds[k]);
            // Row-major, with the last index varying fastest: in Arr<float, 6, 20>, (2, 5) gives 0
            // × 7 + 2 = 2, then 2 × 21 + 5 = 47.
            off = off * static_cast<std::size_t>(kBounds[k] + 1) + static_cast<std::size_t>(ids[k]);
        }
        return off;
    }

    std::array<T, kSize> v_;
};

// Arrays whose bounds change at run time (the cyclic-voltammetry work arrays).
template <class T>
class DynArr1 {
public:
    explicit DynArr1(long long n = 1) { redim(n); }
    void redim(long long n)
    {
        // A negative size becomes 0, leaving one element; assign discards the old contents and
        // resets every element to T{}.
        n_ = std::max(0LL, n);
        v_.assign(static_cast<std::size_t>(n_ + 1), T{});
    }
    T& operator()(long long i)
    {
        check(i);
        return v_[static_cast<std::size_t>(i)];
    }
    const T& operator()(long long i) const
    {
        check(i);
        return v_[static_cast<std::size_t>(i)];
    }
    long long ubound() const { return n_; }
    // Elements 0..ubound() one after another.
    T* data() { return v_.data(); }

private:
    void check(long long i) const
    {
        if (i < 0 || i > n_)
            indexError(i, n_);
    }
    long long n_ = 0;
    std::vector<T> v_;
};

template <class T>
class DynArr2 {
public:
    DynArr2(long long n = 1, long long m = 1) { redim(n, m); }
    void redim(long long n, long long m)
    {
        n_ = std::max(0LL, n);
        m_ = std::max(0LL, m);
        v_.assign(static_cast<std::size_t>((n_ + 1) * (m_ + 1)), T{});
    }
    T& operator()(long long i, long long j) { return v_[at(i, j)]; }
    const T& operator()(long long i, long long j) const { return v_[at(i, j)]; }
    // Any dim other than 0 returns the second bound.
    long long ubound(int dim) const { return dim == 0 ? n_ : m_; }
    // Element (i, j) at i * (ubound(1) + 1) + j.
    T* data() { return v_.data(); }

private:
    std::size_t at(long long i, long long j) const
    {
        if (i < 0 || i > n_)
            indexError(i, n_);
        if (j < 0 || j > m_)
            indexError(j, m_);
        // With m_ = 4, each row holds 5 elements, so (2, 1) sits at 2 × 5 + 1 = 11.
        return static_cast<std::size_t>(i * (m_ + 1) + j);
    }
    long long n_ = 0, m_ = 0;
    std::vector<T> v_;
};

} // namespace Module1
