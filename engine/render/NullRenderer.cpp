/*
 * Records the vertex total of the last overlay instead of drawing it.
 */
#include <imgui.h>

#include "engine/render/Renderer.h"

namespace engine {

void NullRenderer::RenderDrawData(const ImDrawData& data) {
    lastOverlayVertices = data.TotalVtxCount;
}

}  // namespace engine
