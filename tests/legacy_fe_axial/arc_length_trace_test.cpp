// The arc-length analysis's iteration table in the program's trace file.
#include "legacy/fe_axial/arc_length_trace.h"

#include <gtest/gtest.h>

#include <string>

#include "legacy/core/fe_axial/arc_length_table.h"
#include "support/program_fixture.h"

namespace {

class ArcLengthTrace : public ProgramTest {};

TEST_F(ArcLengthTrace, TheTableGoesToTheTraceHeadedOnce) {
  // Wrong: the rows of the run did not reach the trace, the heading was
  // missing or repeated before every row, or a row lost its columns.
  // A chain solved by hand: N = 2 over 10 m, springs t = 20000 z, base
  // q = 100000 w, 1000 kN in steps of 0.1 to start with.
  AxialNodeData nodes;
  nodes.N = 2;
  nodes.L = 10.0;
  const double lengths[] = {2.5, 5.0, 2.5};
  for (int i = 1; i <= 3; ++i) {
    nodes.code[i] = 100;
    nodes.springLength[i] = lengths[i - 1];
  }
  nodes.Ab = 3.141592653589793 * 0.25 / 4.0;
  nodes.shaftLaw = [](int, double z) { return 20000.0 * z; };
  nodes.baseLaw = [](double w) { return 100000.0 * w; };
  ArcLengthInput in;
  in.maxIterations = 10;
  in.maxSteps = 20;
  in.fullLoadTolerance = 1e-3;
  in.displacementLimit = 1.0;
  in.initialLoadStep = 0.1;
  in.D = 0.5;
  in.E = 3e7;
  in.sectionType = kCircular;
  in.sectionDim[1] = 0.5;
  in.Q = 1000.0;
  ArcLengthResult out;
  ASSERT_TRUE(RunArcLengthLoadTransfer(nodes, in, out, ArcLengthTraceSink()));
  ASSERT_EQ(out.status, kArcFullLoad);

  const std::string trace = Trace();
  const std::string heading = kArcLengthTableHeading;
  const auto first = trace.find(heading);
  ASSERT_NE(first, std::string::npos) << trace;
  EXPECT_EQ(trace.find(heading, first + 1), std::string::npos);
  // Seven steps of one iteration each, the fifth rejected at 1.12426 and
  // the last at the full load: step, iteration, residual, load factor.
  const std::string rows = trace.substr(first + heading.size());
  EXPECT_NE(rows.find("   1       1"), std::string::npos) << rows;
  EXPECT_NE(rows.find("   5       1"), std::string::npos) << rows;
  EXPECT_NE(rows.find("   1.12426"), std::string::npos) << rows;
  EXPECT_NE(rows.find("   7       1"), std::string::npos) << rows;
  EXPECT_NE(rows.find("   1.00000"), std::string::npos) << rows;
  EXPECT_EQ(rows.find("   8       1"), std::string::npos) << rows;
}

}  // namespace
