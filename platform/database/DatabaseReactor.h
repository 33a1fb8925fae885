// Hears of the changes in the databases that it is added to.
#pragma once

class AcDbDatabase;
class AcDbObject;

class AcDbDatabaseReactor {
public:
    virtual ~AcDbDatabaseReactor() = default;

    virtual void objectAppended(const AcDbDatabase*, const AcDbObject*) {}
    // When it is opened for write, before any change.
    virtual void objectOpenedForModify(const AcDbDatabase*, const AcDbObject*) {}
    // When it is closed after that, unless it was erased.
    virtual void objectModified(const AcDbDatabase*, const AcDbObject*) {}
    virtual void objectErased(const AcDbDatabase*, const AcDbObject*, bool /*erased*/) {}
    // Any object may have changed, gone or come back; they are not reported one by one.
    virtual void changesUndone(const AcDbDatabase*) {}
    // The database is about to be destroyed.
    virtual void goodbye(const AcDbDatabase*) {}
};
