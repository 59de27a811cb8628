#include "project/core/project_file_format.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

#include "base/core/text.h"
#include "project/core/project_values_check.h"
#include "project/core/result_record.h"
#include "project/core/value_rules.h"

namespace {

constexpr std::string_view kHeader20 = "Morvane 2.0";
constexpr std::string_view kHeader22 = "Morvane 2.2";
constexpr std::string_view kHeader23 = "Morvane 2.3";
constexpr int kResultPlotKinds = 12;
// Reads fields one after another; a read past the end fails, leaves its
// target unchanged and marks the reader short.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  bool Int(int& value) {
    if (!Has(4)) return false;
    std::uint32_t u = 0;
    for (int i = 3; i >= 0; --i) u = (u << 8) | Byte(pos_ + static_cast<std::size_t>(i));
    value = static_cast<std::int32_t>(u);
    pos_ += 4;
    return true;
  }
  bool Real(double& value) {
    if (!Has(8)) return false;
    std::uint64_t u = 0;
    for (int i = 7; i >= 0; --i) u = (u << 8) | Byte(pos_ + static_cast<std::size_t>(i));
    std::memcpy(&value, &u, sizeof value);
    pos_ += 8;
    return true;
  }
  template <int N>
  bool Text(FixedText<N>& value) {
    if (!Has(N)) return false;
    value.assign(bytes_.substr(pos_, N));
    pos_ += N;
    return true;
  }
  // Section words are never checked: their length is skipped.
  bool Skip(std::size_t n) {
    if (!Has(n)) return false;
    pos_ += n;
    return true;
  }
  bool SkipWord(std::string_view word) { return Skip(word.size()); }
  bool Short() const { return short_; }
  std::size_t Remaining() const { return bytes_.size() - pos_; }
  std::size_t Position() const { return pos_; }
  void Seek(std::size_t pos) { pos_ = std::min(pos, bytes_.size()); }

 private:
  bool Has(std::size_t n) {
    if (bytes_.size() - pos_ < n) short_ = true;
    return !short_;
  }
  std::uint64_t Byte(std::size_t at) const { return static_cast<unsigned char>(bytes_[at]); }

  std::string_view bytes_;
  std::size_t pos_ = 0;
  bool short_ = false;
};

class ByteWriter {
 public:
  // Each value's bytes, lowest first, are put together and appended at
  // once: a file of results holds tens of thousands of values.
  void Int(int value) {
    const auto u = static_cast<std::uint32_t>(value);
    char bytes[4];
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((u >> (8 * i)) & 0xFFu);
    out_.append(bytes, sizeof bytes);
  }
  void Real(double value) {
    std::uint64_t u = 0;
    std::memcpy(&u, &value, sizeof u);
    char bytes[8];
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>((u >> (8 * i)) & 0xFFu);
    out_.append(bytes, sizeof bytes);
  }
  void Chars(std::string_view text) { out_.append(text); }
  std::string Take() { return std::move(out_); }

 private:
  std::string out_;
};

// The stored results in file order, as the result record walks them: the
// fields of a group interleaved element by element; every node loop runs to
// NumIncrements + 1, also for the arrays indexed by settlement node; the
// load-settlement points to their count; five load levels and 51 points of
// each curve. `Io` moves one value: Element(value) and Count(count,
// points).
template <class T, class Io>
class StoredResultsWalker : public ResultVisitorDefaults {
 public:
  StoredResultsWalker(int nodes, int points, Io& io) : nodes_(nodes), points_(points), io_(io) {}

  void Real(T& x, const ResultRule& rule) {
    if (rule.stored) io_.Element(x);
  }
  template <class C>
  void Count(C& n, ResultSpan) {
    io_.Count(n, points_);
  }
  template <class A>
  void Column(A& a, const ResultRule& rule) {
    if (!rule.stored) return;
    Add({Extent(rule.span), 1, [&a](int i, int) -> T& { return a[i]; }});
  }
  template <class A>
  void Table(A& a, const ResultRule& rule) {
    if (!rule.stored) return;
    if (rule.storedByNode) {
      Add({Extent(rule.across), Extent(rule.span), [&a](int j, int i) -> T& { return a(i, j); }});
    } else {
      Add({Extent(rule.span), Extent(rule.across), [&a](int i, int j) -> T& { return a(i, j); }});
    }
  }
  void BeginGroup() { grouped_ = true; }
  void EndGroup() {
    grouped_ = false;
    Flush();
  }

