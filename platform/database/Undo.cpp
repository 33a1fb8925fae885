// Undo keeps, for each step, a copy of every older object as it was before its first change. What a step made needs no
// record: handles only rise, so it is a range of them.
#include "platform/database/DatabaseState.h"
#include "platform/database/ObjectAccess.h"

#include <algorithm>

namespace {

void EndStep(DatabaseState& state)
{
    if (state.undoSteps.empty())
        return;
    UndoStep& step = state.undoSteps.back();
    step.endHandle = state.nextHandle;
    for (const AcDbHandle handle : std::exchange(step.madeAndErased, {})) {
        const AcDbObject* object = state.objects.find(handle);
        if (object && object->isErased() && !object->isReadEnabled())
            state.objects.remove(handle);
    }
    if (!step.isMark && step.firstHandle == step.endHandle && step.snapshots.empty() && !step.header)
        state.undoSteps.pop_back();
}

void BeginStep(DatabaseState& state, bool isMark)
{
    state.undoSteps.push_back({.serial = ++state.lastStepSerial,
                               .isMark = isMark,
                               .contentBefore = state.content,
                               .firstHandle = state.nextHandle});
}

void Revert(DatabaseState& state, UndoStep& step)
{
    for (AcDbHandle handle = step.firstHandle; handle < step.endHandle; ++handle) {
        if (const AcDbObject* made = state.objects.find(handle)) {
            state.noteMoved(*made);
            state.objects.remove(handle);
        }
    }
    for (auto& snapshot : step.snapshots) {
        state.noteMoved(*snapshot);
        const AcDbHandle handle = snapshot->objectId().handle();
        state.objects.put(handle, std::move(snapshot));
    }
    if (step.header)
        state.header = std::move(*step.header);
    state.content = step.contentBefore;
}

// Takes back the last step that fits, and all after it.
bool UndoThrough(DatabaseState& state, auto fits)
{
    if (state.openCount > 0 || std::ranges::none_of(state.undoSteps, fits))
        return false;
    EndStep(state);
    for (bool done = false; !done && !state.undoSteps.empty(); state.undoSteps.pop_back()) {
        done = fits(state.undoSteps.back());
        Revert(state, state.undoSteps.back());
    }
    BeginStep(state, false);
    ++state.revision;
    state.notify(&AcDbDatabaseReactor::changesUndone);
    return true;
}

} // namespace

void DatabaseState::remember(AcDbObject& object)
{
    if (undoSteps.empty())
        return;
    UndoStep& step = undoSteps.back();
    if (object.objectId().handle() < step.firstHandle &&
        std::exchange(ObjectAccess::snapshotStep(object), step.serial) != step.serial)
        step.snapshots.push_back(ObjectAccess::snapshot(object));
}

DrawingHeader& DatabaseState::changeHeader()
{
    if (!undoSteps.empty() && !undoSteps.back().header)
        undoSteps.back().header = std::make_unique<DrawingHeader>(header);
    noteChange();
    return header;
}

void AcDbDatabase::beginUndoStep()
{
    EndStep(*m_state);
    BeginStep(*m_state, false);
}

void AcDbDatabase::setUndoMark()
{
    EndStep(*m_state);
    BeginStep(*m_state, true);
}

bool AcDbDatabase::undo()
{
    return UndoThrough(*m_state, [now = m_state->content](const UndoStep& step) { return step.contentBefore != now; });
}

bool AcDbDatabase::undoToMark()
{
    return UndoThrough(*m_state, [](const UndoStep& step) { return step.isMark; });
}

bool AcDbDatabase::isModified() const
{
    return m_state->content != m_state->savedContent;
}

std::uint64_t AcDbDatabase::revision() const
{
    return m_state->revision;
}
