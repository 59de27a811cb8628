#pragma once
// Menu and tool-bar commands, by command id: the menu resource, the
// command table and the subsystems that grey or tick items share them.

// Ids of menu 30001 and of tool bars 30101 to 30103. A tool-bar button that
// does what a menu item does is its twin and shares its handler.
namespace cmd {
inline constexpr int Exit = 40001;
// Popup menus.
inline constexpr int PopupDefine = 40003;
inline constexpr int PopupAnalyze = 40004;
inline constexpr int PopupDisplay = 40051;
inline constexpr int AnalysisOption = 40005;
inline constexpr int SoilLayers = 40007;
inline constexpr int Downdrag = 40008;
inline constexpr int UserManual = 40009;
inline constexpr int RecentFile1 = 40010;  // 40010..40013: recent files 1 to 4
inline constexpr int RecentFile4 = 40013;
inline constexpr int OnlineResource = 40015;
inline constexpr int PileTopPosition = 40016;
inline constexpr int PopupRecentFiles = 40020;
inline constexpr int RunAnalysis = 40026;
inline constexpr int TzCurvePlot = 40030;
inline constexpr int QwCurvePlot = 40036;
inline constexpr int PileInputSummary = 40037;
inline constexpr int SoilLayerSummary = 40038;
inline constexpr int Open = 40039;
inline constexpr int Save = 40040;
inline constexpr int New = 40041;
inline constexpr int Print = 40042;
inline constexpr int ProjectProperties = 40043;
inline constexpr int CopyGraph = 40044;
inline constexpr int SaveAs = 40045;
inline constexpr int LoadDistribution = 40046;
inline constexpr int SIUnits = 40047;
inline constexpr int EnglishUnits = 40048;
inline constexpr int WorkingLoad = 40049;
inline constexpr int AnalysisResults = 40050;
inline constexpr int Aashto = 40052;
inline constexpr int Ec7Uk = 40053;
inline constexpr int Ec7Others = 40054;
inline constexpr int As2159 = 40055;
inline constexpr int Brennock = 40056;
inline constexpr int Ec7Singapore = 40057;
inline constexpr int Ec7Malaysia = 40058;
inline constexpr int Fleming = 40059;
inline constexpr int LoadSettlement = 40062;
// Tool-bar buttons.
inline constexpr int SoilLayerSummaryButton = 40101;
inline constexpr int TzCurvesButton = 40102;
inline constexpr int AnalysisResultsButton = 40103;
inline constexpr int PileInputSummaryButton = 40104;
inline constexpr int LoadSettlementButton = 40105;
inline constexpr int HelpButton = 40107;
inline constexpr int RunButton = 40108;
inline constexpr int LoadDistributionButton = 40109;
inline constexpr int SaveAsButton = 40110;
inline constexpr int SoilLayerInputButton = 40111;
inline constexpr int OptionButton = 40113;
inline constexpr int QwCurveButton = 40114;
inline constexpr int OpenButton = 40115;
inline constexpr int DisplaySettingsButton = 40116;
inline constexpr int SaveButton = 40117;
inline constexpr int CopyButton = 40118;
inline constexpr int NewButton = 40122;
inline constexpr int PrintButton = 40123;
}  // namespace cmd
