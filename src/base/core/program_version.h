#pragma once
// The program's version as it names itself: the status bar shows
// "Morvane 2.3b" and the user manual's title page "Version 2.3b", both from
// here. The project files keep a version of their own (their format's).
inline constexpr char kProgramVersion[] = "2.3b";
