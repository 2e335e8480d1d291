#pragma once

#include <cstdint>
#include <span>

// Runs the program: its window built from `designRecord`, the window's stored
// design, until the program ends; returns the exit status. A damaged record
// ends it with status 1 before any window shows.
int runBrovaskValve(char* programName, std::span<const std::uint8_t> designRecord);
