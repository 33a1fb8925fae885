// The handlers of the module's own command table.
#pragma once

// XGDB: straightens the slabs that the user selects, clips the first of them, or brings them to their true size.
void AdjustDaBanImages();

// Those that the user selects.
void HideDaBanImages();
void ShowAllDaBanImages();
