#pragma once

// Lengths meet in three units: the form's millimetres, the drawing program's inches and
// the cutter's plotter units. Every conversion takes its factor from here.

// Plotter units per millimetre: the cutter resolves 1/40 mm.
constexpr double kUnitsPerMm = 40.0;
// Millimetres per inch, the drawing program's length unit.
constexpr double kMmPerInch = 25.4;
// The drawing program exports PLT at five times the plotter's resolution.
constexpr double kExportScale = 5.0;
