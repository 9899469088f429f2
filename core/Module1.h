#pragma once
// The program's module of free functions and its two globals.
#include "Adjusters.h"
#include "NumberText.h"
#include "Psychrometrics.h"
#include "Recalculation.h"
#include "Rounding.h"
#include "ScaleChange.h"
#include "Temperature.h"
