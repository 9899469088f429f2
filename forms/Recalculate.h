#pragma once

// Turns the main window's four fields into its two results, and marks the fields that are not numbers.
void Recalculate();
