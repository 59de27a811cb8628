#pragma once
// A text field of fixed width, blank-padded, without terminator: the form in
// which project texts live in the project file. Assigning a longer text keeps
// its first N characters; comparisons ignore trailing blanks.
#include <array>
#include <string>
#include <string_view>

template <int N>
class FixedText {
 public:
  FixedText() { chars_.fill(' '); }
  FixedText(std::string_view s) { assign(s); }    // NOLINT: implicit by design
  FixedText(const std::string& s) { assign(s); }  // NOLINT
  FixedText(const char* s) { assign(s); }         // NOLINT
  void assign(std::string_view s) {
    chars_.fill(' ');
    const std::size_t n = s.size() < static_cast<std::size_t>(N) ? s.size() : N;
    for (std::size_t i = 0; i < n; ++i) chars_[i] = s[i];
  }
  // Without trailing blanks.
  std::string str() const {
    std::size_t n = N;
    while (n > 0 && chars_[n - 1] == ' ') --n;
    return std::string(chars_.data(), n);
  }
  // Without leading and trailing blanks.
  std::string trimmed() const {
    std::string s = str();
    std::size_t b = 0;
    while (b < s.size() && s[b] == ' ') ++b;
    return s.substr(b);
  }
  // All N characters, as written to the project file.
  std::string_view raw() const { return std::string_view(chars_.data(), N); }
  bool blank() const { return str().empty(); }
  static constexpr int width() { return N; }
  bool operator==(const FixedText& o) const { return str() == o.str(); }

 private:
  std::array<char, N> chars_;
};
