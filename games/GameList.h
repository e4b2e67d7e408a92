#pragma once
// The arcade games, in the desktop's order. Each game's folder defines its
// row function (games/<folder>/Game<N>Row.cpp); a new game declares its own
// here and joins the list.

#include "games/GameRow.h"

GameRow game636Row();
GameRow game24Row();
GameRow game22Row();
GameRow game11Row();
GameRow game13Row();
GameRow game2Row();

inline constexpr GameRow (*kGameList[])() = {&game636Row, &game24Row, &game22Row, &game11Row, &game13Row, &game2Row};
