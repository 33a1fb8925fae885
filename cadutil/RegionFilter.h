#pragma once

#include <cstddef>
#include <vector>

class AcDbRegion;

// The places of the regions that contain another of the list, from the last to the first. Of two equal regions, the
// later one is the frame.
std::vector<std::size_t> FindFrames(std::vector<const AcDbRegion*> regions);
