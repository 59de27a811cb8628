#pragma once
// Stored results compared bit for bit, member by member.
#include <cstring>
#include <string>

#include "project/core/result_data.h"
#include "support/result_members.h"

// The first result whose bits differ ("" when none does): every value the
// result record's walk holds (arrays of doubles and doubles hold no
// padding, so their bytes are their values' bits), not the flags or the
// t-z node choice.
inline std::string FirstResultDifference(const ResultDataSet& a, const ResultDataSet& b) {
  const auto* pa = reinterpret_cast<const char*>(&a);
  const auto* pb = reinterpret_cast<const char*>(&b);
  for (const ResultMember& m : ResultMembersOf(a)) {
    const std::string name = m.name;
    if (name == "count" || name == "flag" || name.rfind("t-z node", 0) == 0) continue;
    if (std::memcmp(pa + m.offset, pb + m.offset, m.size) != 0) return name;
  }
  return "";
}
