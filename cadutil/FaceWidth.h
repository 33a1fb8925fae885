// How wide a face is across itself: the diameter of the largest disc that fits inside it. A joint drawn with two lines
// is as wide as its lines are apart, straight, askew or curved, though its box may be as large as a stone's; a narrow
// stone, such as a strip, a slender wedge or a shallow arch, is wider than that. Where a face bends, a wider disc fits:
// at a right-angled bend of a strip, one 1.17 times as wide as the strip.
#pragma once

class PlanarRegion;

// Whether a disc of this diameter fits inside the face somewhere, holes left out. The answer may be yes for a disc
// about a hundredth of a millimetre too large, and is yes for a curved face so nearly that wide along so great a length
// that telling would take long. An empty face has room for nothing.
bool HasRoomFor(const PlanarRegion& face, double diameter);
