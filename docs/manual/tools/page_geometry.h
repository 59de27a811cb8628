#pragma once
// The manual's page, in millimetres: an A4 sheet, the text inside these
// margins, and under the text, inside the bottom margin's line, the footer
// band that holds the manual's name and the page number over a rule. The
// generator lays the pages out by it; the tests read the PDF by it.
namespace manual_page {

inline constexpr double kWidth_mm = 210, kHeight_mm = 297;
inline constexpr double kLeft_mm = 22, kTop_mm = 20, kRight_mm = 22, kBottom_mm = 14;
inline constexpr double kFooter_mm = 9;
// The footer's rule and text take this share of the band, at its foot.
inline constexpr double kFooterShare = 0.7;

// Where the text ends, from the sheet's top (to within a pixel: the
// generator makes the text's height a whole number of its pixels).
inline constexpr double TextBottom_mm() { return kHeight_mm - kBottom_mm - kFooter_mm; }
inline constexpr double TextRight_mm() { return kWidth_mm - kRight_mm; }

}  // namespace manual_page
