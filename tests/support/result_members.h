/*
 * Lists the result data set's members in the order the result record's walk visits them, each with
 * a name and its bytes' offset and size in the record. ResultMembersOf points a Recorder at the
 * record and runs the walk over it, and the Recorder turns each reference it is handed into an
 * offset from the record's start.
 */
#pragma once
// The members of the result data set as the result record's walk visits
// them: each one's name and where its bytes lie in the record.
#include <cstddef>
#include <vector>

#include "project/core/result_data.h"
#include "project/core/result_record.h"

struct ResultMember {
  const char* name;
  std::size_t offset;
  std::size_t size;
};

namespace result_members_detail {
struct Recorder : ResultVisitorDefaults {
  const ResultDataSet* record;
  std::vector<ResultMember> members;
  // The offset is only meaningful when record was set to the same object the walk visits, as
  // ResultMembersOf does.
  void Add(const char* name, const void* at, std::size_t size) {
    const auto offset = static_cast<std::size_t>(static_cast<const char*>(at) -
                                                 reinterpret_cast<const char*>(record));
    members.push_back({name, offset, size});
  }
  void Real(const double& x, const ResultRule& rule) { Add(rule.name, &x, sizeof x); }
  template <class A>
  void Column(const A& a, const ResultRule& rule) {
    Add(rule.name, &a, sizeof a);
  }
  template <class A>
  void Table(const A& a, const ResultRule& rule) {
    Add(rule.name, &a, sizeof a);
  }
  // Every count and every flag gets one shared name, so callers can pass over them by name alone.
  void Count(const int& n, ResultSpan) { Add("count", &n, sizeof n); }
  void Flag(const int& f) { Add("flag", &f, sizeof f); }
  template <class L>
  void Selection(const int& n, const L& list) {
    // Both parts of the node choice share the "t-z node" prefix, so one prefix test finds them.
    Add("t-z node count", &n, sizeof n);
    Add("t-z node list", &list, sizeof list);
  }
};
}  // namespace result_members_detail

inline std::vector<ResultMember> ResultMembersOf(const ResultDataSet& r) {
  result_members_detail::Recorder recorder;
  recorder.record = &r;
  WalkResultRecord(recorder, r);
  return recorder.members;
}
