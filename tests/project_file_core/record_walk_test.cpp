// The record walk: every field it names reaches the writer, the reader, the
// change check and the echo. Each field of a new project is changed in turn
// (for every section type); the file then differs, reads back with the new
// value, the check reports the field's own code and the echo differs exactly
// when the field is echoed. A field added to the walk is tested here
// without a line more.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "project/core/echo_text.h"
#include "project/core/project_file_format.h"
#include "project/core/project_record.h"
#include "project_file_core/layout_builder.h"

namespace {

// One field of the walk: where it lies and how to change and read it.
struct Field {
  std::size_t index = 0;  // place in the walk
  const char* kind = "";
  const void* where = nullptr;
  FieldRule rule;
  // The field's value as text (so that any kind compares), and the
  // changes to try on it, first one first.
  std::function<std::string(const void*)> show;
  std::vector<std::function<void(void*)>> changes;
};

// Lists the fields of the walk in their order.
class FieldLister : public RecordVisitorDefaults {
 public:
  std::vector<Field> fields;

  void Header() {}
  void Word(std::string_view) {}
  template <int N>
  void Text(const FixedText<N>& value, const FieldRule& rule) {
    Add("text", &value, rule,
        [](const void* p) { return static_cast<const FixedText<N>*>(p)->str(); }, {[](void* p) {
          auto& t = *static_cast<FixedText<N>*>(p);
          t = t.str() == "Changed" ? "Other" : "Changed";
        }});
  }
  void Int(const int& value, const FieldRule& rule) {
    Add("int", &value, rule,
        [](const void* p) { return std::to_string(*static_cast<const int*>(p)); },
        {[](void* p) { ++*static_cast<int*>(p); }, [](void* p) { *static_cast<int*>(p) -= 1; }});
  }
  void Real(const double& value, const FieldRule& rule, const double*) {
    Add("real", &value, rule,
        [](const void* p) {
          char text[40];
          std::snprintf(text, sizeof text, "%.17g", *static_cast<const double*>(p));
          return std::string(text);
        },
        {[](void* p) { *static_cast<double*>(p) = *static_cast<double*>(p) * 1.5 + 1.0; },
         [](void* p) { *static_cast<double*>(p) *= 0.5; }});
  }

 private:
  void Add(const char* kind, const void* where, const FieldRule& rule,
           std::function<std::string(const void*)> show,
           std::vector<std::function<void(void*)>> changes) {
    fields.push_back({fields.size(), kind, where, rule, std::move(show), std::move(changes)});
  }
};

// The same field in another copy of the project and settlement.
const void* Moved(const void* where, const layout::Fixture& from, const ProjectDataSet& project,
                  const SettlementResults& settlement) {
  const auto* p = static_cast<const char*>(where);
  const auto* base = reinterpret_cast<const char*>(&from.project);
  if (p >= base && p < base + sizeof(ProjectDataSet)) {
    return reinterpret_cast<const char*>(&project) + (p - base);
  }
  const auto* s = reinterpret_cast<const char*>(&from.results->Settlement);
  return reinterpret_cast<const char*>(&settlement) + (p - s);
}

TEST(ProjectRecordWalk, EveryFieldReachesWriterReaderCheckAndEcho) {
  const struct {
    int type;
    double dims[4];
  } sections[] = {
      {kCircular, {0.6, 0, 0, 0}},        {kRectangular, {0.6, 0.4, 0, 0}},
      {kOctagonal, {0.6, 0, 0, 0}},       {kHSection, {0.35, 0.37, 0.012, 0.02}},
      {kPipeSection, {0.6, 0.012, 0, 0}}, {kUserDefinedSection, {0.6, 0, 0, 0}},
  };
  auto readBack = std::make_unique<ResultDataSet>();
  std::size_t changed = 0;
  for (const auto& section : sections) {
    SCOPED_TRACE(section.type);
    layout::Fixture f;
    PileData& pile = f.project.Pile;
    pile.SectionType = section.type;
    for (int k = 1; k <= 4; ++k) pile.SectionDim[k] = section.dims[k - 1];
    pile.PileDiameter = pile.SectionDim[1];
    pile.PilePerimeter = 1.9;
    pile.ToeArea = 0.28;
    const std::string file = SerializeProjectFile(f.project, 9, *f.results);
    const std::string echo = ProjectEchoText(f.project, *f.results);
    {
      ProjectDataSet project;
      int plot = 0;
      ASSERT_TRUE(ParseProjectFile(file, project, plot, *readBack).accepted);
      ASSERT_EQ(CompareProjectBytes(file, f.project), kCompareNoDifference);
    }

    FieldLister lister;
    ASSERT_TRUE(
        WalkProjectRecord(lister, std::as_const(f.project), std::as_const(f.results->Settlement)));
    for (const Field& field : lister.fields) {
      SCOPED_TRACE("field " + std::to_string(field.index) + " (" + field.kind + ", code " +
                   std::to_string(field.rule.code) + ")");
      void* where = const_cast<void*>(field.where);
      // Fields are changed in place, the whole project put back after.
      bool tried = false;
      for (const auto& change : field.changes) {
        const std::string before = field.show(where);
        ProjectDataSet keptProject = f.project;
        const SettlementResults keptSettlement = f.results->Settlement;
        change(where);
        const std::string after = field.show(where);
        const std::string changedFile = SerializeProjectFile(f.project, 9, *f.results);
        ProjectDataSet project;
        int plot = 0;
        const bool accepted = ParseProjectFile(changedFile, project, plot, *readBack).accepted;
        if (accepted) {
          tried = true;
          EXPECT_NE(changedFile, file) << "the writer leaves the field out";
          EXPECT_EQ(field.show(Moved(where, f, project, readBack->Settlement)), after)
              << "the reader does not take the field back (" << before << " -> " << after << ")";
          // A value the record states twice is compared at its kept copy.
          if (!field.rule.restated) {
            EXPECT_EQ(CompareProjectBytes(file, f.project), field.rule.code)
                << "the change check reports another code";
          }
          EXPECT_EQ(ProjectEchoText(f.project, *f.results) != echo, field.rule.echoed)
              << "the echo " << (field.rule.echoed ? "leaves the field out" : "shows the field");
        }
        f.project = keptProject;
        f.results->Settlement = keptSettlement;
        if (tried) break;
      }
      if (tried) ++changed;
      // A text or real that no change can be read back with is a field the
      // reader refuses whatever it holds.
      if (std::string_view(field.kind) != "int") {
        EXPECT_TRUE(tried) << "no change reads back";
      }
    }
  }
  EXPECT_GT(changed, 0u);
}

}  // namespace
