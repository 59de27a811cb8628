#pragma once
// The program's single entry routine: start-up, the event loop, shut-down.
int MainProgram(int argc, char** argv);
