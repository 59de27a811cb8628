#pragma once
// The settings store ("registry"). Keys are written as in the original
// program, e.g. "HKEY_CURRENT_USER\Software\QMK\Morvane": after the hive and
// "Software", the first name is the organisation, the second the
// application, and any further names a group. HKEY_CURRENT_USER keys are the
// user's settings; HKEY_LOCAL_MACHINE keys are read from the system-wide
// settings and never written.
#include <string>
#include <string_view>

namespace kit {

// Reads text value `name` under `key`; status 0 when found, negative when
// missing (value then blank).
void IOsRegistryGet(std::string_view key, std::string& value, std::string_view name, int& status);
// Writes text value `name` under `key`.
void IOsRegistryPut(std::string_view key, std::string_view value, std::string_view name);

}  // namespace kit
