#pragma once
// Fixed-capacity arrays indexed from 1, as the engineering data is numbered
// (layer 1 is the top layer, node 1 the pile head). An index outside
// 1..N is a programming error and stops the program with a message rather
// than reading a neighbouring record.
#include <array>
#include <cstdio>
#include <cstdlib>

namespace onebased_detail {
[[noreturn]] inline void OutOfRange(long index, long lo, long hi) {
  std::fprintf(stderr, "index %ld outside %ld..%ld\n", index, lo, hi);
  std::abort();
}
}  // namespace onebased_detail

template <class T, int N>
struct Arr1 {
  std::array<T, N> v{};

  T& operator[](int i) {
    if (i < 1 || i > N) onebased_detail::OutOfRange(i, 1, N);
    return v[static_cast<std::size_t>(i - 1)];
  }
  const T& operator[](int i) const {
    if (i < 1 || i > N) onebased_detail::OutOfRange(i, 1, N);
    return v[static_cast<std::size_t>(i - 1)];
  }
  static constexpr int size() { return N; }
  T* data() { return v.data(); }
  const T* data() const { return v.data(); }
  void fill(const T& x) { v.fill(x); }
  bool operator==(const Arr1&) const = default;
};

// Two-dimensional array A(r, c), both indices from 1, stored column by
// column so that one column (for example the eight parameters of one layer)
// is contiguous.
template <class T, int R, int C>
struct Arr2 {
  std::array<T, static_cast<std::size_t>(R) * C> v{};

  T& operator()(int r, int c) {
    check(r, c);
    return v[static_cast<std::size_t>(c - 1) * R + static_cast<std::size_t>(r - 1)];
  }
  const T& operator()(int r, int c) const {
    check(r, c);
    return v[static_cast<std::size_t>(c - 1) * R + static_cast<std::size_t>(r - 1)];
  }
  static constexpr int rows() { return R; }
  static constexpr int cols() { return C; }
  void fill(const T& x) { v.fill(x); }
  bool operator==(const Arr2&) const = default;

 private:
  static void check(int r, int c) {
    if (r < 1 || r > R) onebased_detail::OutOfRange(r, 1, R);
    if (c < 1 || c > C) onebased_detail::OutOfRange(c, 1, C);
  }
};
