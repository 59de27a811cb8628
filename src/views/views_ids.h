#pragma once
// Dialogs of the main view: the results summary strip and the notice shown
// while a picture is copied.

constexpr int kSummaryStripDialog = 188;
constexpr int kCopyingNotice = 162;
