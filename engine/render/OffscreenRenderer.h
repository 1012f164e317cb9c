#pragma once

#include "engine/assets/Image.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"
#include "engine/runner/HeadlessRunner.h"

#include <string>

namespace Scena {

class Node;

// A renderer on SDL's offscreen driver at a fixed size: what tests, snapshots and benchmarks
// draw with, on machines without a display. It draws the director's visible rectangle, so
// the director's frame size should have the surface's shape.
class OffscreenRenderer {
public:
    // Throws std::runtime_error when no offscreen context can be had.
    OffscreenRenderer(int width, int height);

    Renderer& renderer() { return m_renderer; }
    Viewport viewport() const;
    // Draws the tree and reads the frame back.
    Image draw(Node& root);
    // Draws the tree and writes the frame as a PNG file; an empty text on success, else why
    // not. It serves as the headless runner's snapshot writer.
    std::string snapshot(Node& root, const std::string& file);
    HeadlessRunner::SnapshotWriter snapshotWriter();

private:
    GlWindow m_window;
    Renderer m_renderer;
    int m_width;
    int m_height;
};

} // namespace Scena
