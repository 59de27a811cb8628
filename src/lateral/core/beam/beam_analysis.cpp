/*
 * Runs the lateral pile analysis as repeated passes of arc-length load stepping, with all work
 * state held in one heap-allocated Run. Each pass clears its vectors, sets up the p-y springs and
 * adds soil-movement loads, computed from the previous pass's displacement, to the applied loads.
 * It then steps the load with Newton iterations on the tangent matrix Kt, forms internal forces
 * from the secant matrix Ks, and rolls a cut step back to the last accepted state. A pass that
 * balances the full load goes to EndOfPass, which either completes the run or lets
 * LateralBeamAnalysis start another pass.
 */
#include "lateral/core/beam/beam_analysis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "lateral/core/beam/arc_length_step.h"
#include "lateral/core/beam/beam_solver.h"
#include "lateral/core/pycurves/py_nodes.h"

namespace {

// An iteration has converged when the out-of-balance is this small against
// the reference load; the tolerance option only judges the full load.
constexpr double kIterationTolerance = 1e-6;
// A step that converges in this many iterations keeps its arc length; one
// that takes fewer lengthens the next.
constexpr int kSteadyIterations = 8;

// Euclidean length over entries 1..N; applied to Fref it drives both the zero-load test and the
// full-load residual ratio.
double Norm(const BeamVector& v, int N) {
  double s = 0;
  for (int i = 1; i <= N; ++i) s += v[i] * v[i];
  return std::sqrt(s);
}

// The p-y springs of a pass: node set-up once, stiffness at any state.
struct SoilSprings {
  // Filled by Setup through SetupPYNodes and read by every Stiffness call, so Setup must run first
  // in each pass.
  PYNodeParams nodeParams;

  void Setup(const LateralBeamInput& in, LateralBeamOutput& out, const LateralTrace& trace) {
    const PYSetupReport report = SetupPYNodes(
        in.n, in.b, in.L, in.BatterAngle, in.SlopeAngle, in.LoadType, in.LayerNo, in.LayerType,
        in.LayerWaterState, in.LayerThk, in.LayerParams, in.H, in.PMultiplier, in.GroupEffectOption,
        out.EquivalentDepth, nodeParams, out.Ultimate, out.SecondResistance,
        out.ReferenceDeflection, out.VerticalStress);
    // The set-up has already happened either way; without a text sink its report is simply
    // dropped.
    if (!trace.text) return;
    if (!report.valid) trace.text("Lateral p-y set-up: no usable soil profile, no springs");
    if (report.guardedNodes > 0) {
      trace.text(std::string("Lateral p-y set-up: ") + std::to_string(report.guardedNodes) +
                 " nodes without resistance, first: " + report.firstGuard);
    }
  }

  void Stiffness(const LateralBeamInput& in, const LateralBeamOutput& out,
                 const LateralNodeArray& EI, const BeamVector& relative, LateralNodeArray& tangent,
                 LateralNodeArray& secant) {
    PYSpringStiffness(in.n, in.LoadType, in.CycleCount, out.EquivalentDepth, nodeParams,
                      out.Ultimate, out.SecondResistance, out.ReferenceDeflection, in.b, EI,
                      relative, tangent, secant);
  }
};

// Work state of one run, kept off the stack.
struct Run {
  const LateralBeamInput& in;
  LateralBeamOutput& out;
  const LateralTrace& trace;
  // There are n elements, n+1 nodes and N = 2n+2 unknowns: node i has its deflection at index 2i-1
  // and its rotation at 2i, so n = 10 gives N = 22.
  int n, N;
  double h;
  SoilSprings springs;
  LateralNodeArray EIelastic, X, averaged, tangent;
  BeamVector u, Du, direction, f, R, Fapp, Fs, FsNew, Fref, usoil, relative, dut, dur;
  // savedU, savedDu and savedF hold the last accepted state for rolling back a cut step; ClearPass
  // leaves lastPassU and averaged alone, so they carry from one pass to the next.
  BeamVector savedU, savedDu, savedF, lastPassU;
  BeamMatrix Kt, Ks;
  // Sticky: once one solve fails, every later Solve returns false.
  bool unstable = false;

