// The host's side of editing labels: which members the user has named, by keys or in the dialog.
#pragma once

#include "bridge/Dravik.h"
#include "host/dravik/Field.h"

class CommandKeys;

// The members of a label besides its definition.
Dravik::Fields<Dravik::ProductProperty> LabelFields();

// A record in which all that the keys leave out is "unchanged". A definition is only applied as a whole, so one that
// the keys touch is completed from `definition`. Throws Error for an unknown key, and for a value that no label can
// take.
Dravik::ProductProperty TakeLabelChanges(CommandKeys& keys, Dravik::ProductDefine definition);
