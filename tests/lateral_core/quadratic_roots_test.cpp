#include "lateral/core/beam/quadratic_roots.h"

#include <gtest/gtest.h>

namespace {

struct RootCase {
  double a, b, c;
  int flag;
  double x1, x2, x0;  // NaN marks an output that must stay untouched
};

TEST(QuadraticRoots, EveryCaseWritesOnlyItsOwnOutputs) {
  const double keep = -777.0;
  const RootCase cases[] = {
      {1, -3, 2, 0, 2, 1, keep},       // two roots
      {1, 2, 1, 1, -1, keep, -1},      // double root
      {1, 0, 1, 2, keep, keep, keep},  // none
      {0, 2, -4, 1, 2, keep, 2},       // linear
      {0, 0, 5, 2, keep, keep, keep},  // nothing to solve
      {-1, 0, 4, 0, -2, 2, keep},      // a < 0: x1 carries +sqrt(D), so x1 < x2
  };
  for (const auto& t : cases) {
    double x1 = keep, x2 = keep, x0 = keep;
    int flag = 99;
    QuadraticRoots(t.a, t.b, t.c, x1, x2, x0, flag);
    SCOPED_TRACE(testing::Message() << t.a << "x^2 + " << t.b << "x + " << t.c);
    EXPECT_EQ(flag, t.flag);
    EXPECT_DOUBLE_EQ(x1, t.x1);
    EXPECT_DOUBLE_EQ(x2, t.x2);
    EXPECT_DOUBLE_EQ(x0, t.x0);
  }
}

}  // namespace
