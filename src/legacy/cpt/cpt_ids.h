#pragma once
// Dialog 173 "CPT Tool", its grid's column template 172 and its controls.
namespace cpt_ids {

constexpr int kCptToolDialog = 173;
constexpr int kColumnTemplateDialog = 172;
constexpr int kFilesGroup = 1171;
constexpr int kFileTree = 1449;
constexpr int kDataGrid = 1412;
constexpr int kImportButton = 1447;  // no handler
constexpr int kPlotButton = 1450;    // no handler
constexpr int kCloseButton = 1448;
constexpr int kTitleIcon = 2032;

// The tree's one item, from menu 30003.
constexpr int kFilesMenu = 30003;
constexpr int kFileItem = 40014;

// Template columns of dialog 172 that the tool's columns copy.
constexpr int kRealTemplateColumn = 1;
constexpr int kIntegerTemplateColumn = 2;

// The dialog state that names the tool; nothing sets it, but the loop's
// close handling knows it.
constexpr int kCptToolState = 471;

}  // namespace cpt_ids