 private:
  struct Field {
    int outer, inner;
    std::function<T&(int, int)> at;
  };
  int Extent(ResultSpan span) const {
    switch (span) {
      case ResultSpan::One:
        return 1;
      case ResultSpan::CapacityNodes:
      case ResultSpan::SettlementNodes:
        return nodes_;
      case ResultSpan::LoadPoints:
        return points_;
      case ResultSpan::LoadLevels:
        return kLoadLevelsStored;
      case ResultSpan::CurvePoints:
        break;
    }
    return kCurvePointsStored;
  }
  void Add(Field f) {
    fields_.push_back(std::move(f));
    if (!grouped_) Flush();
  }
  // The fields of a group share their extents.
  void Flush() {
    if (fields_.empty()) return;
    const Field& first = fields_.front();
    for (int o = 1; o <= first.outer; ++o)
      for (int i = 1; i <= first.inner; ++i)
        for (const Field& f : fields_) io_.Element(f.at(o, i));
    fields_.clear();
  }

  int nodes_, points_;
  Io& io_;
  bool grouped_ = false;
  std::vector<Field> fields_;
};

// Where the stored results of N increments and P load-settlement points
// place the count of points, and how many bytes they take, from the walk
// itself.
struct StoredResultsLayout {
  std::size_t countAt = 0;
  std::size_t size = 0;
};
StoredResultsLayout StoredResultsLayoutOf(const ResultDataSet& r, int nodes, int points) {
  struct Io {
    StoredResultsLayout layout;
    void Element(double) { layout.size += 8; }
    void Count(int, int) {
      layout.countAt = layout.size;
      layout.size += 4;
    }
  } io;
  StoredResultsWalker<const double, Io> walker(nodes, points, io);
  WalkResultRecord(walker, r);
  return io.layout;
}

// The number of increments whose stored results fill the rest of the file
// exactly, each with a count of points within the arrays; 0 when none
// does. The block grows by the same bytes with each node and each point.
int IncrementsThatFit(const ByteReader& in, const ResultDataSet& r) {
  const StoredResultsLayout one = StoredResultsLayoutOf(r, 1, 0);
  const StoredResultsLayout two = StoredResultsLayoutOf(r, 2, 0);
  const std::size_t perPoint = StoredResultsLayoutOf(r, 1, 1).size - one.size;
  for (int n = 1; n <= kMaxIncrements; ++n) {
    const auto more = static_cast<std::size_t>(n);
    ByteReader probe = in;
    int points = 0;
    if (!probe.Skip(one.countAt + more * (two.countAt - one.countAt)) || !probe.Int(points) ||
        points < 0 || points > kLoadSettlePoints)
      continue;
    const std::size_t size =
        one.size + more * (two.size - one.size) + static_cast<std::size_t>(points) * perPoint;
    if (size == in.Remaining()) return n;
  }
  return 0;
}

// Reads the stored results of N increments into `r`, but only when the
// whole block is there; otherwise `r` is untouched and false is returned.
// A block that is cut short, or that fills the file as the results of
// another number of increments would, is dropped (`dropped`, with `why`
// for the latter); a load-settlement count beyond the arrays refuses the
// file (`problem`).
bool ReadStoredResults(ByteReader& in, int increments, ResultDataSet& r, bool& dropped,
                       std::string& why, std::string& problem) {
  const int nodes = increments + 1;
  // The count of load-settlement points sits after the per-node capacity
  // values and the five single values; check it and the block's length
  // before anything is taken from the block.
  ByteReader probe = in;
  int points = 0;
  const bool counted = probe.Skip(StoredResultsLayoutOf(r, nodes, 0).countAt) && probe.Int(points);
  const bool countable = counted && points >= 0 && points <= kLoadSettlePoints;
  if (!countable || in.Remaining() != StoredResultsLayoutOf(r, nodes, points).size) {
    const int fit = IncrementsThatFit(in, r);
    if (fit != 0 && fit != increments) {
      dropped = true;
      why = "The stored results are those of " + std::to_string(fit) +
            " increments, not of the file's " + std::to_string(increments) +
            "; they were left out: run the analysis again to see them.";
      return false;
    }
  }
  if (!counted) {
    dropped = true;
    return false;
  }
  if (!countable) {
    problem = "The number of load-settlement points " + OutsideRange(points, 0, kLoadSettlePoints);
    return false;
  }
  if (in.Remaining() < StoredResultsLayoutOf(r, nodes, points).size) {
    dropped = true;
    return false;
  }
  struct Io {
    ByteReader& in;
    void Element(double& x) { in.Real(x); }
    void Count(int& n, int) { in.Int(n); }
  } io{in};
  StoredResultsWalker<double, Io> walker(nodes, points, io);
  WalkResultRecord(walker, r);
  return !in.Short();
}

