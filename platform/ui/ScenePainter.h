// Paints scenes: only what is in view, and of that only what is large enough to see.
#pragma once

#include "platform/ui/Lettering.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Viewport.h"

// Keeps the characters and photographs of one frame for the next.
class ScenePainter {
public:
    enum class Look {
        Plain,
        // Over the plain look: everything in the colour of a selection, pictures and fills only tinted.
        Highlighted,
    };

    // Over what the image holds. It has 32 bits to the pixel, and may have more pixels than the viewport.
    void paint(QImage& image, const Scene& scene, const Viewport& viewport, Look look = Look::Plain);

private:
    class Frame;

    Lettering m_lettering;
    Pictures m_pictures;
};
