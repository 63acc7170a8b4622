#pragma once
// Accessible names and descriptions for a window's controls, built from the texts the window
// already shows (in German), so that a screen reader can tell each control by what it says:
//   an amount field         by its group's caption ("Eingabe", "Ausgabe"),
//   a list                  as the currency of its group ("Währung (Eingabe)"),
//   a button                by its caption ("Beenden"),
//   a link label            by its text, a status bar by its panel's text,
// each with its hint as its description, kept up to date when the hint changes.

class QWidget;

/// Names and describes every control of the window that has no accessible name yet.
void DescribeControlsForAccessibility(QWidget& window);
