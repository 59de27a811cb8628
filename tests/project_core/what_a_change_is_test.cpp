// What a change of each field of the record is: an edit of the user's
// (the question to save counts it and the results computed before let it
// go), the ground surface level (asked about, but no result rests on it), a
// value the program derives (neither), or a value kept in memory that the
// file does not hold (no question; the results follow it as input). The
// table states it for every field of the one walk of the record, so that a
// user's value put into the derived list, or a field added to the walk
// without its kind, fails here.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "input/core/derived_values.h"
#include "project/core/project_data.h"
#include "project/core/project_record.h"

namespace {

enum class Change {
  Edit,        // asks to save; the results go
  GroundLevel, // asks to save; the results stay
  Derived,     // neither
  MemoryOnly,  // no question (the file does not hold it); the results go
};

const char* NameOf(Change c) {
  switch (c) {
    case Change::Edit:
      return "an edit";
    case Change::GroundLevel:
      return "the ground level";
    case Change::Derived:
      return "derived";
    case Change::MemoryOnly:
      return "kept in memory only";
  }
  return "";
}

enum class Kind { Text, Int, Real };

struct Visited {
  std::ptrdiff_t offset;
  Kind kind;
  bool kept;  // visited as a value the file does not hold
};

// Every field the walk of the input visits, mirrors included, by its place
// in the project.
class FieldCollector : public RecordVisitorDefaults {
 public:
  explicit FieldCollector(const ProjectDataSet& p) : base_(reinterpret_cast<const char*>(&p)) {}
  void Header() {}
  void Word(std::string_view) {}
  template <int N>
  void Text(const FixedText<N>& t, const FieldRule&) {
    Add(&t, Kind::Text, false);
  }
  void Int(const int& v, const FieldRule&) { Add(&v, Kind::Int, false); }
  void Real(const double& v, const FieldRule&, const double* mirror) {
    Add(&v, Kind::Real, false);
    if (mirror != nullptr) Add(mirror, Kind::Real, false);
  }
  void Kept(const double& v, const FieldRule&) { Add(&v, Kind::Real, true); }
  bool InputEnds() const { return false; }

  std::map<std::ptrdiff_t, Visited> fields;

