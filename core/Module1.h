// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's module of free functions and its two globals.
#include "core/Adjusters.h"
#include "core/FieldFaults.h"
#include "core/NumberText.h"
#include "core/Psychrometrics.h"
#include "core/Recalculation.h"
#include "core/Rounding.h"
#include "core/ScaleChange.h"
#include "core/Temperature.h"
