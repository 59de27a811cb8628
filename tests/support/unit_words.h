#pragma once
// Units a row of a dialog states: a label that ends in "(kN)" and another
// label "(kN)" beside it on the same row state the unit twice.
#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "kit/test_seam.h"

// The units named in a label's text: each parenthesised unit, or the whole
// text where it is a bare unit ("kN"). A unit is a unit word, optionally
// followed by a power or a division ("lbs/ft^2", "kN/m^3").
inline std::vector<std::string> UnitsNamed(const std::string& text) {
  static const std::set<std::string> words = {"kN",  "tons", "ton",  "m",   "mm",  "cm",
                                              "ft",  "in",   "inch", "kPa", "MPa", "psf",
                                              "psi", "lbs",  "lbf",  "kg",  "deg", "degrees"};
  auto isUnit = [&](std::string u) {
    while (!u.empty() && u.front() == ' ') u.erase(0, 1);
    while (!u.empty() && u.back() == ' ') u.pop_back();
    const std::size_t end = u.find_first_of("/^*.");
    if (!words.count(u.substr(0, end))) return false;
    return std::all_of(u.begin(), u.end(), [](char c) {
      return std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '^' || c == '*' ||
             c == '.';
    });
  };
  std::vector<std::string> units;
  for (std::size_t open = text.find('('); open != std::string::npos;
       open = text.find('(', open + 1)) {
    const std::size_t close = text.find(')', open);
    if (close == std::string::npos) break;
    const std::string u = text.substr(open + 1, close - open - 1);
    if (isUnit(u)) units.push_back(u);
  }
  if (units.empty() && isUnit(text)) units.push_back(text);
  return units;
}

// Where a row of labels states a unit twice: a label naming a unit twice,
// or a label that is only a unit ("(kN)" after a field) next to a label
// that already names it; each as the two texts joined by " | ". Two labels
// share a row where their heights overlap by at least half of the lower
// one.
inline std::vector<std::string> RowsWithDoubledUnits(std::vector<kit::test::PlacedLabel> labels) {
  std::sort(labels.begin(), labels.end(),
            [](const auto& a, const auto& b) { return a.rect.x < b.rect.x; });
  auto sameRow = [](const kit::test::ScreenRect& a, const kit::test::ScreenRect& b) {
    const int overlap = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return 2 * overlap >= std::min(a.height, b.height);
  };
  auto bare = [](const std::string& text) {
    const std::vector<std::string> u = UnitsNamed(text);
    return u.size() == 1 && (text == u[0] || text == "(" + u[0] + ")");
  };
  std::vector<std::string> doubled;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    std::vector<std::string> own = UnitsNamed(labels[i].text);
    std::sort(own.begin(), own.end());
    if (std::adjacent_find(own.begin(), own.end()) != own.end()) doubled.push_back(labels[i].text);
    if (!bare(labels[i].text)) continue;
    // The nearest label on its left in the same row.
    const kit::test::PlacedLabel* left = nullptr;
    for (std::size_t j = 0; j < i; ++j)
      if (sameRow(labels[j].rect, labels[i].rect)) left = &labels[j];
    if (left == nullptr) continue;
    const std::string unit = UnitsNamed(labels[i].text)[0];
    for (const std::string& u : UnitsNamed(left->text))
      if (u == unit) doubled.push_back(left->text + " | " + labels[i].text);
  }
  return doubled;
}
