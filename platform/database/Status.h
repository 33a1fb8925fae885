// Results of database operations, and the small enumerations that several classes share.
#pragma once

namespace Acad {

// The bridge hands these numbers to its host, so they stay as they are.
enum ErrorStatus {
    eOk = 0,
    eNotApplicable = 2,
    eInvalidInput = 3,
    eNullObjectPointer = 15,
    eNullObjectId = 16,
    eKeyNotFound = 22,
    eDuplicateKey = 23,
    eInvalidIndex = 24,
    eWrongObjectType = 34,
    eNotOpenForWrite = 45,
    eBadDxfSequence = 52,
    eEndOfFile = 71,
    eFilerError = 74,
    eWasErased = 80,
    eWasOpenForRead = 82,
    eWasOpenForWrite = 83,
    eOnLockedLayer = 90,
    eRegappIdNotFound = 100,
    eNoDatabase = 126,
    eCannotScaleNonUniformly = 134,
    eNonCoplanarGeometry = 152,
    eDegenerateGeometry = 153,
    eInvalidOwnerObject = 221,
    eUnsupportedVersion = 280,
    eFileNotFound = 365,
};

} // namespace Acad

namespace AcDb {

enum OpenMode { kForRead, kForWrite };

enum Visibility { kVisible = 0, kInvisible = 1 };

enum Intersect { kOnBothOperands, kExtendThis, kExtendArg, kExtendBoth };

// Hundredths of a millimetre; any of the standard weights from 0 to 211 may be cast to it.
enum LineWeight : short {
    kLnWtByLwDefault = -3,
    kLnWtByBlock = -2,
    kLnWtByLayer = -1,
    kLnWt030 = 30,
};

} // namespace AcDb