constexpr const char* kShortFile = "The file ends before all of its project data could be read.";

// Two notes of one opening, told in one message.
std::string JoinedNote(const std::string& first, const std::string& second) {
  return first.empty() ? second : first + "\r\n\r\n" + second;
}

ProjectFileReadOutcome Refused(ProjectFileVersion version, std::string problem) {
  ProjectFileReadOutcome o;
  o.version = version;
  o.problem = std::move(problem);
  return o;
}

// The record's fields read in file order. A field the file's version does
// not hold reads as zero; the version's defaults follow the walk.
class RecordReader : public RecordVisitorDefaults {
 public:
  RecordReader(ByteReader& in, ProjectFileVersion version) : in_(in), version_(version) {}

  void Header() { in_.Skip(kProjectFileHeaderWidth); }
  void Word(std::string_view word) { in_.SkipWord(word); }
  template <int N>
  void Text(FixedText<N>& value, const FieldRule& rule) {
    if (Holds(rule.since)) in_.Text(value);
  }
  void Int(int& value, const FieldRule& rule) {
    if (!Holds(rule.since)) {
      value = 0;
      return;
    }
    in_.Int(value);
  }
  void Real(double& value, const FieldRule& rule, double* mirror) {
    if (Holds(rule.since)) {
      in_.Real(value);
    } else {
      value = 0.0;
    }
    if (mirror != nullptr) *mirror = value;
  }
  bool Holds(ProjectFileVersion since) const { return version_ >= since; }
  // Every check first asks whether the fields before it were all there.
  template <class Why>
  bool Require(bool ok, Why why) {
    if (in_.Short()) {
      problem = kShortFile;
      return false;
    }
    if (!ok) {
      problem = why();
      return false;
    }
    return true;
  }

  std::string problem;

 private:
  ByteReader& in_;
  ProjectFileVersion version_;
};

// The record's fields in the current layout. Counts are kept within their
// arrays, and each count written is the one whose entries follow, so that
// the file always reads back.
class RecordWriter : public RecordVisitorDefaults {
 public:
  explicit RecordWriter(ByteWriter& out) : out_(out) {}

  void Header() { out_.Chars(ProjectFileHeader(kVersion23)); }
  void Word(std::string_view word) { out_.Chars(word); }
  template <int N>
  void Text(const FixedText<N>& value, const FieldRule&) {
    out_.Chars(value.raw());
  }
  void Int(int value, const FieldRule& rule) {
    out_.Int(rule.countLo <= rule.countHi ? std::clamp(value, rule.countLo, rule.countHi) : value);
  }
  void Real(double value, const FieldRule&, const double*) { out_.Real(value); }

 private:
  ByteWriter& out_;
};

}  // namespace

namespace {
constexpr ProjectFileVersion kReadVersions[] = {kVersion20, kVersion22, kVersion23};
}  // namespace

ProjectFileVersion ProjectFileVersionOf(std::string_view bytes) {
  if (bytes.size() < static_cast<std::size_t>(kProjectFileHeaderWidth)) return kVersionUnknown;
  const std::string_view header = bytes.substr(0, kProjectFileHeaderWidth);
  for (ProjectFileVersion v : kReadVersions) {
    if (header == ProjectFileHeader(v)) return v;
  }
  return kVersionUnknown;
}

std::string ReadVersionsText() {
  constexpr std::string_view kProduct = "Morvane ";
  std::string text;
  const std::size_t n = std::size(kReadVersions);
  for (std::size_t k = 0; k < n; ++k) {
    if (k > 0) text += k + 1 == n ? " and " : ", ";
    text += Trim(ProjectFileHeader(kReadVersions[k])).substr(kProduct.size());
  }
  return text;
}

