// The host's side of the numbering settings.
#pragma once

#include "bridge/Dravik.h"
#include "host/dravik/Field.h"

class CommandKeys;

// As they are now: numbering moves the running number on, and converting texts also changes prefix and postfix.
Dravik::LableSet NumberingSettings();
void SetNumberingSettings(const Dravik::LableSet& settings);
// The shape type stays as it is.
void SetNumberingDefinition(Dravik::ProductDefine definition);

// The members of the settings besides the definition, and those of the definition.
Dravik::Fields<Dravik::LableSet> SettingsFields();
Dravik::Fields<Dravik::ProductDefine> DefinitionFields();

// Applies the keys that name members of a definition, and says whether there were any. A kind, material or surface
// brings its code and shape type from the catalogues, unless the keys give those too.
bool TakeDefinition(CommandKeys& keys, Dravik::ProductDefine& definition);