  Run(const LateralBeamInput& i, LateralBeamOutput& o, const LateralTrace& t)
      : in(i), out(o), trace(t), n(i.n), N(2 * i.n + 2), h(i.L / i.n) {}

  void Trace(std::string_view label, double value) const {
    if (trace.value) trace.value(label, value);
  }

  bool Solve(const BeamMatrix& K, const BeamVector& rhs, BeamVector& x) {
    if (SolveBeamSystem(K, rhs, x, n) != 0) unstable = true;
    return !unstable;
  }

  // Springs, bending stiffness and both matrices at the current u.
  void UpdateState(bool withSecant) {
    // Only the deflection entries of usoil are ever set, so each rotation entry of relative equals
    // u.
    for (int i = 1; i <= N; ++i) relative[i] = u[i] - usoil[i];
    springs.Stiffness(in, out, EIelastic, relative, tangent, out.SecantStiffness);
    NodeBendingStiffness(n, in.L, in.E, in.I, in.BendingStiffnessMode, in.SegmentNo,
                         in.SegmentLength, in.SegmentEI, u, out.BendingStiffness);
    AssembleBeamStiffness(out.BendingStiffness, tangent, in.L, n, Kt, in.HeadCondition,
                          in.RotationalSpring);
    // Ks is needed only where the internal forces f = Ks u are formed after an iteration.
    if (withSecant) {
      AssembleBeamStiffness(out.BendingStiffness, out.SecantStiffness, in.L, n, Ks,
                            in.HeadCondition, in.RotationalSpring);
    }
  }

  void NodeResults() {
    BeamNodeResults(n, in.L, u, X, out.SecantStiffness, out.BendingStiffness, out.Nodes);
  }

  // Loads of the pass: head loads, the table's nodal loads, soil movements.
  void BuildAppliedLoads() {
    const int rows = std::clamp(in.DistributedLoadCount, 0, kMaxLateralNodes);
    for (int i = 1; i <= n + 1; ++i) {
      if (i == 1) {
        Fapp[1] = in.H;
        Fapp[2] = in.M;
      }
      // The head's soil movement comes from the rows naming the head, as
      // every other node's does; the head's force and moment only from H, M.
      for (int r = 1; r <= rows; ++r) {
        // A node named by several rows takes the last row's values.
        if (in.DistributedLoadNode[r] != i) continue;
        if (i > 1) {
          Fapp[2 * i - 1] = in.DistributedForce[r];
          Fapp[2 * i] = in.DistributedMoment[r];
        }
        X[i] = in.DistributedDisplacement[r];
      }
      Trace("i = ", i);
      Trace("DLH = ", Fapp[2 * i - 1]);
      Trace("DLM = ", Fapp[2 * i]);
      // Soil movement is given in mm and is applied, in m, to the deflection unknown only.
      usoil[2 * i - 1] = 0.001 * X[i];
    }
  }

  void ClearPass() {
    for (int i = 1; i <= N; ++i) {
      u[i] = f[i] = Fref[i] = R[i] = Fapp[i] = direction[i] = Du[i] = 0;
      savedU[i] = savedDu[i] = savedF[i] = dut[i] = dur[i] = Fs[i] = FsNew[i] = usoil[i] = 0;
    }
    for (int i = 1; i <= n + 1; ++i) {
      X[i] = 0;
      out.Nodes.deflection[i] = out.Nodes.rotation[i] = out.Nodes.moment[i] = 0;
      out.Nodes.shear[i] = out.Nodes.soilReaction[i] = 0;
    }
    for (int s = 1; s <= in.Options.MaxLoadSteps; ++s) {
      out.StepLoadFactor[s] = out.StepHeadDeflection[s] = 0;
      out.StepHeadRotation[s] = out.StepMaxMoment[s] = 0;
    }
  }

