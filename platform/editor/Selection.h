// Selecting objects of the current drawing. An empty set means that nothing was found, or that the user gave up.
// Points are in the current UCS. What is found never depends on what the view shows.
#pragma once

#include "platform/editor/SelectionFilter.h"
#include "platform/editor/SelectionSet.h"

// Mode "X": model space and every paper space, each in the order of creation; hidden objects too.
SelectionSet acedSSGetAll(const SelectionFilter& filter = {});

// All the rest look at model space, and skip what is invisible or on a layer that is off or frozen.

// Mode "C": inside or crossing; in the order of creation.
SelectionSet acedSSGetCrossing(const AcGePoint3d& corner, const AcGePoint3d& opposite,
                               const SelectionFilter& filter = {});
// The one object that a click there picks: the nearest line or text, else the topmost picture or fill under the point.
SelectionSet acedSSGetAt(const AcGePoint3d& point, const SelectionFilter& filter = {});

// Mode ":$": the user adds objects, and takes them out with Shift, until Enter. Enter before anything has been picked
// takes the pickfirst set; a selection that is completed uses that set up.
SelectionSet acedSSGet(const CString& prompt, const SelectionFilter& filter = {});
// Mode ":$:S": ends with the first click or window that finds something.
SelectionSet acedSSGetSingle(const CString& prompt, const SelectionFilter& filter = {});

// The innermost entity under the point, in a block reference however deeply nested; any other entity gives itself.
// Null when nothing of it is there.
AcDbObjectId acedNEntSelP(AcDbObjectId entity, const AcGePoint3d& point);

// The objects that stay selected between commands. They are highlighted.
void acedSSSetFirst(SelectionSet selection);
const SelectionSet& acedSSGetFirst();
