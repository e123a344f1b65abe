#pragma once
// The total-weight sheet FORM2: 100 weight cells and their sum.

class QWidget;

class TotalWeightSheet;

// Creates a fresh sheet, hides `mainWindow`, shows the sheet centred over it with the focus on
// the Sum button and every cell empty. Leaving the sheet (Exit or its close box) discards it and
// shows `mainWindow` again. Returns the new sheet, which owns itself.
TotalWeightSheet* openTotalWeightSheet(QWidget* mainWindow);