std::string ProjectFileHeader(ProjectFileVersion version) {
  std::string_view text;
  switch (version) {
    case kVersion20:
      text = kHeader20;
      break;
    case kVersion22:
      text = kHeader22;
      break;
    case kVersion23:
      text = kHeader23;
      break;
    case kVersionUnknown:
      break;
  }
  std::string header(text);
  header.resize(kProjectFileHeaderWidth, ' ');
  return header;
}

ProjectFileReadOutcome ParseProjectFile(std::string_view bytes, ProjectDataSet& p,
                                        int& selectedResultPlot, ResultDataSet& r) {
  const ProjectFileVersion version = ProjectFileVersionOf(bytes);
  if (version == kVersionUnknown)
    return Refused(version, "The file is not a Morvane project file.");
  const bool current = version == kVersion23;

  ByteReader in(bytes);
  RecordReader reader(in, version);
  if (!WalkProjectRecord(reader, p, r.Settlement)) return Refused(version, reader.problem);
  AnalysisOptions& o = p.Options;
  DesignSettings& d = p.Design;
  PileData& pile = p.Pile;

  CapacityResults& c = r.Capacity;
  if (current) in.Int(selectedResultPlot);
  in.Int(c.ResultsValid);
  in.Int(c.ResultsShown);
  if (in.Short()) return Refused(version, kShortFile);
  if (current && (selectedResultPlot < 1 || selectedResultPlot > kResultPlotKinds)) {
    return Refused(version, "The selected result plot " +
                                OutsideRange(selectedResultPlot, 1, kResultPlotKinds));
  }

  ProjectFileReadOutcome outcome;
  outcome.version = version;
  if (c.ResultsValid == 1) {
    bool dropped = false;
    std::string why, problem;
    if (!ReadStoredResults(in, o.NumIncrements, r, dropped, why, problem) && !dropped) {
      // Results of older versions are never used: a bad block only goes.
      if (current) return Refused(version, problem);
      dropped = true;
    }
    if (dropped) {
      c.ResultsValid = 0;
      c.ResultsShown = 0;
      // Results of older versions are never used, so only a current file's
      // loss is worth telling.
      if (current) {
        outcome.resultsDropped = true;
        outcome.problem = !why.empty() ? why
                                       : "The stored results are incomplete and were left out; "
                                         "run the analysis again to see them.";
      }
    }
  }

  // Nothing but stored results can be shown.
  if (c.ResultsValid != 1) c.ResultsShown = 0;
  // The input stays, the stored results go, and the note says why.
  auto dropResults = [&](const std::string& why) {
    c.ResultsValid = 0;
    c.ResultsShown = 0;
    outcome.resultsDropped = true;
    outcome.problem = JoinedNote(outcome.problem, why);
  };
  // Results stored valid but hidden were hidden because the input changed
  // after the run (a run leaves its valid results shown, and earlier
  // builds saved them so after an edit): they may be another input's, so
  // they are left out rather than offered as this input's.
  if (current && c.ResultsValid == 1 && c.ResultsShown != 1)
    dropResults(
        "The stored results were saved hidden, as they are once the input changes after a run, "
        "so they may belong to an earlier input; they were left out: run the analysis again to "
        "see them.");

  if (!current) {
    // Values that versions 2.0 and 2.2 do not hold.
    c.ResultsShown = 0;
    c.ResultsValid = 0;
    d.DesignCode = kAs2159;
    d.ExplicitSLS = 1;
    selectedResultPlot = 1;
    d.ResistanceFactor.fill(0.5);
    d.ModelFactor = 1.4;
    d.FactoredLoad.fill(0.0);
    pile.DBGS = 0.0;
    pile.SettlementPileLength = o.PL;
    o.PileLNE = o.NumIncrements;
    o.SettlementMethod = kLoadTransferMethod;
    o.FlemingMs = 0.01;
    o.FlemingKe = 0.65;
    o.FlemingEb = 50000.0;
  }
  // Only a project whose every code is known and every value a number is
  // taken; a value outside its range is taken and named, so that the user
  // can mend the project instead of losing it.
  const std::string bad = CheckProjectValues(p);
  if (!bad.empty()) return Refused(version, bad);
  TakeOlderCodes(p);
  const RuleBreaches breaches = FindRuleBreaches(p);
  if (breaches.count > 0) {
    outcome.valuesOutsideRange = true;
    outcome.problem = JoinedNote(outcome.problem, OutsideRangeNote(breaches));
  }
  // A relation between values that no older version judged is named the
  // same way: the project opens as it is, and the run refuses it.
  const std::string downdrag = MisplacedDowndragNote(p);
  if (!downdrag.empty()) {
    outcome.misplacedDowndrag = true;
    outcome.problem = JoinedNote(outcome.problem, downdrag);
  }
  outcome.accepted = true;
  return outcome;
}

