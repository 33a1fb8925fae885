#pragma once

#include "bridge/Dravik.h"

#include <vector>

namespace Tolvex {

// The host's catalogues. Each push replaces one whole list, in the module and in its sibling, and keeps the host's
// order: a work procedure is known by its place in the list.
class BasicData {
public:
    static void InitMat(const std::vector<Dravik::v_bas_material>& matList);
    static void InitSurface(const std::vector<Dravik::v_bas_surface>& surfaceList);
    static void InitItemStone(const std::vector<Dravik::v_bas_item_stone>& itemStoneList);
    static void InitWorkProc(const std::vector<Dravik::WorkProc>& itemStoneList);

    // These reach only the sibling.
    static void InitWorkProcAsDir(const std::vector<Dravik::WorkProc>& WorkProcList);
    static void LoaMenuBar(int SystemVerType);
    static void UnLoaMenuBar();
    static void Offline(bool Offline);
};

} // namespace Tolvex