  // One pass of load stepping; returns true when the analysis is over.
  bool Pass(int pass) {
    const LateralAnalysisOptions& opt = in.Options;
    out.Status = kLateralRunning;
    double lambda = 0, lambdaPrev = 0;
    ClearPass();
    springs.Setup(in, out, trace);
    BuildAppliedLoads();
    if (pass == 1) {
      LateralNodeArray unused;
      // On the first pass, the secant taken at the imposed soil movement alone starts the averaged
      // stiffness used by the soil-movement loads; the tangent is discarded.
      springs.Stiffness(in, out, EIelastic, usoil, unused, averaged);
    }
    // Fs depends on the previous pass's displacement, which is why the passes repeat.
    SoilMovementLoads(n, in.L, averaged, out.Ultimate, X, lastPassU, Fs, in.DistributedLoadCount,
                      in.DistributedLoadNode);
    AddVectors(Fapp, Fs, Fref, n + 1);
    // With nothing on the pile no arc length can be sized (0/0 below).
    if (Norm(Fref, N) == 0) {
      out.Status = kLateralNoLoad;
      return true;
    }
    UpdateState(false);
    if (!Solve(Kt, Fref, dut)) return Stop(kLateralUnstable);
    // The first arc makes the first predictor raise the load factor by exactly InitialLoadStep:
    // 0.1 with |dut| = 0.02 gives arc 0.002 and arcMax 0.02.
    double arc = opt.InitialLoadStep * Norm(dut, N);
    const double arcMax = 10 * arc;
    double r = 0;

    for (int s = 1;; ++s) {
      // With MaxIterationsPerStep of zero or less nothing is solved, and each step records the
      // unchanged load factor until a limit ends the pass.
      double recorded = lambda;
      bool accepted = false;
      if (opt.MaxIterationsPerStep > 0) {
        double dlambda = 0;
        int cut = 0;
        for (int j = 1;; ++j) {
          for (int i = 1; i <= N; ++i) dur[i] = 0;
          if (!Solve(Kt, Fref, dut)) return Stop(kLateralUnstable);
          if (j == 1) {
            for (int i = 1; i <= N; ++i) Du[i] = 0;
          } else if (!Solve(Kt, R, dur)) {
            return Stop(kLateralUnstable);
          }
          // On iteration 1, direction still holds the last accepted increment (or the saved one
          // after a cut), and this orients the predictor.
          if (!ArcLengthLoadIncrement(j, arc, direction, Du, dut, dur, N, dlambda)) {
            cut = kLateralNoRoot;
            break;
          }
          lambda += dlambda;
          for (int i = 1; i <= N; ++i) {
            const double step = dlambda * dut[i] + dur[i];
            u[i] += step;
            Du[i] += step;
            direction[i] = Du[i];
          }
          UpdateState(true);
          MultiplyBeamMatrix(Ks, u, f, n);
          r = ResidualRatio(n, f, Fref, R, lambda);
          if (r <= kIterationTolerance) {
            // A load factor that converges above 1 overshoots the full load and is cut like a
            // failed step.
            if (lambda <= 1) {
              accepted = true;
              recorded = lambda;
              arc = NextArcLength(arc, arcMax, lambda, lambdaPrev, j, kSteadyIterations);
              lambdaPrev = lambda;
              savedU = u;
              savedDu = Du;
              savedF = f;
            } else {
              cut = kLateralOvershoot;
            }
            break;
          }
          if (j >= opt.MaxIterationsPerStep) {
            cut = kLateralIterationsOut;
            break;
          }
        }
        if (accepted) {
          out.Status = kLateralStepAccepted;
        } else {
          out.Status = cut;
          // A cut halves the arc and restores the last accepted state, yet the step still counts
          // toward MaxLoadSteps; for example, an arc of 0.004 cut twice becomes 0.001.
          arc /= 2;
          lambda = lambdaPrev;
          recorded = lambda;
          u = savedU;
          direction = savedDu;
          f = savedF;
        }
      }

      // Record the step.
      out.StepLoadFactor[s] = recorded;
      out.StepHeadDeflection[s] = u[1];
      out.StepHeadRotation[s] = u[2];
      ReportLateralLoadStep(trace, pass, s, lambda, u[1], r);
      if (accepted) {
        NodeResults();
        double largest = 0;
        for (int i = 1; i <= n + 1; ++i)
          largest = std::max(largest, std::fabs(out.Nodes.moment[i]));
        out.StepMaxMoment[s] = largest;
      } else {
        // A cut step repeats the previous step's largest moment, since it produced no new node
        // results.
        out.StepMaxMoment[s] = s > 1 ? out.StepMaxMoment[s - 1] : 0;
      }
      // This residual is measured against the full reference load, not lambda times it, so only a
      // state that balances the whole load ends the pass.
      for (int i = 1; i <= N; ++i) R[i] = Fref[i] - f[i];
      const double rFull = Norm(R, N) / Norm(Fref, N);
      // The allowed displacement is a deflection: rotations do not count.
      double largestDeflection = 0;
      for (int i = 1; i <= n + 1; ++i) {
        largestDeflection = std::max(largestDeflection, std::fabs(u[2 * i - 1]));
      }
      out.StepCount = s;
      // Full load is checked before the step and deflection limits, so a last step that balances
      // the load still ends the pass normally.
      if (rFull <= opt.ConvergenceTolerance) {
        out.Status = kLateralFullLoad;
        return EndOfPass();
      }
      if (s >= opt.MaxLoadSteps) return Stop(kLateralStepsOut);
      if (largestDeflection >= opt.MaxHeadDisplacement) return Stop(kLateralTooLarge);
      // After a cut, Kt still belongs to the rejected state; this call rebuilds it at the restored
      // u.
      UpdateState(false);
    }
  }

