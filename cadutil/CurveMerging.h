// The rules by which a line or arc is merged into an earlier one. They change the curve that stays, and only report the
// one that goes: how that is disposed of depends on who holds it (see RemoveDuplicates.cpp).
#pragma once

#include "platform/database/Entity.h"

// How the caller holds its curves. The rules differ in details.
enum class CurveHolding { Memory, OpenPointers, Ids, Selection };

struct MergeCandidate {
    // Open for read or write, or in memory; it is upgraded when it has to change. May be null.
    const AcDbEntity* entity = nullptr;
    bool isRedundant = false;
    // For an arc that has closed, which is then redundant too.
    std::unique_ptr<AcDbEntity> circle;
};

void MergeLines(std::span<MergeCandidate> curves, CurveHolding holding, bool sameLinetypeOnly);
void MergeArcs(std::span<MergeCandidate> curves, CurveHolding holding);

// Null when an object that is open for read cannot be upgraded.
template <class T>
T* Writable(const T* object)
{
    return object->isWriteEnabled() || object->upgradeOpen() == Acad::eOk ? const_cast<T*>(object) : nullptr;
}
