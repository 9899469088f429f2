// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/FieldFaults.h"
#include "core/Recalculation.h"

// Marks the main window's fields that an operation found at fault, saying why, and clears the marks of
// the other fields it read.
void MarkFieldFaults(const Module1::FieldFaults& faults);

// Writes the two results, and says why a result is left blank.
void ShowResults(const Module1::ResultCaptions& results);
