// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Turns the main window's four fields into its two results, and marks the fields that are not numbers.
void Recalculate();
