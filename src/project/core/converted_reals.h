#pragma once
// The reals a unit switch converts, each place in memory once: every real of
// the record walk but the copies the record states again, the mirrors that
// follow them, and the reals kept with the record in memory. The switch
// scales them (units.cpp) and its memory of what it made keys them by their
// place (input_difference.cpp): one list for both.
#include <cstddef>
#include <type_traits>

#include "project/core/project_record.h"
#include "project/core/value_rules.h"

// How a real converts: by the factor of its unit family, or, for what water
// weighs, set anew in the new units. A place converts the same way while its
// kind is the same.
struct RealConversion {
  UnitFamily family = UnitFamily::None;
  bool water = false;
  friend bool operator==(const RealConversion&, const RealConversion&) = default;
};

inline RealConversion ConversionOf(const FieldRule& rule) {
  return {rule.value != nullptr ? rule.value->family : UnitFamily::None, rule.water};
}

// Calls f(value, rule, place) for each real the switch converts, where
// `place` is where the value lies within `project` (the same field of two
// projects has the same place). `Project` is ProjectDataSet or const
// ProjectDataSet.
template <class Project, class F>
void ForEachConvertedReal(Project& project, F&& f) {
  using Value = std::conditional_t<std::is_const_v<Project>, const double, double>;
  class Visitor : public RealsOnlyVisitor {
   public:
    Visitor(Project& project, F& f) : root_(reinterpret_cast<const char*>(&project)), f_(f) {}
    void Real(Value& v, const FieldRule& rule, Value* mirror) {
      // Converted where the record states it again.
      if (rule.restated) return;
      Visit(v, rule);
      if (mirror != nullptr) Visit(*mirror, rule);
    }
    void Kept(Value& v, const FieldRule& rule) { Visit(v, rule); }
    bool InputEnds() const { return false; }

   private:
    void Visit(Value& v, const FieldRule& rule) {
      f_(v, rule, static_cast<std::ptrdiff_t>(reinterpret_cast<const char*>(&v) - root_));
    }
    const char* root_;
    F& f_;
  };
  Visitor visitor(project, f);
  WalkProjectInput(visitor, project);
}