 private:
  void Add(const void* at, Kind kind, bool kept) {
    const std::ptrdiff_t offset = reinterpret_cast<const char*>(at) - base_;
    // A field stored in the file and kept in memory too counts as stored.
    auto [it, added] = fields.emplace(offset, Visited{offset, kind, kept});
    if (!added) it->second.kept = it->second.kept && kept;
  }
  const char* base_;
};

// A member of the project (a scalar or a whole array) and what a change of
// any of its fields is; `derivedWhen`, where given, names the fields of it
// that are derived in the project's present state.
struct Row {
  const char* name;
  std::function<std::pair<const void*, std::size_t>(const ProjectDataSet&)> member;
  Change change;
  bool (*derivedWhen)(const ProjectDataSet&, const void* field) = nullptr;
};

#define MEMBER(expr)                                                                  \
  [](const ProjectDataSet& p) -> std::pair<const void*, std::size_t> {                \
    return {&p.expr, sizeof p.expr};                                                  \
  }

// A null layer is painted white, whatever colour the file gives it.
bool NullLayersColour(const ProjectDataSet& p, const void* field) {
  for (int i = 1; i <= p.Soil.LayerNo; ++i)
    if (field == &p.Soil.LayerColour[i]) return p.Soil.LayerType[i] == kNullMaterial;
  return false;
}
// Only a pipe and an H section have an inside shaft that may be open: the
// plug setting of any other section is the program's.
bool WithoutInsideShaft(const ProjectDataSet& p, const void*) {
  return p.Pile.SectionType != kPipeSection && p.Pile.SectionType != kHSection;
}
// A user-defined section's first value is its perimeter over pi.
bool UserSectionsFirstValue(const ProjectDataSet& p, const void* field) {
  return p.Pile.SectionType == kUserDefinedSection && field == &p.Pile.SectionDim[1];
}

const Row kRows[] = {
    {"project title", MEMBER(Info.ProjectTitle), Change::Edit},
    {"job number", MEMBER(Info.JobNumber), Change::Edit},
    {"design engineer", MEMBER(Info.DesignEngineer), Change::Edit},
    {"client", MEMBER(Info.ClientName), Change::Edit},
    // A save sets the date.
    {"date", MEMBER(Info.ProjectDate), Change::Derived},
    {"description", MEMBER(Info.ProjectDescription), Change::Edit},
    {"increments", MEMBER(Options.NumIncrements), Change::Edit},
    {"pile elements", MEMBER(Options.PileLNE), Change::Edit},
    {"design code", MEMBER(Design.DesignCode), Change::Edit},
    {"design factors", MEMBER(Design.ResistanceFactor), Change::Edit},
    {"model factor", MEMBER(Design.ModelFactor), Change::Edit},
    {"factored loads", MEMBER(Design.FactoredLoad), Change::Edit},
    {"internal shaft factor", MEMBER(Options.InternalShaftFactor), Change::Edit,
     WithoutInsideShaft},
    {"plug condition", MEMBER(Options.PlugCondition), Change::Edit, WithoutInsideShaft},
    {"depth parameter X1", MEMBER(Options.DepthParamX1), Change::Edit},
    {"depth parameter X2", MEMBER(Options.DepthParamX2), Change::Edit},
    {"unit system", MEMBER(Options.UnitSystem), Change::Edit},
    {"explicit SLS", MEMBER(Design.ExplicitSLS), Change::Edit},
    {"settlement method", MEMBER(Options.SettlementMethod), Change::Edit},
    {"Fleming's Ms", MEMBER(Options.FlemingMs), Change::Edit},
    {"Fleming's Ke", MEMBER(Options.FlemingKe), Change::Edit},
    {"Fleming's Eb", MEMBER(Options.FlemingEb), Change::Edit},
    {"pile type", MEMBER(Pile.PileType), Change::Edit},
    {"section type", MEMBER(Pile.SectionType), Change::Edit},
    {"section values", MEMBER(Pile.SectionDim), Change::Edit, UserSectionsFirstValue},
    {"perimeter", MEMBER(Pile.PilePerimeter), Change::Edit},
    {"toe area", MEMBER(Pile.ToeArea), Change::Edit},
    // The pile page computes it from the section.
    {"second moment", MEMBER(Pile.SecondMoment), Change::Derived},
    // The drawings and the run take it from the first section value.
    {"pile diameter", MEMBER(Pile.PileDiameter), Change::Derived},
    {"pile modulus", MEMBER(Options.PileModulus), Change::Edit},
    {"maximum pile length", MEMBER(Options.PL), Change::Edit},
    // A run copies it from the maximum pile length.
    {"plots' pile length", MEMBER(Pile.PileLC), Change::Derived},
    {"settlement pile length", MEMBER(Pile.SettlementPileLength), Change::Edit},
    {"ground surface level", MEMBER(Pile.GroundSurfaceLevel), Change::GroundLevel},
    {"pile top depth", MEMBER(Pile.DBGS), Change::Edit},
    {"lateral segment lengths", MEMBER(Pile.SegmentLength), Change::MemoryOnly},
    {"lateral segment stiffnesses", MEMBER(Pile.SegmentEI), Change::MemoryOnly},
    {"layer count", MEMBER(Soil.LayerNo), Change::Edit},
    {"layer names", MEMBER(Soil.LayerName), Change::Edit},
    {"water states", MEMBER(Soil.LayerWaterState), Change::Edit},
    {"thicknesses", MEMBER(Soil.LayerThk), Change::Edit},
    {"layer types", MEMBER(Soil.LayerType), Change::Edit},
    {"analysis models", MEMBER(Soil.AnalysisModel), Change::Edit},
    {"strength inputs", MEMBER(Soil.StrengthInput), Change::Edit},
    {"layer parameters", MEMBER(Soil.LayerParams), Change::Edit},
    {"t-z curve options", MEMBER(Soil.TZCurveOption), Change::Edit},
    {"q-w curve options", MEMBER(Soil.QWCurveOption), Change::Edit},
    {"shaft resistance limits", MEMBER(Soil.MaxFs), Change::Edit},
    {"base resistance limits", MEMBER(Soil.MaxFb), Change::Edit},
    {"p-multipliers", MEMBER(Soil.PMultiplier), Change::MemoryOnly},
    {"downdrag boxes", MEMBER(Soil.NSFFlag), Change::Edit},
    {"downdrag forces", MEMBER(Soil.DowndragForce), Change::Edit},
    {"axial force", MEMBER(Loads.AxialLoad), Change::Edit},
    {"loading type", MEMBER(Loads.LoadingType), Change::Edit},
    {"layer colours", MEMBER(Soil.LayerColour), Change::Edit, NullLayersColour},
    {"default stiffness boxes", MEMBER(Soil.DefaultStiffness), Change::Edit},
    {"default strength boxes", MEMBER(Soil.DefaultStrength), Change::Edit},
    {"default parameter boxes", MEMBER(Soil.DefaultPYPara), Change::Edit},
    {"default limit boxes", MEMBER(Soil.DefaultMaxResistance), Change::Edit},
};

#undef MEMBER

// The row whose member holds the field at `offset`.
const Row* RowOf(const ProjectDataSet& p, std::ptrdiff_t offset) {
  const char* base = reinterpret_cast<const char*>(&p);
  for (const Row& row : kRows) {
    const auto [at, size] = row.member(p);
    const std::ptrdiff_t from = static_cast<const char*>(at) - base;
    if (offset >= from && offset < from + static_cast<std::ptrdiff_t>(size)) return &row;
  }
  return nullptr;
}

// The smallest change of the field: one bit of a real, one of a code, one
// letter of a text.
void ChangeField(ProjectDataSet& p, const Visited& f) {
  char* at = reinterpret_cast<char*>(&p) + f.offset;
  switch (f.kind) {
    case Kind::Text:
      *at = *at == 'A' ? 'B' : 'A';
      break;
    case Kind::Int:
      ++*reinterpret_cast<int*>(at);
      break;
    case Kind::Real: {
      double& v = *reinterpret_cast<double*>(at);
      v = std::nextafter(v, std::numeric_limits<double>::infinity());
      break;
    }
  }
}

struct Project {
  const char* name;
  std::function<void(ProjectDataSet&)> make;
};

// The states in which a field's kind differs: a section with no inside
// shaft and a null layer on top, an open pipe, a user-defined section.
const Project kProjects[] = {
    {"circular pile under a null layer",
     [](ProjectDataSet& p) {
       p.Soil.LayerType[1] = kNullMaterial;
       p.Soil.LayerColour[1] = RgbColour(255, 255, 255);
     }},
    {"open pipe",
     [](ProjectDataSet& p) {
       p.Pile.SectionType = kPipeSection;
       p.Pile.SectionDim[1] = 0.6;
       p.Pile.SectionDim[2] = 0.55;
       p.Options.PlugCondition = kUnplugged;
       p.Options.InternalShaftFactor = 0.5;
     }},
    {"user-defined section",
     [](ProjectDataSet& p) {
       p.Pile.SectionType = kUserDefinedSection;
       p.Pile.PilePerimeter = 2.0;
       p.Pile.ToeArea = 0.3;
       p.Pile.SectionDim[1] = 2.0 / 3.1415926;
     }},
};

TEST(WhatAChangeIs, EveryFieldOfTheRecordIsAnEditTheGroundLevelDerivedOrKeptInMemory) {
  // Wrong: the derived list (SetDerivedValuesAside) was held by no test: a
  // user's value put into it (an open pipe's internal shaft factor, a soil
  // layer's colour) passed every test, and the results of another input
  // then stayed shown and the edit was lost without a question; and the
  // ground level, which no computation reads, let the results go.
  for (const Project& project : kProjects) {
    SCOPED_TRACE(project.name);
    auto then = std::make_unique<ProjectDataSet>();
    ApplyNewProjectDefaults(*then, "01/01/2026");
    project.make(*then);
    ASSERT_GE(then->Soil.LayerNo, 2);
    const std::string basis = ResultsBasis(*then);
    ASSERT_EQ(UsersEditSince(*then, *then), 0);

    FieldCollector fields(*then);
    WalkProjectInput(fields, std::as_const(*then));
    ASSERT_GT(fields.fields.size(), 50u);
    for (const auto& [offset, field] : fields.fields) {
      const Row* row = RowOf(*then, offset);
      ASSERT_NE(row, nullptr) << "a field of the walk at " << offset << " has no kind stated";
      SCOPED_TRACE(std::string(row->name) + " at " + std::to_string(offset));
      Change expected = row->change;
      const void* at = reinterpret_cast<const char*>(then.get()) + offset;
      if (row->derivedWhen != nullptr && row->derivedWhen(*then, at)) expected = Change::Derived;
      if (field.kept && expected != Change::Derived) expected = Change::MemoryOnly;

      auto now = std::make_unique<ProjectDataSet>(*then);
      ChangeField(*now, field);
      const bool asks = UsersEditSince(*then, *now) != 0;
      const bool resultsGo = ResultsBasis(*now) != basis;
      const bool asksExpected = expected == Change::Edit || expected == Change::GroundLevel;
      const bool goExpected = expected == Change::Edit || expected == Change::MemoryOnly;
      EXPECT_EQ(asks, asksExpected) << "stated as " << NameOf(expected);
      EXPECT_EQ(resultsGo, goExpected) << "stated as " << NameOf(expected);
    }
  }
}

}  // namespace
