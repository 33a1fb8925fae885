#pragma once

#include "platform/database/ObjectId.h"

// Working copies lie on the layers of their sources, and must be changed and erased there even when those are locked.
// This lifts every lock for as long as it lives, so keep it to a stretch that leaves the user's own objects alone.
class UnlockedLayers {
public:
    UnlockedLayers();
    ~UnlockedLayers();
    UnlockedLayers(const UnlockedLayers&) = delete;
    UnlockedLayers& operator=(const UnlockedLayers&) = delete;

private:
    void SetLocked(bool locked) const;

    AcDbObjectIdArray m_layers;
};