void KeepStoredResultsThatBelong(const ProjectDataSet& project, ResultDataSet& results,
                                 ProjectFileReadOutcome& outcome, const StoredResultsJudge& judge) {
  CapacityResults& c = results.Capacity;
  if (c.ResultsValid == 1) {
    const std::string mismatch = judge(project, results);
    if (!mismatch.empty()) {
      c.ResultsValid = 0;
      outcome.resultsDropped = true;
      outcome.problem = JoinedNote(outcome.problem, mismatch);
    }
  }
  if (c.ResultsValid != 1) DropRunResults(results);
}

std::string SerializeProjectFile(const ProjectDataSet& p, int selectedResultPlot,
                                 const ResultDataSet& r) {
  ByteWriter out;
  RecordWriter writer(out);
  WalkProjectRecord(writer, p, r.Settlement);
  const AnalysisOptions& o = p.Options;
  const SettlementResults& s = r.Settlement;
  const CapacityResults& c = r.Capacity;
  // Results of an increment count beyond the arrays cannot exist.
  const bool withResults =
      c.ResultsValid == 1 && o.NumIncrements >= 1 && o.NumIncrements <= kMaxIncrements;
  out.Int(selectedResultPlot);
  out.Int(withResults ? 1 : (c.ResultsValid == 1 ? 0 : c.ResultsValid));
  out.Int(c.ResultsShown);
  if (!withResults) return out.Take();

  struct Io {
    ByteWriter& out;
    void Element(double x) { out.Real(x); }
    // Each count written is the one whose entries follow.
    void Count(int, int points) { out.Int(points); }
  } io{out};
  StoredResultsWalker<const double, Io> walker(
      o.NumIncrements + 1, std::clamp(s.LoadSettleNo, 0, kLoadSettlePoints), io);
  WalkResultRecord(walker, r);
  return out.Take();
}

// --- The modified-since-saved check --------------------------------------

namespace {

constexpr double kTolerance = 1e-6;

bool SameWhenEitherIsNaN(double f, double m, bool& same) {
  if (!std::isnan(f) && !std::isnan(m)) return false;
  same = std::isnan(f) && std::isnan(m);
  return true;
}

// |f - m| relative to the magnitude of `ref`; a zero reference needs
// equality.
bool RelativeSame(double f, double m, double ref) {
  if (f == m) return true;
  bool same = false;
  if (SameWhenEitherIsNaN(f, m, same)) return same;
  if (ref == 0.0) return false;
  return !(std::fabs(f - m) / std::fabs(ref) > kTolerance);
}

bool AbsoluteSame(double f, double m) {
  if (f == m) return true;
  bool same = false;
  if (SameWhenEitherIsNaN(f, m, same)) return same;
  return !(std::fabs(f - m) > kTolerance);
}

// Layer parameters: small values (zero and below 1e-5 in magnitude) are
// compared absolutely, larger ones relatively.
bool ParameterSame(double f, double m) {
  if (f == m) return true;
  bool same = false;
  if (SameWhenEitherIsNaN(f, m, same)) return same;
  double q = std::fabs(f - m);
  if (std::fabs(m) > 1e-5) q /= std::fabs(m);
  return !(q > kTolerance);
}

// Walks the file in the current layout and stops at the first difference.
// Fields read together are all read before the first of them is judged;
// those judged last come after the rest.
class RecordComparer : public RecordVisitorDefaults {
 public:
  // `exact`: every real must be the very number (a NaN matches a NaN).
  RecordComparer(std::string_view bytes, bool exact) : in_(bytes), exact_(exact) {}

