#pragma once

class QApplication;

// Registers the program's compiled-in resources (style sheet, sound, pictures). Idempotent.
void InitResources();
// Gives the whole application the program's skin.
void ApplySkin(QApplication& application);
