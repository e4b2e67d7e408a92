#pragma once
// Every scene transition kind.

#include "platform/director/TransitionFade.h"
#include "platform/director/TransitionFadeDown.h"
#include "platform/director/TransitionFlipX.h"
#include "platform/director/TransitionPageTurn.h"
#include "platform/director/TransitionSlideInL.h"
#include "platform/director/TransitionSlideInR.h"
#include "platform/director/TransitionSplitCols.h"