  int code = kCompareNoDifference;

  // The version text is not compared: an older file read in this layout
  // differs at its first misplaced field, which asks for a save in the
  // current version.
  void Header() { Check(in_.Skip(kProjectFileHeaderWidth)); }
  void Word(std::string_view word) { Check(in_.SkipWord(word)); }
  template <int N>
  void Text(const FixedText<N>& m, const FieldRule& rule) {
    FixedText<N> f;
    if (Check(in_.Text(f)) && rule.code != 0 && !(f == m)) code = rule.code;
  }
  void Int(int m, const FieldRule& rule) {
    int f = 0;
    if (!Check(in_.Int(f)) || rule.code == 0) return;
    f = TakenCode(f, rule);
    Judge({static_cast<double>(f), static_cast<double>(m), 0.0, rule.code, Kind::Equal},
          rule.judgedLast);
  }
  void Real(double m, const FieldRule& rule, const double* mirror) {
    double f = 0;
    if (!Check(in_.Real(f))) return;
    if (rule.code != 0 && !rule.restated) {
      const double ref = rule.relativeTo != nullptr ? *rule.relativeTo : m;
      Judge({f, m, ref, rule.code, KindOf(rule.match)}, rule.judgedLast);
    }
    if (mirror != nullptr && rule.mirrorCode != 0) {
      Judge({f, *mirror, *mirror, rule.mirrorCode, Kind::Relative}, true);
    }
  }
  void BeginTogether() { together_ = true; }
  void EndTogether() {
    together_ = false;
    for (const Pending* list : {&pending_, &last_}) {
      for (const Judgement& j : *list) Decide(j);
    }
    pending_.clear();
    last_.clear();
  }
  template <class Why>
  bool Require(bool, Why) {
    return !Done();
  }
  // The display state after the input is no change of the project.
  bool InputEnds() const { return false; }

 private:
  enum class Kind { Equal, Relative, Absolute, Parameter };
  struct Judgement {
    double f, m, ref;
    int code;
    Kind kind;
  };
  using Pending = std::vector<Judgement>;

  static Kind KindOf(FieldMatch match) {
    switch (match) {
      case FieldMatch::Absolute:
        return Kind::Absolute;
      case FieldMatch::Parameter:
        return Kind::Parameter;
      case FieldMatch::Relative:
        break;
    }
    return Kind::Relative;
  }
  bool Done() const { return code != kCompareNoDifference; }
  bool Check(bool ok) {
    if (!ok && !Done()) code = kCompareShortFile;
    return ok && !Done();
  }
  void Judge(const Judgement& j, bool last) {
    if (!together_) {
      Decide(j);
    } else {
      (last ? last_ : pending_).push_back(j);
    }
  }
  void Decide(const Judgement& j) {
    if (Done()) return;
    bool same = false;
    if (exact_ && j.kind != Kind::Equal) {
      same = j.f == j.m || (std::isnan(j.f) && std::isnan(j.m));
      if (!same) code = j.code;
      return;
    }
    switch (j.kind) {
      case Kind::Equal:
        same = j.f == j.m;
        break;
      case Kind::Relative:
        same = RelativeSame(j.f, j.m, j.ref);
        break;
      case Kind::Absolute:
        same = AbsoluteSame(j.f, j.m);
        break;
      case Kind::Parameter:
        same = ParameterSame(j.f, j.m);
        break;
    }
    if (!same) code = j.code;
  }

  ByteReader in_;
  bool exact_;
  bool together_ = false;
  Pending pending_;
  Pending last_;
};

}  // namespace

namespace {

int CompareRecord(std::string_view bytes, const ProjectDataSet& m, bool exact) {
  RecordComparer cmp(bytes, exact);
  // The check ends with the input, before the display state.
  const struct {
    int TZNodeCount = 0;
    Arr1<int, kTzNodeCapacity> TZNodeList{};
  } noDisplayState;
  WalkProjectRecord(cmp, m, noDisplayState);
  return cmp.code;
}

}  // namespace

int CompareProjectBytes(std::string_view bytes, const ProjectDataSet& m) {
  return CompareRecord(bytes, m, false);
}

int CompareProjectBytesExactly(std::string_view bytes, const ProjectDataSet& m) {
  return CompareRecord(bytes, m, true);
}
