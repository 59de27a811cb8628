#pragma once
// The reals of a project's input, read off the one record walk that the
// reader, the writer and the analysis share.
#include <string_view>
#include <vector>

#include "project/core/project_record.h"

// A visitor of the record walk that lists every real of the input once (a
// value the record states twice at its first place), with its rule and the
// mirror the reader fills beside it, and stops where the input ends.
class InputReals : public RealsOnlyVisitor {
 public:
  struct Entry {
    double* where;
    double* mirror;  // null when the value has none
    FieldRule rule;
  };
  void Real(double& value, const FieldRule& rule, double* mirror) {
    if (!rule.restated) reals.push_back({&value, mirror, rule});
  }
  bool InputEnds() const { return false; }
  std::vector<Entry> reals;
};
