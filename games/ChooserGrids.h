#pragma once
// The level choosers' grids of icon places that more than one game can use.

#include <vector>

#include "games/GameRow.h"

// Three rows of three.
inline const std::vector<PercentPoint> kGridA = {{20, 70}, {50, 70}, {80, 70}, {20, 50}, {50, 50},
                                                 {80, 50}, {20, 30}, {50, 30}, {80, 30}};
inline const std::vector<PercentPoint> kGridB = {{25, 70}, {50, 70}, {75, 70}, {25, 50}, {50, 50},
                                                 {75, 50}, {25, 30}, {50, 30}, {75, 30}};
// Four rows of three.
inline const std::vector<PercentPoint> kGridC = {{25, 75}, {50, 75}, {75, 75}, {25, 60}, {50, 60}, {75, 60},
                                                 {25, 45}, {50, 45}, {75, 45}, {25, 30}, {50, 30}, {75, 30}};
