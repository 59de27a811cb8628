// The arc-length analysis's iteration table in the program's trace file.
#include "legacy/fe_axial/arc_length_trace.h"

#include <gtest/gtest.h>

#include <string>

#include "legacy/core/fe_axial/arc_length_table.h"
#include "legacy_fe_axial_core/fe_axial_fixtures.h"
#include "support/program_fixture.h"

namespace {

class ArcLengthTrace : public ProgramTest {};

TEST_F(ArcLengthTrace, TheTableGoesToTheTraceHeadedOnce) {
  // Wrong: the rows of the run did not reach the trace, the heading was
  // missing or repeated before every row, or a row lost its columns.
  // The chain solved by hand, 1000 kN in steps of 0.1 to start with.
  const AxialNodeData nodes = fixtures::LinearChain();
  const ArcLengthInput in = fixtures::LinearChainRun();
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
