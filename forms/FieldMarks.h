// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/FieldFaults.h"

// Marks the main window's fields that an operation could not read, and clears the marks of the other
// fields it read.
void MarkUnreadableFields(const Module1::FieldFaults& faults);
