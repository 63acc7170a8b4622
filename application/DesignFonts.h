#pragma once
// The windows are laid out at 96 dpi for "MS Sans Serif" 8 pt and Arial, which a Linux desktop
// lacks. Their stored descriptions name those fonts as designed; here they are substituted by
// installed faces with Arial's metrics (Liberation Sans, from Debian's fonts-liberation2), so
// that every text takes about the space its design gives it.

/// Installs the substitutions for the whole application. Call once the QApplication exists.
void SubstituteDesignFonts();
