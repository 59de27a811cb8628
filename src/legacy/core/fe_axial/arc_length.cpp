#include "legacy/core/fe_axial/arc_length.h"

#include <algorithm>
#include <cmath>

#include "analysis/core/shaft_resistance.h"
#include "lateral/core/beam/arc_length_step.h"
#include "project/core/section_properties.h"

namespace {

// The residual a Newton iteration must reach, whatever the full-load
// tolerance of the run.
constexpr double kConvergedResidual = 1e-6;
// A step that converges in this many iterations keeps its arc length; one
// that takes fewer lengthens the next.
constexpr int kSteadyIterations = 2;

double Dot(const AxialVector& a, const AxialVector& b, int n) {
  double sum = 0;
  for (int i = 1; i <= n; ++i) sum += a[i] * b[i];
  return sum;
}

double Norm(const AxialVector& a, int n) { return std::sqrt(Dot(a, a, n)); }

// The state of the run between steps and iterations.
struct Run {
  const AxialNodeData& nodes;
  const ArcLengthInput& in;
  ArcLengthResult& out;
  int N, n;
  double perimeter = 0;
  AxialVector u, du, duPrev, dut, dur, delta, Fint, R, Pref;
  AxialVector uSaved, duSaved, FSaved;
  double lambda = 0, lambdaSaved = 0, dLambda = 0;
  double arc = 0, arcMax = 0;
  double head = 0;  // u(1) recorded for the step
  AxialSprings springs;
  AxialMatrix KS, KT;

  Run(const AxialNodeData& nd, const ArcLengthInput& i, ArcLengthResult& o)
      : nodes(nd), in(i), out(o), N(nd.N), n(nd.N + 1) {}

  void UpdateSprings() { AxialSpringStiffness(nodes, in.D, perimeter, u, springs); }
  void AssembleTangent() {
    AssembleAxialStiffness(out.EA, springs.kt, springs.kbt, nodes.L, N, KT);
  }
  void AssembleSecant() { AssembleAxialStiffness(out.EA, springs.ks, springs.kbs, nodes.L, N, KS); }

  // Back to the last accepted state with half the arc length. The springs
  // follow the displacements back, so that the forces recorded for the
  // rejected step and the next step's tangent are those of that state.
  void Reject() {
    arc *= 0.5;
    lambda = lambdaSaved;
    u = uSaved;
    duPrev = duSaved;
    Fint = FSaved;
    head = u[1];
    UpdateSprings();
    AssembleTangent();
  }

  // The Newton iterations of step k; their outcome (200..203), or 207 when
  // a solve fails.
  int Iterate(int k, const ArcLengthRowSink& rows) {
    for (int i = 1;; ++i) {
      dur.fill(0.0);
      if (!SolveAxialProfile(KT, Pref, dut)) return kArcSingularStiffness;
      if (i == 1) {
        du.fill(0.0);
      } else if (!SolveAxialProfile(KT, R, dur)) {
        return kArcSingularStiffness;
      }
      if (!ArcLengthLoadIncrement(i, arc, duPrev, du, dut, dur, n, dLambda)) {
        Reject();
        return kArcNoRealRoot;
      }
      if (!std::isfinite(dLambda)) {
        // No load (or no arc) leaves the increment undefined: nothing can
        // converge, and an undefined state must not reach the springs.
        Reject();
        return kArcNotConverged;
      }
      lambda += dLambda;
      for (int j = 1; j <= n; ++j) {
        delta[j] = dLambda * dut[j] + dur[j];
        u[j] += delta[j];
        du[j] += delta[j];
      }
      duPrev = du;

      UpdateSprings();
      AssembleSecant();
      AssembleTangent();
      AxialMatrixVectorProduct(KS, u, Fint);
      const double tol = AxialResidualNorm(N, Fint, Pref, lambda, R);
      if (rows) rows({k, i, tol, lambda, u[1], Fint[1], arc});
      head = u[1];

      if (tol <= kConvergedResidual) {
        if (lambda > 1.0) {
          Reject();
          return kArcOvershoot;
        }
        arc = NextArcLength(arc, arcMax, lambda, lambdaSaved, i, kSteadyIterations);
        lambdaSaved = lambda;
        uSaved = u;
        duSaved = du;
        FSaved = Fint;
        return kArcStepAccepted;
      }
      if (i >= in.maxIterations) {
        Reject();
        return kArcNotConverged;
      }
    }
  }

  void RecordStep(int outcome) {
    ArcLengthStepRecord record;
    record.loadFactor = lambda;
    record.headDisplacement = head;
    record.outcome = outcome;
    AxialForces forces;
    RecoverAxialForces(N, u, springs.ks, springs.kbs, lambda * in.Q, forces);
    record.axialForce = forces.Nax;
    out.steps.push_back(record);
    out.u = forces.u;
    out.s = forces.s;
    out.Fb = forces.Fb;
    out.ks = springs.ks;
    out.kbs = springs.kbs;
  }
};

}  // namespace

bool RunArcLengthLoadTransfer(const AxialNodeData& nodes, const ArcLengthInput& in,
                              ArcLengthResult& out, const ArcLengthRowSink& rows) {
  if (!NodeCountInRange(nodes.N)) return false;
  out = ArcLengthResult{};
  Run run(nodes, in, out);
  const int n = run.n;

  const SectionProps section = SectionProperties(in.sectionType, in.sectionDim[1], in.sectionDim[2],
                                                 in.sectionDim[3], in.sectionDim[4]);
  run.perimeter = section.perimeter;
  for (int i = 1; i <= n; ++i) out.EA[i] = section.steelArea * in.E;
  run.Pref[1] = in.Q;
  if (in.maxSteps <= 0) {
    out.status = kArcNoStepRun;
    return true;
  }

  // The first arc length: the first predictor at u = 0 with the increment rho.
  run.UpdateSprings();
  run.AssembleTangent();
  if (!SolveAxialProfile(run.KT, run.Pref, run.dut)) {
    out.status = kArcSingularStiffness;
    return true;
  }
  run.arc = in.initialLoadStep * Norm(run.dut, n);
  run.arcMax = 10.0 * run.arc;

  for (int k = 1; k <= in.maxSteps; ++k) {
    int outcome = 0;
    if (in.maxIterations < 1) {
      run.head = run.u[1];
    } else {
      outcome = run.Iterate(k, rows);
      if (outcome == kArcSingularStiffness) {
        // Nothing of the failed iteration stands.
        run.Reject();
        run.RecordStep(outcome);
        out.status = kArcSingularStiffness;
        return true;
      }
    }
    run.RecordStep(outcome);
    out.status = outcome;

    AxialVector unbalanced;
    const double ratio = AxialResidualNorm(run.N, run.Fint, run.Pref, 1.0, unbalanced);
    double largest = 0;
    for (int i = 1; i <= n; ++i) largest = std::max(largest, std::abs(run.u[i]));
    if (in.fullLoadTolerance >= ratio) {
      out.status = kArcFullLoad;
      return true;
    }
    if (k >= in.maxSteps) {
      out.status = kArcStepLimit;
      return true;
    }
    if (largest >= in.displacementLimit) {
      out.status = kArcDisplacementLimit;
      return true;
    }
    run.UpdateSprings();
    run.AssembleTangent();
  }
  return true;
}
