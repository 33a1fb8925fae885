// The editor's own commands: the few that the module runs, and those without which a drawing could not be worked on.
#pragma once

class AcEdCommandStack;

namespace editor {

void AddBuiltInCommands(AcEdCommandStack& stack);

void BoundaryCommand();
void ImageClipCommand();
void MoveCommand();
void OffsetCommand();

} // namespace editor
