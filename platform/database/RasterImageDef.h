// The picture file behind raster images, and the small objects that tie each image to it.
#pragma once

#include "platform/database/Object.h"

#include <filesystem>

class AcDbRasterImageDef : public AcDbObject {
    DECLARE_DB_CLASS(AcDbRasterImageDef, AcDbObject)

    // The AcDbDictionary that holds a drawing's definitions by name; null when it has none yet.
    static AcDbObjectId imageDictionary(const AcDbDatabase& database);
    // The same, made when it is missing.
    static AcDbObjectId createImageDictionary(AcDbDatabase& database);

    // Takes "\" for "/". Refuses, with eFileNotFound, a path that leads to no file.
    Acad::ErrorStatus setSourceFileName(const CString& path);
    // The file as it can be opened now; empty while it is missing. A file that is not at its path is also looked for
    // beside the drawing, where it lies when both have come from another machine.
    CString activeFileName() const;
    // Reads the size and resolution from the file's header, and no pixels. Fails for what is no JPEG, PNG or BMP.
    Acad::ErrorStatus load();

    // In pixels.
    const AcGeVector2d& size() const { return m_size; }
    // 1 for a picture that states no resolution.
    const AcGeVector2d& resolutionMMPerPixel() const { return m_pixelSize; }

    // Before a drawing is saved under this name: rewrites its relative paths so that they lead to the same files.
    static void relinkAll(AcDbDatabase& database, const std::filesystem::path& drawing);

    Acad::ErrorStatus dxfInFields(DxfInFiler& in) override;
    Acad::ErrorStatus dxfOutFields(DxfOutFiler& out) const override;

private:
    // As it is saved: absolute, or relative to the drawing's folder.
    CString m_path;
    // The folder that a relative path starts from. It changes only together with the path, so that neither a failed
    // save nor an undo can part them.
    std::filesystem::path m_folder;
    AcGeVector2d m_size{1, 1};
    AcGeVector2d m_pixelSize{1, 1};
    int m_resolutionUnits = 0;
    bool m_isLoaded = false;
};

// Owned by its image. Other programs find a definition's images through these; see AcDbRasterImage::attachReactor.
class AcDbRasterImageDefReactor : public AcDbObject {
    DECLARE_DB_CLASS(AcDbRasterImageDefReactor, AcDbObject)

    Acad::ErrorStatus dxfInFields(DxfInFiler& in) override;
    Acad::ErrorStatus dxfOutFields(DxfOutFiler& out) const override;
};
