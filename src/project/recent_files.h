#pragma once
#include <string>

void AddRecentFile(const std::string& path);
void UpdateRecentFileMenu();
