#pragma once
// The factor dialogs of the seven design codes.

constexpr int kWorkingLoadDialog = 168;
constexpr int kAashtoDialog = 169;
constexpr int kEc7UkDialog = 164;
constexpr int kEc7OthersDialog = 167;
constexpr int kAs2159Dialog = 170;
constexpr int kEc7SingaporeDialog = 176;
constexpr int kEc7MalaysiaDialog = 192;