  bool Stop(int status) {
    out.Status = status;
    return true;
  }

  // After the full load: settle the soil-movement loads.
  bool EndOfPass() {
    // Kept for the next pass's soil-movement loads.
    lastPassU = u;
    // Averaging damps the stiffness between passes: 100 before and 60 now give 80.
    for (int i = 1; i <= n + 1; ++i) averaged[i] = (averaged[i] + out.SecantStiffness[i]) / 2;
    SoilMovementLoads(n, in.L, averaged, out.Ultimate, X, u, FsNew, in.DistributedLoadCount,
                      in.DistributedLoadNode);
    const double fsNorm = Norm(Fs, N);
    double rs = 0;
    // Below the tolerance the soil-movement loads count as absent, so rs stays 0 and the run
    // completes after this pass.
    if (fsNorm >= in.Options.ConvergenceTolerance) {
      for (int i = 1; i <= N; ++i) R[i] = FsNew[i] - Fs[i];
      rs = Norm(R, N) / fsNorm;
    }
    if (rs <= in.Options.ConvergenceTolerance) {
      out.Status = kLateralComplete;
      NodeResults();
      return true;
    }
    // The status stays kLateralFullLoad, which becomes final if the passes run out.
    return false;
  }
};

}  // namespace

void LateralBeamAnalysis(const LateralBeamInput& in, LateralBeamOutput& out,
                         const LateralTrace& trace) {
  const int steps = in.Options.MaxLoadSteps;
  // No load steps means no passes either, and out is left untouched.
  if (steps <= 0) return;
  if (in.n < 1 || in.n > kMaxIncrements || steps > kMaxLateralSteps) {
    out.Status = kLateralOutOfRange;
    return;
  }
  // Nodes, strips and elements are all fractions of L; the resistance
  // corrections hold for a limited batter and ground slope.
  if (!(in.L > 0) || !std::isfinite(in.L) || !InclinationsInRange(in.BatterAngle, in.SlopeAngle)) {
    out.Status = kLateralBadGeometry;
    return;
  }
  auto run = std::make_unique<Run>(in, out, trace);
  // The elastic EI is what the springs' stiffness receives on every call, whatever the segment
  // bending stiffness.
  for (int i = 1; i <= run->n + 1; ++i) run->EIelastic[i] = in.E * in.I;
  // The number of passes is capped by MaxLoadSteps as well.
  for (int pass = 1; pass <= steps; ++pass) {
    if (run->Pass(pass)) return;
  }
}

void ReportLateralLoadStep(const LateralTrace& trace, int pass, int step, double loadFactor,
                           double headDeflection, double residualRatio) {
  if (!trace.text) return;
  char line[160];
  std::snprintf(line, sizeof line,
                "Lateral pass %d step %d: load factor %.7g, head deflection %.6g m, residual %.3g",
                pass, step, loadFactor, headDeflection, residualRatio);
  trace.text(line);
}
