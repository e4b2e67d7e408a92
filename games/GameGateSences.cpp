/*
 * Defines the page statics and the factories of the six chooser classes through one macro. In
 * createScene both statics are stored before create runs, because the chooser's init reads them
 * through the pointers in its GameRow.
 */
#include "games/GameGateSences.h"

#include "shell/SenceScene.h"

// The parameters of createScene hide the statics of the same names, so the assignments need the
// class name in front; without it each parameter would be assigned to itself.
#define QUMFEN_GAME_GATE_SENCE_STATICS(ClassName)                                \
    int ClassName::curentPageNo = 1;                                             \
    bool ClassName::changeBgMusic = true;                                        \
    platform::Scene* ClassName::createScene(int curentPageNo, bool changeBgMusic) \
    {                                                                            \
        ClassName::curentPageNo = curentPageNo;                                  \
        ClassName::changeBgMusic = changeBgMusic;                                \
        return SenceScene::holding(create());                                    \
    }                                                                            \
    ClassName* ClassName::create()                                               \
    {                                                                            \
        return platform::createWithInit<ClassName>();                            \
    }

QUMFEN_GAME_GATE_SENCE_STATICS(Game636GateSence)
QUMFEN_GAME_GATE_SENCE_STATICS(Game24GateSence)
QUMFEN_GAME_GATE_SENCE_STATICS(Game22GateSence)
QUMFEN_GAME_GATE_SENCE_STATICS(Game11GateSence)
QUMFEN_GAME_GATE_SENCE_STATICS(Game13GateSence)
QUMFEN_GAME_GATE_SENCE_STATICS(Game2GateSence)
