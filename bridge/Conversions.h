// Between the host's records and the module's. Only the bridge itself includes this.
#pragma once

namespace Tolvex {

// Either way. All but the shape type, which only new numbering settings can change.
void CopyDefinition(const auto& from, auto& to)
{
    to.ID = from.ID;
    to.ItemNM = from.ItemNM;
    to.ItemCD = from.ItemCD;
    to.MaterialNM = from.MaterialNM;
    to.MaterialCD = from.MaterialCD;
    to.SurfaceNM = from.SurfaceNM;
    to.SurfaceCD = from.SurfaceCD;
    to.Thickness = from.Thickness;
    to.Width = from.Width;
}

} // namespace Tolvex
