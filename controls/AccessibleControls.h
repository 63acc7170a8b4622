#pragma once
// What assistive technology (a screen reader, through AT-SPI) sees of our own controls: a
// TLabel is a link and a TStatusBar a status bar, and both can be pressed through their
// accessible action as the mouse clicks them.

/// Installs the accessible interfaces of TLabel and TStatusBar. Call once, after the
/// QApplication exists; later calls do nothing.
void InstallAccessibleControls();
